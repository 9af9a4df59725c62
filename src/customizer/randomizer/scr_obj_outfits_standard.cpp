/*
 * Turns one designer-defined outfit into two parallel lists, item names and material indices, with
 * one entry per apparel table of the character. GetRandomOutfit draws from the World's Random in a
 * fixed order: the outfit, then slot by slot the default test and, where needed, the item and
 * material through GetRandomApparel.
 */
#include "customizer/randomizer/scr_obj_outfits_standard.h"

#include <utility>

#include "customizer/core/character_customization.h"
#include "platform/runtime/serialization/field_visitor.h"
#include "platform/runtime/world/world.h"

namespace riposte::customizer {

void Outfit_Options::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("DefaultName", DefaultName);
    visitor.Visit("Options", Options);
    visitor.Visit("DefaultChance", DefaultChance);
    visitor.Visit("MatchMaterials", MatchMaterials);
    visitor.Visit("IndexToMatch", IndexToMatch);
}

void Outfit_Definition::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("OutfitName", OutfitName);
    visitor.Visit("OutfitOptions", OutfitOptions);
}

bool scrObj_Outfits_Standard::GetRandomOutfit(
    const CharacterCustomization& script, std::optional<std::vector<std::string>>& apparelOptions,
    std::optional<std::vector<int>>& apparelMaterials) const {
    apparelOptions.reset();
    apparelMaterials.reset();
    runtime::World& world = script.GetWorld();
    if (Outfits.empty()) {
        world.GetLog().Error("Tried to set random outfit but no outfits have been defined");
        return false;
    }
    runtime::Random& random = world.GetRandom();
    const Outfit_Definition& outfit =
        Outfits[static_cast<std::size_t>(random.Range(0, static_cast<int>(Outfits.size())))];

    // Built locally and handed over at the end, so an error halfway through leaves the caller's
    // lists reset rather than partly filled.
    std::vector<std::string> names;
    std::vector<int> materials;
    for (std::size_t slot = 0; slot < script.ApparelTables.size(); ++slot) {
        if (slot >= outfit.OutfitOptions.size()) {
            world.GetLog().Error("Outfit options not found");
            return false;
        }
        const Outfit_Options& options = outfit.OutfitOptions[slot];
        // Drawn before Options is tested, so a slot without options still uses up a value. With
        // DefaultChance 0.25, a draw of 0.1 keeps the default and 0.25 goes on to the options.
        const float u = random.Value();
        if (options.Options.empty() || u < options.DefaultChance) {
            names.push_back(options.DefaultName);
            materials.push_back(0);
            continue;
        }
        std::string name;
        int material = 0;
        GetRandomApparel(random, script.ApparelTables[slot].get(), options.Options, name, material);
        // Pushed even when no item matched and the name is empty, because the position in the
        // lists is the slot number.
        names.push_back(std::move(name));
        materials.push_back(material);
    }
    // Runs last, so it replaces a default's 0 as well as a drawn index: 2, 0, 1 becomes 2, 3, 1
    // when slot 1 matches index 3. Entries beyond the character's slots are ignored.
    for (std::size_t slot = 0; slot < outfit.OutfitOptions.size() && slot < materials.size();
         ++slot) {
        if (outfit.OutfitOptions[slot].MatchMaterials) {
            materials[slot] = outfit.OutfitOptions[slot].IndexToMatch;
        }
    }
    apparelOptions = std::move(names);
    apparelMaterials = std::move(materials);
    return true;
}

void scrObj_Outfits_Standard::Fields(runtime::FieldVisitor& visitor) {
    Asset::Fields(visitor);
    visitor.Visit("Outfits", Outfits);
}

}  // namespace riposte::customizer
