/*
 * Keeps an index into a list of choices and carries it to and from the customizer's record.
 * RefreshUIElement reads the record, looks for the choice that matches it and shows its text;
 * setOption goes the other way, showing the index first and then applying the choice through the
 * customizer. Both branch on CustomizationType, which decides the list that is counted and how a
 * match is tested. A refresh sets optionsCount, which navLeft and navRight need for wrapping, so
 * it has to come before them.
 */
#include "customizer/ui/option_picker.h"

#include <cmath>
#include <string>
#include <string_view>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/world/world.h"

namespace riposte::customizer {

namespace {

// Recorded colours match a swatch when red, green and blue each differ by less than this.
constexpr float COLOR_MATCH_TOLERANCE = 0.1f;

// Piece `index` of `text` split at ',' (empty when there are fewer pieces).
std::string_view Piece(std::string_view text, std::size_t index) {
    // Skips `index` commas, then cuts at the next one. For "a,b,c" and index 1, start becomes 2
    // and end is 3, which gives "b"; for index 3 the search runs out of commas and the result is
    // empty.
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) return {};
        start = comma + 1;
    }
    const std::size_t end = text.find(',', start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::size_t PieceCount(std::string_view text) {
    // One more than the number of commas, so a text without commas, even an empty one, counts as
    // one piece.
    std::size_t count = 1;
    for (char c : text)
        if (c == ',') ++count;
    return count;
}

// Alpha takes no part. Reds of 0.50 and 0.58 match, while 0.50 and 0.62 do not.
bool SameColor(const runtime::Color& a, const runtime::Color& b) {
    return std::abs(a.r - b.r) < COLOR_MATCH_TOLERANCE &&
           std::abs(a.g - b.g) < COLOR_MATCH_TOLERANCE &&
           std::abs(a.b - b.b) < COLOR_MATCH_TOLERANCE;
}

}  // namespace

// With several matches the lowest index wins, and a count of 0 gives the fallback.
template <class Matches>
int Option_Picker::FindOption(int count, int fallback, Matches matches) {
    for (int i = 0; i < count; ++i)
        if (matches(static_cast<std::size_t>(i))) return i;
    return fallback;
}

void Option_Picker::InitializeUIElement(CharacterCustomization& customizerScript, Tailor_UI_Util&) {
    customizer = customizerScript;
    RefreshUIElement();
    // The refresh destroys the scene object of a Hair picker whose slot is out of range, so
    // nothing more is done then.
    if (IsDestroyed()) return;
    // Follows the refresh because that may replace Property with the stored entry, whose identity
    // is the one to hand out.
    for (Tailor_Stencil& stencil : stencilOptions) {
        stencil.basePropertyName = Property.propertyName;
        stencil.materialIndex = Property.materialIndex;
        stencil.meshTag = Property.meshTag;
    }
    // Here each option names its own blendshape, and overwriting the names would make the options
    // all the same.
    if (CustomizationType == Type::Blendshape && !blendshapeUseOptionValue) return;
    for (Tailor_Property& option : Options) {
        option.propertyName = Property.propertyName;
        option.meshTag = Property.meshTag;
        option.materialIndex = Property.materialIndex;
    }
}

void Option_Picker::updateOptionText() {
    if (!OptionText) return;
    if (valueFromString) {
        // Text comes from Options whatever the type, so an index outside that list leaves the old
        // text standing.
        if (navIndex >= 0 && static_cast<std::size_t>(navIndex) < Options.size()) {
            OptionText->SetText(Options[static_cast<std::size_t>(navIndex)].stringValue);
        }
    } else if (valueFromIndex) {
        OptionText->SetText(std::to_string(navIndex + 1) + "/" + std::to_string(optionsCount));
    }
}

void Option_Picker::RefreshUIElement() {
    if (!customizer) return;
    // Null until the customizer has a stored record.
    const Tailor_CharacterData* record =
        customizer->StoredCharacterData ? &*customizer->StoredCharacterData : nullptr;
    const int count = static_cast<int>(Options.size());
    Tailor_Property found;
    int index = -1;
    const auto stored = [&](const std::vector<Tailor_Property>& list) {
        return record != nullptr &&
               CharacterCustomization::findProperty(list, Property, found, index);
    };
    switch (CustomizationType) {
        case Type::Blendshape:
            optionsCount = count;
            updateOptionText();
            // Picks the first option whose blendshape is stored with a value other than 0. Unlike
            // the other types, it falls back to the current index, so the shown choice stays when
            // nothing matches.
            navIndex = FindOption(count, navIndex, [&](std::size_t i) {
                if (record == nullptr) return false;
                return CharacterCustomization::findProperty(record->Blendshapes, Options[i], found,
                                                            index) &&
                       found.floatValue != 0.0f;
            });
            updateOptionText();
            return;
        case Type::Texture:
            optionsCount = count;
            navIndex = 0;
            if (stored(record->TextureProperties)) {
                Property = found;
                navIndex = FindOption(count, 0, [&](std::size_t i) {
                    return Options[i].stringValue == Property.stringValue;
                });
            }
            updateOptionText();
            return;
        case Type::Hair: {
            if (Slot < 0 || static_cast<std::size_t>(Slot) >= customizer->HairTables.size()) {
                GetWorld().Destroy(GetSceneObject());
                return;
            }
            const auto& table = customizer->HairTables[static_cast<std::size_t>(Slot)];
            if (table == nullptr) {
                // A missing asset does nothing.
                GetWorld().GetLog().ErrorOnce("Hair table " + std::to_string(Slot) + " is missing");
                return;
            }
            optionsCount = static_cast<int>(table->Hairstyles.size());
            // Stays null without a record or when the record has fewer hair names than slots; no
            // hairstyle matches then and index 0 is shown.
            const std::string* name =
                record != nullptr && static_cast<std::size_t>(Slot) < record->HairNames.size()
                    ? &record->HairNames[static_cast<std::size_t>(Slot)]
                    : nullptr;
            navIndex = FindOption(optionsCount, 0, [&](std::size_t i) {
                return name != nullptr && table->Hairstyles[i].Name == *name;
            });
            updateOptionText();
            return;
        }
        case Type::Color:
            optionsCount = count;
            navIndex = 0;
            if (stored(record->ColorProperties)) {
                Property = found;
                navIndex = FindOption(count, 0, [&](std::size_t i) {
                    return SameColor(Options[i].colorValue, Property.colorValue);
                });
            }
            updateOptionText();
            return;
        case Type::Stencil:
            optionsCount = static_cast<int>(stencilOptions.size());
            navIndex = 0;
            if (stored(record->TextureProperties)) {
                Property = found;
                // The record holds a texture's name, so decals are compared by that name; one
                // without a texture can't match.
                navIndex = FindOption(optionsCount, 0, [&](std::size_t i) {
                    return stencilOptions[i].texture != nullptr &&
                           stencilOptions[i].texture->GetName() == Property.stringValue;
                });
            }
            updateOptionText();
            return;
    }
    // Each case above returns, so only a value outside the enum gets here.
    runtime::ThrowOutOfRange("Option_Picker::Type", static_cast<long long>(CustomizationType));
}

void Option_Picker::setOption(int i) {
    // The index and text change even without a customizer or when the index turns out to be out of
    // range; only applying the choice is conditional.
    navIndex = i;
    updateOptionText();
    if (!customizer) return;
    // A negative index becomes a huge unsigned number, so the single upper bound checks below
    // reject it too. With an empty list navLeft passes -1, for instance. Hair doesn't use this
    // value and hands i on as it is.
    const auto at = static_cast<std::size_t>(i);
    switch (CustomizationType) {
        case Type::Blendshape:
            if (at >= Options.size()) return;
            if (blendshapeUseOptionValue) {
                customizer->setBlendshapeByName(Property.propertyName, Options[at].floatValue,
                                                true);
                return;
            }
            // Clears the whole group before raising the chosen one, so a single blendshape stays
            // on: with options A, B, C and i = 1, all three go to 0 and then B goes to 1. The
            // order matters, as the loop also clears the chosen one.
            for (const Tailor_Property& option : Options)
                customizer->setBlendshapeByName(option.propertyName, 0.0f, true);
            customizer->setBlendshapeByName(Options[at].propertyName, 1.0f, true);
            return;
        case Type::Texture:
            if (at < Options.size()) SetTextures(Options[at]);
            return;
        case Type::Hair:
            customizer->setHair(i, Slot);
            return;
        case Type::Color:
            if (at < Options.size()) customizer->setColorProperty(Options[at], true);
            return;
        case Type::Stencil:
            if (at < stencilOptions.size()) SetStencil(stencilOptions[at]);
            return;
    }
    runtime::ThrowOutOfRange("Option_Picker::Type", static_cast<long long>(CustomizationType));
}

// The name, value and mesh tag are parallel comma lists, and the number of names sets how many
// textures are written. Names "p,q" with values "x,y" and tags "m,n" write x to p on m, then y to
// q on n. A list that is too short yields empty pieces. The material index isn't split: the
// picker's own is used for each texture.
void Option_Picker::SetTextures(const Tailor_Property& option) {
    // One option may change several textures, for example a matching pair on head and body.
    const std::size_t count = PieceCount(option.propertyName);
    for (std::size_t j = 0; j < count; ++j) {
        Tailor_Property texture;
        texture.propertyName = std::string(Piece(option.propertyName, j));
        texture.stringValue = std::string(Piece(option.stringValue, j));
        texture.meshTag = std::string(Piece(option.meshTag, j));
        texture.materialIndex = Property.materialIndex;
        customizer->setTextureProperty(texture, true, nullptr);
    }
}

// A decal is recorded as one texture entry plus six float entries with the same mesh tag and
// material index. Relies on InitializeUIElement having stamped the base name, tag and index on the
// stencil.
void Option_Picker::SetStencil(const Tailor_Stencil& stencil) {
    Tailor_Property property;
    property.propertyName = stencil.basePropertyName;
    property.materialIndex = stencil.materialIndex;
    property.meshTag = stencil.meshTag;
    customizer->setTextureProperty(property, true, stencil.texture);
    const std::pair<const char*, float> floats[] = {
        {"_Offset_X", stencil.offsetX},  {"_Offset_Y", stencil.offsetY},
        {"_Scale_X", stencil.scaleX},    {"_Scale_Y", stencil.scaleY},
        {"_Rotation", stencil.rotation}, {"_Tintable", stencil.tintable ? 1.0f : 0.0f},
    };
    for (const auto& [suffix, value] : floats) {
        Tailor_Property entry = property;
        // The float names are the base name with the suffix added: a base of "_Decal" gives
        // "_Decal_Offset_X".
        entry.propertyName = stencil.basePropertyName + suffix;
        entry.stringValue.clear();
        entry.floatValue = value;
        customizer->setFloatProperty(entry, true);
    }
}

// With 3 choices, going left from 0 gives 2 and going right from 2 gives 0.
void Option_Picker::navLeft() { setOption(navIndex - 1 < 0 ? optionsCount - 1 : navIndex - 1); }

void Option_Picker::navRight() { setOption(navIndex + 1 >= optionsCount ? 0 : navIndex + 1); }

}  // namespace riposte::customizer
