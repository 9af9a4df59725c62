#pragma once

#include <filesystem>

#include "customizer/core/character_customization.h"
#include "platform/runtime/world/world.h"

namespace riposte::fuzz {

// A World holding a customizable character for records to be applied to: a body and a head
// (skinned, tagged "Body" and "Head", character materials with the properties the customizer
// writes), a body-shaping component, two hair slots and one apparel slot whose tables hold an
// empty entry and one with an object and material variants, and a texture resource. The World's
// data folder is `dataFolder`, so nothing touches the user's. The customizer has started.
class CustomizerScene {
public:
    explicit CustomizerScene(const std::filesystem::path& dataFolder);

    runtime::World& World() { return m_World; }
    customizer::CharacterCustomization& Customizer() { return *m_Customizer; }

private:
    runtime::World m_World;
    customizer::CharacterCustomization* m_Customizer = nullptr;
};

}  // namespace riposte::fuzz
