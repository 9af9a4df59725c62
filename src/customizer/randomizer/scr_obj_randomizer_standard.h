#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "customizer/randomizer/scr_obj_randomizer.h"
#include "customizer/records/scr_obj_hair.h"
#include "platform/runtime/math/color.h"

namespace riposte::runtime {
class FieldVisitor;
}

namespace riposte::customizer {

// The standard randomizer: it draws an ethnicity and from it hair, hair and eye colours, skin
// textures and a head shape; face details, freckles, skin tint, lips, height and weight come
// from clamped normal draws; then the default apparel is put on. Every change is recorded in the
// customizer's stored record.
class scrObj_Randomizer_Standard : public scrObj_Randomizer {
public:
    // Only the first three are drawn.
    enum class Ethnicity : std::int32_t { Caucasian = 0, African = 1, Asian = 2, Other = 3 };
    // The randomizer always makes adults.
    enum class AgeGroup : std::int32_t { Young = 0, Adult = 1, Elderly = 2 };
    // The eye colours of the colour table (see ToColor).
    enum class EyeColor : std::int32_t {
        LightBrown = 0,
        MediumBrown = 1,
        DarkBrown = 2,
        Amber = 3,
        Hazel = 4,
        Green = 5,
        LightBlue = 6,
        DarkBlue = 7,
    };
    // The hair colours of the colour table (see ToColor).
    enum class HairColor : std::int32_t {
        LightBrown = 0,
        MediumBrown = 1,
        DarkBrown = 2,
        Blonde = 3,
        Black = 4,
        LightGray = 5,
        DarkGray = 6,
    };

    // The two head blendshapes a head shape blends: the first may be the empty name (none).
    struct HeadShapes {
        std::string_view first;
        std::string_view second;
    };

    // Hairstyle names never drawn for each ethnicity.
    std::vector<std::string> hairBlacklistCaucasian;
    std::vector<std::string> hairBlacklistAfrican;
    std::vector<std::string> hairBlacklistAsian;

    // The steps, in order, with a one-frame wait after the preset, after each hair slot, after
    // the eye colour, the lips, the head shape and the body, and between the apparel slots; the
    // waits happen only when the customizer has LoadAsync set.
    runtime::Task<> randomizeAll(CharacterCustomization& script) const override;

    // "m_Name", then the three blacklists.
    void Fields(runtime::FieldVisitor& visitor) override;

    // The colours of the tables (opaque).
    static runtime::Color ToColor(HairColor color);
    static runtime::Color ToColor(EyeColor color);
    // The hair and eye colours an ethnicity draws from, each equally likely. Other has none
    // (an ArgumentError); a value outside Ethnicity is an ArgumentOutOfRangeError.
    static std::span<const HairColor> HairColorsOf(Ethnicity ethnicity);
    static std::span<const EyeColor> EyeColorsOf(Ethnicity ethnicity);
    // The hairstyle names of `table` not on the ethnicity's blacklist, each once, in table order.
    void HairChoices(const scrObj_Hair& table, Ethnicity ethnicity,
                     std::vector<std::string_view>& out) const;
    // Draws the two head shapes: the first among the empty name and "shp_head_01" …
    // "shp_head_08", the second among the rest as the ethnicity allows.
    static HeadShapes DrawHeadShapes(runtime::Random& random, Ethnicity ethnicity);
    // Draws the skin texture number (1, 2 or 3) of "T_Skin_Head_0k" and "T_Skin_Body_0k".
    static int DrawSkinTexture(runtime::Random& random, Ethnicity ethnicity);

private:
    const std::vector<std::string>& BlacklistOf(Ethnicity ethnicity) const;
};

}  // namespace riposte::customizer
