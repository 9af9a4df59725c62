#pragma once

#include <optional>
#include <string>
#include <vector>

#include "customizer/randomizer/scr_obj_outfits.h"

namespace riposte::runtime {
class FieldVisitor;
}

namespace riposte::customizer {

// What one apparel slot of an outfit may hold.
struct Outfit_Options {
    // The item used by default (always with material 0).
    std::string DefaultName;
    // Items that may be drawn instead; empty keeps the default.
    std::vector<std::string> Options;
    // Probability of keeping the default: a uniform draw below it keeps it.
    float DefaultChance = 0.0f;
    // Force the slot's material index to IndexToMatch, whatever was drawn.
    bool MatchMaterials = false;
    int IndexToMatch = 0;

    // Serialized with the members above as named, in this order.
    void Fields(runtime::FieldVisitor& visitor);
};

// A designer-defined outfit: one entry of options per apparel slot, in slot order.
struct Outfit_Definition {
    // The outfit's name, for designers.
    std::string OutfitName;
    // Entry i is what apparel slot i may hold.
    std::vector<Outfit_Options> OutfitOptions;

    // Serialized with the members above as named, in this order.
    void Fields(runtime::FieldVisitor& visitor);
};

// The standard outfit picker: one of its outfits, each slot keeping its default or drawing an
// allowed item with a random material variant.
class scrObj_Outfits_Standard : public scrObj_Outfits {
public:
    // The outfits one is picked from, each equally likely.
    std::vector<Outfit_Definition> Outfits;

    // Picks an outfit uniformly, then per apparel slot of `script` draws u: the default with
    // material 0 when the slot's Options are empty or u < DefaultChance, else GetRandomApparel;
    // then slots with MatchMaterials take IndexToMatch. Logs "Tried to set random outfit but no
    // outfits have been defined" without outfits and "Outfit options not found" for an outfit
    // with fewer entries than the character has apparel slots; both return false with no lists.
    bool GetRandomOutfit(const CharacterCustomization& script,
                         std::optional<std::vector<std::string>>& apparelOptions,
                         std::optional<std::vector<int>>& apparelMaterials) const override;

    // "m_Name", then "Outfits".
    void Fields(runtime::FieldVisitor& visitor) override;
};

}  // namespace riposte::customizer
