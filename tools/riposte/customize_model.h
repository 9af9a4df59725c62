#pragma once

namespace riposte::runtime {
class AssetDatabase;
class World;
}  // namespace riposte::runtime

namespace riposte::customizer {
class CharacterCustomization;
}

namespace riposte::command {

// A customizable character model in `world`, named "Character", with what the standard
// randomizer writes on: a "Body" and a "Head" skinned mesh tagged so, whose materials have the
// skin, hair, eye, lips and freckle properties, and the skin textures "T_Skin_Head_01" to
// "T_Skin_Body_03" among the World's resources. Its customizer takes from `assets` every hair
// and apparel table (one slot each, in load order) and the first presets, randomizer and
// outfits. Nothing is saved: its save path is never written to.
customizer::CharacterCustomization& BuildCustomizableCharacter(
    runtime::World& world, const runtime::AssetDatabase& assets);

}  // namespace riposte::command
