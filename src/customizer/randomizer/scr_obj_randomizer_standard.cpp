/*
 * Builds a random character on top of its preset by drawing an ethnicity and indexing constant
 * tables with it. The coroutine randomizeAll drives the rest: the helpers supply hair, colours,
 * head shapes and a skin number for that ethnicity, and the results go to the customizer's set
 * operations. The draws share one random sequence, so adding, removing or reordering one changes
 * what a seed produces from there on. The per-ethnicity tables must keep the order Caucasian,
 * African, Asian, which DrawnIndex relies on.
 */
#include "customizer/randomizer/scr_obj_randomizer_standard.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "customizer/core/character_customization.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/serialization/field_visitor.h"
#include "platform/runtime/tasks/awaitables.h"
#include "platform/runtime/world/world.h"

namespace riposte::customizer {

namespace {

using Ethnicity = scrObj_Randomizer_Standard::Ethnicity;
using HairColor = scrObj_Randomizer_Standard::HairColor;
using EyeColor = scrObj_Randomizer_Standard::EyeColor;

// Caucasian, African and Asian are drawn; Other never is.
constexpr int DRAWN_ETHNICITIES = 3;

// Colours by value of HairColor and EyeColor.
constexpr std::string_view HAIR_HEX[] = {"#947259", "#604938", "#3A2D22", "#A18D64",
                                         "#1A1A1A", "#A1A1A1", "#4D4D4D"};
constexpr std::string_view EYE_HEX[] = {"#875E40", "#604531", "#3A2B1F", "#87763C",
                                        "#9C9662", "#677851", "#698AA3", "#4E6373"};

// Colour choices by drawn ethnicity.
constexpr HairColor CAUCASIAN_HAIR[] = {HairColor::LightBrown, HairColor::MediumBrown,
                                        HairColor::DarkBrown, HairColor::Black, HairColor::Blonde};
constexpr HairColor DARK_HAIR[] = {HairColor::DarkBrown, HairColor::Black};
// LightGray and DarkGray are in neither list, so they are not drawn although HAIR_HEX has colours
// for them.
constexpr std::span<const HairColor> HAIR_COLORS[] = {CAUCASIAN_HAIR, DARK_HAIR, DARK_HAIR};
constexpr EyeColor CAUCASIAN_EYES[] = {
    EyeColor::LightBrown, EyeColor::MediumBrown, EyeColor::Amber,   EyeColor::Hazel,
    EyeColor::Green,      EyeColor::LightBlue,   EyeColor::DarkBlue};
constexpr EyeColor AFRICAN_EYES[] = {EyeColor::DarkBrown, EyeColor::MediumBrown, EyeColor::Amber,
                                     EyeColor::Hazel};
constexpr EyeColor ASIAN_EYES[] = {EyeColor::DarkBrown, EyeColor::MediumBrown};
constexpr std::span<const EyeColor> EYE_COLORS[] = {CAUCASIAN_EYES, AFRICAN_EYES, ASIAN_EYES};

// Head shapes: the empty name (no shape) and the eight head blendshapes. The second shape of an
// ethnicity is drawn from what is left once the first is taken and the rule has removed its
// entries (the entry at the front first, when the rule says so).
constexpr std::string_view HEAD_SHAPES[] = {"",
                                            "shp_head_01",
                                            "shp_head_02",
                                            "shp_head_03",
                                            "shp_head_04",
                                            "shp_head_05",
                                            "shp_head_06",
                                            "shp_head_07",
                                            "shp_head_08"};
constexpr std::string_view CAUCASIAN_HEADS_REMOVED[] = {"shp_head_01", "shp_head_04", "shp_head_06",
                                                        "shp_head_07"};
constexpr std::string_view AFRICAN_HEADS_REMOVED[] = {"shp_head_02", "shp_head_03", "shp_head_04",
                                                      "shp_head_05", "shp_head_06", "shp_head_08"};
constexpr std::string_view ASIAN_HEADS_REMOVED[] = {"shp_head_01", "shp_head_02", "shp_head_03",
                                                    "shp_head_05", "shp_head_07", "shp_head_08"};
struct HeadRule {
    bool removeFront;
    std::span<const std::string_view> removed;
};
// These rules leave as second shape, less the one drawn first: for Caucasian the empty name and
// heads 02, 03, 05 and 08; for African heads 01 and 07; for Asian heads 04 and 06.
constexpr HeadRule HEAD_RULES[] = {
    {false, CAUCASIAN_HEADS_REMOVED}, {true, AFRICAN_HEADS_REMOVED}, {true, ASIAN_HEADS_REMOVED}};

// Skin texture numbers: a uniform draw above the threshold gives `above`, else `atOrBelow`;
// without a draw the number is always `above`.
struct SkinRule {
    bool drawn;
    float threshold;
    int above;
    int atOrBelow;
};
// Caucasian takes 1 without a draw; African gives 2 above 0.5, else 3; Asian gives 1 above 0.25,
// else 3, so a draw of exactly 0.25 gives 3.
constexpr SkinRule SKIN_RULES[] = {{false, 0.0f, 1, 1}, {true, 0.5f, 2, 3}, {true, 0.25f, 1, 3}};

// The face details, each set to its own N(0.2) draw, in this order.
constexpr std::string_view FACE_SHAPES[] = {
    "mod_brow_height",  "mod_brow_depth",     "mod_jaw_height",  "mod_jaw_width",
    "mod_cheeks_size",  "mod_cheekbone_size", "mod_nose_height", "mod_nose_width",
    "mod_nose_out",     "mod_nose_size",      "mod_mouth_size",  "mod_mouth_depth",
    "mod_mouth_height", "mod_eyes_depth",     "mod_eyes_height", "mod_eyes_narrow",
    "mod_chin_size"};
constexpr float FACE_SIGMA = 0.2f;
constexpr float FRECKLES_SIGMA = 0.5f;
constexpr float SKIN_ALPHA_SIGMA = 0.1f;
constexpr float LIPS_ALPHA_SIGMA = 0.1f;
constexpr float HEAD_SIGMA = 0.33f;
constexpr float BODY_SIGMA = 0.33f;
constexpr runtime::Color LIPS_COLOR{0.8f, 0.2f, 0.2f, 1.0f};

// The default apparel of slots 0 to 3, always with material 0.
constexpr std::string_view DEFAULT_APPAREL[] = {"UpperBody_Default", "LowerBody_Default",
                                                "Footwear_Default", "Headwear_Default"};

constexpr std::string_view BODY_TAG = "Body";

// The index of a drawn ethnicity into the tables above.
std::size_t DrawnIndex(Ethnicity ethnicity) {
    // A value cast from outside the enumerators matches no case and reaches the out-of-range error
    // below, so a returned index is 0, 1 or 2 and fits the three-entry tables.
    switch (ethnicity) {
        case Ethnicity::Caucasian:
        case Ethnicity::African:
        case Ethnicity::Asian:
            return static_cast<std::size_t>(ethnicity);
        case Ethnicity::Other:
            throw runtime::ArgumentError(
                "scrObj_Randomizer_Standard: Other is never drawn and has no rules");
    }
    runtime::ThrowOutOfRange("Ethnicity", static_cast<long long>(ethnicity));
}

// Looks a colour up by its enum value. The cast to an unsigned index turns a negative value into a
// huge one, so a single comparison rejects both ends. N comes from the table itself, so a value
// without an entry raises the error instead of reading past the end.
template <class E, std::size_t N>
runtime::Color ColorOf(const std::string_view (&table)[N], E color, const char* enumeration) {
    const auto index = static_cast<std::size_t>(color);
    if (index >= N) runtime::ThrowOutOfRange(enumeration, static_cast<long long>(color));
    runtime::Color parsed = runtime::Color::BLACK;
    runtime::ParseHtmlColor(table[index], parsed);
    return parsed;
}

// A uniform pick from `choices`; `choices` must not be empty.
template <class T>
const T& Pick(runtime::Random& random, std::span<const T> choices) {
    return choices[static_cast<std::size_t>(random.Range(0, static_cast<int>(choices.size())))];
}

// Scale 1 and bias 0 keep the result within −1 … 1; a call takes two uniform values.
float Normal(runtime::Random& random, float stdDev) {
    return scrObj_Randomizer::GenerateNormalRandom(random, stdDev, 1.0f, 0.0f);
}

// Fills in which property is addressed; the caller then sets the value field for the set operation
// it uses, such as colorValue for setColorProperty.
Tailor_Property MaterialProperty(std::string_view name, int materialIndex,
                                 std::string_view meshTag) {
    Tailor_Property property;
    property.propertyName = name;
    property.materialIndex = materialIndex;
    property.meshTag = meshTag;
    return property;
}

// Waits one frame when the customizer spreads its work over frames; continues at once otherwise.
runtime::Task<> Yield(const CharacterCustomization& script) {
    if (script.LoadAsync) co_await runtime::NextFrame(script.GetWorld().GetTasks());
}

}  // namespace

// The routine keeps using `script` and this asset after its waits, so both must outlast it. The
// preset comes first because the later steps overwrite parts of it.
runtime::Task<> scrObj_Randomizer_Standard::randomizeAll(CharacterCustomization& script) const {
    runtime::Random& random = script.GetWorld().GetRandom();

    // Start from the character's preset; spread, it is applied without replacing the record.
    const Tailor_CharacterData* preset = nullptr;
    // GetPresetData is called only with LoadAsync set; when it returns false, LoadFromPreset is
    // used even though the work is spread over frames.
    if (script.LoadAsync && script.GetPresetData(script.CharacterName, preset)) {
        co_await script.ApplyCharacterVarsAsync(*preset);
    } else {
        script.LoadFromPreset(script.CharacterName);
    }
    co_await Yield(script);

    const auto ethnicity = static_cast<Ethnicity>(random.Range(0, DRAWN_ETHNICITIES));

    std::vector<std::string_view> hairstyles;
    for (std::size_t slot = 0; slot < script.HairTables.size(); ++slot) {
        hairstyles.clear();
        if (const std::shared_ptr<scrObj_Hair>& table = script.HairTables[slot]) {
            HairChoices(*table, ethnicity, hairstyles);
        }
        // Without a table, or with its names all blacklisted, the slot is left as it is and no
        // random value is drawn; Pick could not choose from an empty list.
        if (!hairstyles.empty()) {
            const std::string_view hairstyle =
                Pick(random, std::span<const std::string_view>(hairstyles));
            script.setHairByName(hairstyle, static_cast<int>(slot));
        }
        co_await Yield(script);
    }

    Tailor_Property hairTint = MaterialProperty("_Hair_Tint", -1, {});
    hairTint.colorValue = ToColor(Pick(random, HairColorsOf(ethnicity)));
    script.setColorProperty(hairTint, true);
    Tailor_Property eyes = MaterialProperty("_Eye_Color", -1, HEAD_TAG);
    eyes.colorValue = ToColor(Pick(random, EyeColorsOf(ethnicity)));
    script.setColorProperty(eyes, true);
    co_await Yield(script);

    // Takes two uniform values per shape in table order, so moving a name within FACE_SHAPES
    // changes the face a seed gives.
    for (const std::string_view shape : FACE_SHAPES)
        script.setBlendshapeByName(shape, Normal(random, FACE_SIGMA), true);
    Tailor_Property freckles = MaterialProperty("_Freckles_Strength", 0, HEAD_TAG);
    freckles.floatValue = std::abs(Normal(random, FRECKLES_SIGMA));
    script.setFloatProperty(freckles, true);
    Tailor_Property skin = MaterialProperty("_Skin_Tint", 0, {});
    // Separate statements fix the order of the draws: red, green, blue, then alpha. The colour is
    // uniform, while the alpha stays below 0.2 in about 95 of 100 cases.
    skin.colorValue.r = random.Value();
    skin.colorValue.g = random.Value();
    skin.colorValue.b = random.Value();
    skin.colorValue.a = std::abs(Normal(random, SKIN_ALPHA_SIGMA));
    script.setColorProperty(skin, true);
    Tailor_Property lips = MaterialProperty("_Lips_Color", 0, HEAD_TAG);
    lips.colorValue = LIPS_COLOR;
    lips.colorValue.a = std::abs(Normal(random, LIPS_ALPHA_SIGMA));
    script.setColorProperty(lips, true);
    co_await Yield(script);

    // Clears head shapes the preset may have set, which would otherwise remain beside the two
    // drawn below.
    for (const std::string_view shape : HEAD_SHAPES)
        script.setBlendshapeByName(shape, 0.0f, true);
    const HeadShapes head = DrawHeadShapes(random, ethnicity);
    // The absolute value lies in 0 … 1 and the two weights add up to 1: a draw of −0.3 gives the
    // first shape 0.3 and the second 0.7. With a deviation of 0.33 the second usually weighs more.
    const float blend = std::abs(Normal(random, HEAD_SIGMA));
    script.setBlendshapeByName(head.first, blend, true);
    script.setBlendshapeByName(head.second, 1.0f - blend, true);
    co_await Yield(script);

    // One number serves both textures so that head and body match. The literal zero in the names
    // fits single digits only: 3 gives "T_Skin_Head_03".
    const std::string skinNumber = std::to_string(DrawSkinTexture(random, ethnicity));
    Tailor_Property headMap = MaterialProperty("_Color_Map", 0, HEAD_TAG);
    headMap.stringValue = "T_Skin_Head_0" + skinNumber;
    script.setTextureProperty(headMap, true, nullptr);
    Tailor_Property bodyMap = MaterialProperty("_Color_Map", 0, BODY_TAG);
    bodyMap.stringValue = "T_Skin_Body_0" + skinNumber;
    script.setTextureProperty(bodyMap, true, nullptr);

    script.setBlendshapeByName("BodyCustomization_Height", Normal(random, BODY_SIGMA), true);
    script.setBlendshapeByName("BodyCustomization_Weight", Normal(random, BODY_SIGMA), true);
    co_await Yield(script);

    for (std::size_t slot = 0; slot < std::size(DEFAULT_APPAREL); ++slot) {
        // Waiting before slots 1 to 3 avoids a second wait directly after the one above and a wait
        // after the last item.
        if (slot > 0) co_await Yield(script);
        script.setApparelByName(DEFAULT_APPAREL[slot], static_cast<int>(slot), 0);
    }
}

void scrObj_Randomizer_Standard::Fields(runtime::FieldVisitor& visitor) {
    Asset::Fields(visitor);
    visitor.Visit("hairBlacklistCaucasian", hairBlacklistCaucasian);
    visitor.Visit("hairBlacklistAfrican", hairBlacklistAfrican);
    visitor.Visit("hairBlacklistAsian", hairBlacklistAsian);
}

runtime::Color scrObj_Randomizer_Standard::ToColor(HairColor color) {
    return ColorOf(HAIR_HEX, color, "HairColor");
}

runtime::Color scrObj_Randomizer_Standard::ToColor(EyeColor color) {
    return ColorOf(EYE_HEX, color, "EyeColor");
}

std::span<const HairColor> scrObj_Randomizer_Standard::HairColorsOf(Ethnicity ethnicity) {
    return HAIR_COLORS[DrawnIndex(ethnicity)];
}

std::span<const EyeColor> scrObj_Randomizer_Standard::EyeColorsOf(Ethnicity ethnicity) {
    return EYE_COLORS[DrawnIndex(ethnicity)];
}

// Appends to `out` without clearing it and skips names already there, so the caller clears it
// between tables. Names A, B, A, C with B blacklisted give A, C; dropping the repeat keeps A from
// being twice as likely. The views point into the table's strings and are valid only while those
// stay unchanged.
void scrObj_Randomizer_Standard::HairChoices(const scrObj_Hair& table, Ethnicity ethnicity,
                                             std::vector<std::string_view>& out) const {
    const std::vector<std::string>& blacklist = BlacklistOf(ethnicity);
    for (const Hairstyle& hairstyle : table.Hairstyles) {
        const std::string_view name = hairstyle.Name;
        if (std::find(blacklist.begin(), blacklist.end(), name) != blacklist.end()) continue;
        if (std::find(out.begin(), out.end(), name) != out.end()) continue;
        out.push_back(name);
    }
}

scrObj_Randomizer_Standard::HeadShapes scrObj_Randomizer_Standard::DrawHeadShapes(
    runtime::Random& random, Ethnicity ethnicity) {
    const HeadRule& rule = HEAD_RULES[DrawnIndex(ethnicity)];
    std::vector<std::string_view> shapes(std::begin(HEAD_SHAPES), std::end(HEAD_SHAPES));
    const auto first = shapes.begin() + random.Range(0, static_cast<int>(shapes.size()));
    // The name is copied out before the erase, which invalidates the iterator.
    HeadShapes drawn{*first, {}};
    shapes.erase(first);
    // The front is the empty name unless that was drawn first. For African, a first draw of the
    // empty name puts shp_head_01 in front, so it goes and shp_head_07 is left; a first draw of
    // shp_head_03 leaves shp_head_01 and shp_head_07 to pick from.
    if (rule.removeFront) shapes.erase(shapes.begin());
    for (const std::string_view removed : rule.removed)
        std::erase(shapes, removed);
    // The present rules leave at least one shape whatever came first; the test matters once a rule
    // removes more, as `second` then stays empty.
    if (!shapes.empty()) drawn.second = Pick(random, std::span<const std::string_view>(shapes));
    return drawn;
}

int scrObj_Randomizer_Standard::DrawSkinTexture(runtime::Random& random, Ethnicity ethnicity) {
    const SkinRule& rule = SKIN_RULES[DrawnIndex(ethnicity)];
    if (!rule.drawn) return rule.above;
    return random.Value() > rule.threshold ? rule.above : rule.atOrBelow;
}

// Returns a reference to the member list, without a copy; the array order must follow the values
// of Ethnicity.
const std::vector<std::string>& scrObj_Randomizer_Standard::BlacklistOf(Ethnicity ethnicity) const {
    const std::vector<std::string>* blacklists[] = {&hairBlacklistCaucasian, &hairBlacklistAfrican,
                                                    &hairBlacklistAsian};
    return *blacklists[DrawnIndex(ethnicity)];
}

}  // namespace riposte::customizer
