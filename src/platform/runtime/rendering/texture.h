#pragma once

#include <string>
#include <utility>

namespace riposte::runtime {

// A texture as the logic sees it: a name and a size in pixels, no pixel data. Shared through
// std::shared_ptr between materials and the resource store.
class Texture {
public:
    // Serialized fields refer to it by name, looked up in the World's ResourceStore.
    using IsNamedResource = void;

    // A negative width or height is an ArgumentError.
    explicit Texture(std::string name, int width = 0, int height = 0);

    // The name it is stored and loaded by.
    const std::string& GetName() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    // Size in pixels.
    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }

private:
    std::string m_Name;
    int m_Width;
    int m_Height;
};

}  // namespace riposte::runtime
