#include "customizer/core/character_customization.h"

#include <algorithm>

namespace riposte::customizer {

namespace {

// Writes slot `slot` of a record's slot list, growing the list when it is shorter.
template <class T>
void SetSlot(std::vector<T>& list, int slot, const T& value) {
    const auto index = static_cast<std::size_t>(slot);
    if (list.size() <= index) list.resize(index + 1);
    list[index] = value;
}

// The first entry whose Name is `name`, or -1.
template <class Entries>
int IndexOfName(const Entries& entries, std::string_view name) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [name](const auto& entry) { return entry.Name == name; });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

// The table of a slot, or null when the slot has none.
template <class Table>
const std::shared_ptr<Table>* TableAt(const std::vector<std::shared_ptr<Table>>& tables, int slot) {
    return slot >= 0 && static_cast<std::size_t>(slot) < tables.size()
               ? &tables[static_cast<std::size_t>(slot)]
               : nullptr;
}

}  // namespace

void CharacterCustomization::setHair(int selection, int slot) {
    const auto* table = TableAt(HairTables, slot);
    if (table == nullptr) {
        LogError("Tried to set hair from non-existing hair table");
        return;
    }
    if (*table == nullptr || selection < 0 ||
        static_cast<std::size_t>(selection) >= (*table)->Hairstyles.size()) {
        return;
    }
    const Hairstyle& hairstyle = (*table)->Hairstyles[static_cast<std::size_t>(selection)];
    SetSlot(Record().HairNames, slot, hairstyle.Name);
}

void CharacterCustomization::setHairByName(std::string_view name, int slot) {
    const auto* table = TableAt(HairTables, slot);
    if (table == nullptr || *table == nullptr) return;
    const int selection = IndexOfName((*table)->Hairstyles, name);
    if (selection >= 0) setHair(selection, slot);
}

void CharacterCustomization::setApparel(int selection, int slot, int materialSelection) {
    const auto* table = TableAt(ApparelTables, slot);
    if (table == nullptr) {
        LogError("Tried to set apparel from non-existing apparel table");
        return;
    }
    if (*table == nullptr || selection < 0 ||
        static_cast<std::size_t>(selection) >= (*table)->Items.size()) {
        return;
    }
    const Apparel& item = (*table)->Items[static_cast<std::size_t>(selection)];
    Tailor_CharacterData& record = Record();
    SetSlot(record.ApparelNames, slot, item.Name);
    SetSlot(record.ApparelMaterials, slot, materialSelection);
}

void CharacterCustomization::setApparelByName(std::string_view name, int slot,
                                              int materialSelection) {
    const auto* table = TableAt(ApparelTables, slot);
    if (table == nullptr || *table == nullptr) return;
    const int selection = IndexOfName((*table)->Items, name);
    if (selection >= 0) setApparel(selection, slot, materialSelection);
}

}  // namespace riposte::customizer
