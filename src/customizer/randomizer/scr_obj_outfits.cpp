/*
 * Holds the base outfit picker's empty answer and the item draw that derived pickers can use for a
 * single slot. GetRandomApparel counts the table items with an allowed name, draws a position
 * among them, then walks the table again to that position. Results go back through its two output
 * parameters.
 */
#include "customizer/randomizer/scr_obj_outfits.h"

#include <algorithm>

namespace riposte::customizer {

namespace {

bool IsChoice(const std::vector<std::string>& choices, const std::string& name) {
    return std::find(choices.begin(), choices.end(), name) != choices.end();
}

}  // namespace

bool scrObj_Outfits::GetRandomOutfit(const CharacterCustomization&,
                                     std::optional<std::vector<std::string>>& apparelOptions,
                                     std::optional<std::vector<int>>& apparelMaterials) const {
    apparelOptions.reset();
    apparelMaterials.reset();
    return true;
}

void scrObj_Outfits::GetRandomApparel(runtime::Random& random, const scrObj_Apparel* apparelObj,
                                      const std::vector<std::string>& choices,
                                      std::string& apparelOption, int& apparelMaterial) const {
    // Set first, so that both early returns below already report "no item".
    apparelOption.clear();
    apparelMaterial = 0;
    if (apparelObj == nullptr) return;
    const std::vector<Apparel>& items = apparelObj->Items;
    const auto matches = std::count_if(items.begin(), items.end(), [&](const Apparel& item) {
        return IsChoice(choices, item.Name);
    });
    if (matches == 0) return;
    auto pick = random.Range(0, static_cast<int>(matches));
    for (const Apparel& item : items) {
        // The test short-circuits, so pick counts down on matching items alone: with matches at
        // table positions 1, 3 and 4 and a pick of 1, position 1 lowers it to 0 and position 3 is
        // taken.
        if (!IsChoice(choices, item.Name) || pick-- > 0) continue;
        apparelOption = item.Name;
        apparelMaterial = random.Range(0, static_cast<int>(item.Materials.size()));
        return;
    }
}

}  // namespace riposte::customizer
