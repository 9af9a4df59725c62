#pragma once

#include <string>

#include "platform/runtime/assets/asset.h"

namespace riposte::runtime {

class FieldVisitor;

// A sound: a name and a length in seconds (no samples are held). Shared through
// std::shared_ptr, read-only once authored.
class AudioClip : public Asset {
public:
    // An unnamed clip of length 0.
    AudioClip() = default;
    // A clip of `length` seconds.
    AudioClip(std::string name, float length);

    // Seconds of sound at pitch 1; never negative.
    float Length() const { return m_Length; }
    // A negative length is stored as 0.
    void SetLength(float seconds);

    // The asset's name, then "m_Length".
    void Fields(FieldVisitor& visitor) override;

private:
    float m_Length = 0.0f;
};

}  // namespace riposte::runtime
