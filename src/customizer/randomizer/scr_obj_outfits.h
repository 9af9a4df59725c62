#pragma once

#include <optional>
#include <string>
#include <vector>

#include "customizer/records/scr_obj_apparel.h"
#include "platform/runtime/assets/asset.h"
#include "platform/runtime/math/random.h"

namespace riposte::customizer {

class CharacterCustomization;

// Base of the outfit pickers a customizer references (its Outfits). Shared and read-only; keeps
// no state between calls. The base picks no outfit.
class scrObj_Outfits : public runtime::Asset {
public:
    // Draws an outfit for `script`: per apparel slot an item name and a material index. False,
    // or true without lists, means there is nothing to put on. The base returns true with no
    // lists.
    virtual bool GetRandomOutfit(const CharacterCustomization& script,
                                 std::optional<std::vector<std::string>>& apparelOptions,
                                 std::optional<std::vector<int>>& apparelMaterials) const;

    // Draws one item of `apparelObj` whose Name is in `choices` (each such item equally likely,
    // in table order) and one of its material variants; an empty name and material 0 when the
    // table is none or no item matches.
    void GetRandomApparel(runtime::Random& random, const scrObj_Apparel* apparelObj,
                          const std::vector<std::string>& choices, std::string& apparelOption,
                          int& apparelMaterial) const;
};

}  // namespace riposte::customizer
