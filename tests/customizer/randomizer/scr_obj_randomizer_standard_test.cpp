/*
 * Checks the standard randomizer from its parts up to a whole character. The first tests call its
 * static tables and draws directly: colours, hair choices, head shapes and skin textures for each
 * ethnicity. The fixture tests then run randomizeAll on a character and read the result back from
 * the stored record and from the materials, either in one go from a chosen seed or spread over
 * frames. As the drawn ethnicity is not recorded, those tests infer it from the hair the character
 * ends up with.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "customizer/randomizer/randomizer_fixture.h"
#include "customizer/randomizer/scr_obj_randomizer_standard.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/serialization/json_reader.h"

namespace riposte::customizer::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Standard = scrObj_Randomizer_Standard;
using Ethnicity = Standard::Ethnicity;
using HairColor = Standard::HairColor;
using EyeColor = Standard::EyeColor;

// The ethnicities that have tables to draw from; Other is left out because asking for its colours
// throws. The skin test uses the position in this array as its index.
constexpr Ethnicity DRAWN[] = {Ethnicity::Caucasian, Ethnicity::African, Ethnicity::Asian};

// Turns byte channels into the 0 to 1 range with full alpha: 0x1A is 26, and 26 / 255 is about
// 0.102.
runtime::Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, 1.0f};
}

TEST(RandomizerColorsTest, TheTablesGiveTheirOpaqueColours) {
    EXPECT_EQ(Standard::ToColor(HairColor::LightBrown), Rgb(0x94, 0x72, 0x59));
    EXPECT_EQ(Standard::ToColor(HairColor::Black), Rgb(0x1A, 0x1A, 0x1A));
    EXPECT_EQ(Standard::ToColor(HairColor::DarkGray), Rgb(0x4D, 0x4D, 0x4D));
    EXPECT_EQ(Standard::ToColor(EyeColor::LightBrown), Rgb(0x87, 0x5E, 0x40));
    EXPECT_EQ(Standard::ToColor(EyeColor::Hazel), Rgb(0x9C, 0x96, 0x62));
    EXPECT_EQ(Standard::ToColor(EyeColor::DarkBlue), Rgb(0x4E, 0x63, 0x73));
    // One value lies above the hair colours and one below the eye colours, so both ends of the
    // range have to be rejected by an exception and not used as an index.
    EXPECT_THROW(Standard::ToColor(static_cast<HairColor>(7)), runtime::ArgumentOutOfRangeError);
    EXPECT_THROW(Standard::ToColor(static_cast<EyeColor>(-1)), runtime::ArgumentOutOfRangeError);
}

TEST(RandomizerColorsTest, EachEthnicityDrawsFromItsOwnColours) {
    EXPECT_THAT(Standard::HairColorsOf(Ethnicity::Caucasian),
                ElementsAre(HairColor::LightBrown, HairColor::MediumBrown, HairColor::DarkBrown,
                            HairColor::Black, HairColor::Blonde));
    EXPECT_THAT(Standard::HairColorsOf(Ethnicity::African),
                ElementsAre(HairColor::DarkBrown, HairColor::Black));
    EXPECT_THAT(Standard::HairColorsOf(Ethnicity::Asian),
                ElementsAre(HairColor::DarkBrown, HairColor::Black));
    EXPECT_THAT(
        Standard::EyeColorsOf(Ethnicity::Caucasian),
        ElementsAre(EyeColor::LightBrown, EyeColor::MediumBrown, EyeColor::Amber, EyeColor::Hazel,
                    EyeColor::Green, EyeColor::LightBlue, EyeColor::DarkBlue));
    EXPECT_THAT(
        Standard::EyeColorsOf(Ethnicity::African),
        ElementsAre(EyeColor::DarkBrown, EyeColor::MediumBrown, EyeColor::Amber, EyeColor::Hazel));
    EXPECT_THAT(Standard::EyeColorsOf(Ethnicity::Asian),
                ElementsAre(EyeColor::DarkBrown, EyeColor::MediumBrown));
    // Two different failures: Other is a named ethnicity without colours, while 4 is not an
    // ethnicity at all.
    EXPECT_THROW(Standard::HairColorsOf(Ethnicity::Other), runtime::ArgumentError);
    EXPECT_THROW(Standard::EyeColorsOf(static_cast<Ethnicity>(4)),
                 runtime::ArgumentOutOfRangeError);
}

TEST(RandomizerHairTest, BlacklistedNamesAreLeftOutAndRepeatedNamesOfferedOnce) {
    Standard randomizer;
    // "Bun" does not occur in the table below; a blacklisted name without a match has no effect.
    randomizer.hairBlacklistAfrican = {"Bob", "Bun"};
    const auto table = MakeHairTable({"Afro", "Bob", "Afro", "Braids", "Bob"});
    std::vector<std::string_view> choices;
    // Of the five entries both "Bob" go by the blacklist and the second "Afro" as a repeat. What
    // is left keeps the table's order.
    randomizer.HairChoices(*table, Ethnicity::African, choices);
    EXPECT_THAT(choices, ElementsAre("Afro", "Braids"));
    choices.clear();
    // The Caucasian blacklist is empty and the African one does not apply here, so "Bob" is back,
    // once.
    randomizer.HairChoices(*table, Ethnicity::Caucasian, choices);
    EXPECT_THAT(choices, ElementsAre("Afro", "Bob", "Braids"));
    choices.clear();
    // Blacklisting every name leaves no choice at all; the method does not fall back to some style
    // of its own.
    randomizer.hairBlacklistAsian = {"Afro", "Bob", "Braids"};
    randomizer.HairChoices(*table, Ethnicity::Asian, choices);
    EXPECT_THAT(choices, IsEmpty());
}

// Draws the head shapes of `ethnicity` on many seeds.
std::vector<Standard::HeadShapes> DrawHeads(Ethnicity ethnicity) {
    constexpr int DRAWS = 400;
    std::vector<Standard::HeadShapes> drawn;
    drawn.reserve(DRAWS);
    // One generator with a fixed seed feeds all the draws, so a failure repeats on the next run.
    runtime::Random random(3);
    for (int i = 0; i < DRAWS; ++i)
        drawn.push_back(Standard::DrawHeadShapes(random, ethnicity));
    return drawn;
}

TEST(RandomizerHeadTest, AnAfricanHeadBlendsShapeSevenAndShapeOne) {
    // The set compares the text of the views, not their addresses. Nine values are expected: the
    // eight numbered shapes and the empty name.
    std::set<std::string_view> firsts;
    for (const Standard::HeadShapes& head : DrawHeads(Ethnicity::African)) {
        SCOPED_TRACE(std::string(head.first));
        firsts.insert(head.first);
        // The second shape is 01 or 07 but never the same as the first. A first shape of 07
        // therefore forces 01, and 01 forces 07.
        if (head.first == "shp_head_07") {
            EXPECT_EQ(head.second, "shp_head_01");
        } else if (head.first == "shp_head_01" || head.first.empty()) {
            EXPECT_EQ(head.second, "shp_head_07");
        } else {
            // Any other first shape, such as 03, leaves both partners possible.
            EXPECT_TRUE(head.second == "shp_head_01" || head.second == "shp_head_07");
        }
    }
    EXPECT_EQ(firsts.size(), 9u);  // every first shape came up, the empty name included
}

TEST(RandomizerHeadTest, AnAsianHeadsSecondShapeIsAlwaysFourOrSix) {
    std::set<std::string_view> seconds;
    for (const Standard::HeadShapes& head : DrawHeads(Ethnicity::Asian)) {
        EXPECT_TRUE(head.second == "shp_head_04" || head.second == "shp_head_06");
        // A shape is never blended with itself: a first shape of 04 has to be paired with 06, and
        // the other way round.
        EXPECT_NE(head.first, head.second);
        seconds.insert(head.second);
    }
    EXPECT_EQ(seconds.size(), 2u);
}

TEST(RandomizerHeadTest, ACaucasianHeadsSecondShapeAvoidsTheRemovedShapes) {
    for (const Standard::HeadShapes& head : DrawHeads(Ethnicity::Caucasian)) {
        // Of the eight numbered shapes this leaves 02, 03, 05 and 08 as the second one.
        for (const char* removed : {"shp_head_01", "shp_head_04", "shp_head_06", "shp_head_07"})
            EXPECT_NE(head.second, removed);
        EXPECT_NE(head.first, head.second);
    }
}

TEST(RandomizerSkinTest, SkinTexturesFollowTheEthnicity) {
    runtime::Random random(11);
    // seen[e] collects the textures for DRAWN[e]. The exact match below needs each allowed number
    // to turn up within 200 draws and no other number to appear.
    std::set<int> seen[3];
    for (int i = 0; i < 200; ++i) {
        for (std::size_t e = 0; e < 3; ++e)
            seen[e].insert(Standard::DrawSkinTexture(random, DRAWN[e]));
    }
    EXPECT_THAT(seen[0], ElementsAre(1));
    EXPECT_THAT(seen[1], ElementsAre(2, 3));
    EXPECT_THAT(seen[2], ElementsAre(1, 3));
}

class RandomizeAllTest : public RandomizerFixture {
protected:
    RandomizeAllTest() { Start(); }

    // Randomizes the character from `seed` without spreading it over frames.
    void RandomizeFrom(std::uint64_t seed) {
        // The randomizer draws from the world's generator, so seeding it here fixes each draw that
        // follows and makes the character a function of the seed.
        m_World.GetRandom().SetSeed(seed);
        m_Customizer.randomizeAll();
    }
    // Reads the ethnicity from the first hair slot, relying on the fixture's blacklists to leave
    // each ethnicity its own styles: "Afro" for African, an empty name for Asian because no style
    // is left, "Bob" or "Mohawk" for Caucasian. Changing those tables or blacklists breaks this
    // mapping.
    Ethnicity EthnicityShown() const {
        const std::string& hair = Stored().HairNames.at(0);
        if (hair == "Afro") return Ethnicity::African;
        if (hair.empty()) return Ethnicity::Asian;
        // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in a
        // function that returns one.
        EXPECT_TRUE(hair == "Bob" || hair == "Mohawk") << hair;
        return Ethnicity::Caucasian;
    }
};

TEST_F(RandomizeAllTest, TheSameSeedGivesTheSameCharacterTwice) {
    RandomizeFrom(42);
    const std::string first = StoredText();
    // A different character in between makes the last run start from another state, so equality
    // with the first shows that nothing of the previous character carries over.
    RandomizeFrom(43);
    EXPECT_NE(StoredText(), first);
    RandomizeFrom(42);
    EXPECT_EQ(StoredText(), first);
}

TEST_F(RandomizeAllTest, StartsFromThePresetAndRecordsEveryStep) {
    // This shape is not part of the preset. It is planted so that its absence afterwards proves
    // the old record was replaced and not merged.
    m_Customizer.setBlendshapeByName("mod_brow_depth_extra", 0.3f, true);
    RandomizeFrom(7);
    const Tailor_CharacterData& stored = Stored();
    // The preset replaced the record, renamed after the character.
    EXPECT_EQ(stored.CharacterName, "Hero");
    EXPECT_EQ(Find(stored.Blendshapes, "mod_brow_depth_extra"), nullptr);
    ASSERT_NE(Find(stored.Blendshapes, "mod_ear_size"), nullptr);
    // The value comes from the preset, and the random steps after it leave it alone.
    EXPECT_EQ(Find(stored.Blendshapes, "mod_ear_size")->floatValue, 0.5f);

    for (const char* face : {"mod_brow_height", "mod_jaw_width", "mod_eyes_narrow", "mod_chin_size",
                             "mod_cheekbone_size"}) {
        const Tailor_Property* entry = Find(stored.Blendshapes, face);
        ASSERT_NE(entry, nullptr) << face;
        EXPECT_LE(std::abs(entry->floatValue), 1.0f);
    }
    // All eight shapes must have an entry, including those not drawn. Their weights add up to more
    // than 0, so some shape was applied, and to no more than 1 apart from float rounding.
    float heads = 0.0f;
    for (int shape = 1; shape <= 8; ++shape) {
        const Tailor_Property* entry =
            Find(stored.Blendshapes, "shp_head_0" + std::to_string(shape));
        ASSERT_NE(entry, nullptr);
        EXPECT_GE(entry->floatValue, 0.0f);
        heads += entry->floatValue;
    }
    EXPECT_LE(heads, 1.0f + 1e-6f);
    EXPECT_GT(heads, 0.0f);

    const Tailor_Property* freckles = Find(stored.FloatProperties, "_Freckles_Strength", "Head");
    ASSERT_NE(freckles, nullptr);
    EXPECT_EQ(freckles->materialIndex, 0);
    EXPECT_GE(freckles->floatValue, 0.0f);
    const Tailor_Property* lips = Find(stored.ColorProperties, "_Lips_Color", "Head");
    ASSERT_NE(lips, nullptr);
    // Red, green and blue are fixed and compared exactly; the alpha varies from draw to draw, so
    // only its lower bound is checked.
    EXPECT_EQ(lips->colorValue.r, 0.8f);
    EXPECT_EQ(lips->colorValue.g, 0.2f);
    EXPECT_EQ(lips->colorValue.b, 0.2f);
    EXPECT_GE(lips->colorValue.a, 0.0f);
    const Tailor_Property* skin = Find(stored.ColorProperties, "_Skin_Tint");
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->materialIndex, 0);
    // The tint has to reach the body's material as well as the record, or the character on screen
    // and the saved one would differ.
    EXPECT_EQ(MaterialOf(m_Body).GetColor("_Skin_Tint"), skin->colorValue);

    for (const char* body : {"BodyCustomization_Height", "BodyCustomization_Weight"}) {
        const Tailor_Property* entry = Find(stored.Blendshapes, body);
        ASSERT_NE(entry, nullptr) << body;
        EXPECT_LE(std::abs(entry->floatValue), 1.0f);
    }
    EXPECT_THAT(stored.ApparelNames, ElementsAre("UpperBody_Default", "LowerBody_Default",
                                                 "Footwear_Default", "Headwear_Default"));
    EXPECT_THAT(stored.ApparelMaterials, ElementsAre(0, 0, 0, 0));
}

TEST_F(RandomizeAllTest, ColoursSkinAndHairFollowTheDrawnEthnicity) {
    std::set<Ethnicity> shown;
    // Enough seeds for each ethnicity to come up, which the count after the loop confirms; without
    // that count a branch could go unchecked unnoticed.
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        RandomizeFrom(seed);
        const Ethnicity ethnicity = EthnicityShown();
        shown.insert(ethnicity);
        const Tailor_CharacterData& stored = Stored();
        // "Stubble" is blacklisted for African characters only.
        if (ethnicity == Ethnicity::African) {
            // With "Stubble" out, "Beard" is the only choice, so the name can be exact. The others
            // may get either, hence the weaker check below.
            EXPECT_EQ(stored.HairNames.at(1), "Beard");
        } else {
            EXPECT_FALSE(stored.HairNames.at(1).empty());
        }

        const Tailor_Property* hair = Find(stored.ColorProperties, "_Hair_Tint");
        const Tailor_Property* eyes = Find(stored.ColorProperties, "_Eye_Color", "Head");
        ASSERT_NE(hair, nullptr);
        ASSERT_NE(eyes, nullptr);
        // The drawn colour is not known, only the set it came from, so the recorded tint has to
        // equal one colour of that ethnicity's list.
        const auto hairs = Standard::HairColorsOf(ethnicity);
        EXPECT_TRUE(std::any_of(hairs.begin(), hairs.end(), [&](HairColor c) {
            return Standard::ToColor(c) == hair->colorValue;
        }));
        const auto eyeColors = Standard::EyeColorsOf(ethnicity);
        EXPECT_TRUE(std::any_of(eyeColors.begin(), eyeColors.end(), [&](EyeColor c) {
            return Standard::ToColor(c) == eyes->colorValue;
        }));
        EXPECT_EQ(MaterialOf(m_Head).GetColor("_Eye_Color"), eyes->colorValue);

        const Tailor_Property* headMap = Find(stored.TextureProperties, "_Color_Map", "Head");
        const Tailor_Property* bodyMap = Find(stored.TextureProperties, "_Color_Map", "Body");
        ASSERT_NE(headMap, nullptr);
        ASSERT_NE(bodyMap, nullptr);
        // The last character is the skin number. Head and body have to share it, or the neck would
        // show a seam: a head map ending in 2 needs T_Skin_Body_02.
        const char k = headMap->stringValue.back();
        EXPECT_EQ(bodyMap->stringValue, std::string("T_Skin_Body_0") + k);
        // The digits allowed for each ethnicity, the same sets that the skin texture test finds:
        // 1, then 2 or 3, then 1 or 3.
        const std::string allowed = ethnicity == Ethnicity::Caucasian ? "1"
                                    : ethnicity == Ethnicity::African ? "23"
                                                                      : "13";
        EXPECT_NE(allowed.find(k), std::string::npos) << headMap->stringValue;
        EXPECT_EQ(MaterialOf(m_Head).GetTexture("_Color_Map")->GetName(), headMap->stringValue);
    }
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(RandomizeAllTest, SpreadOverFramesItWaitsAfterEachStepOfItsList) {
    // There is no preset to apply here, yet its step still counts as one wait in the list below.
    m_Customizer.Presets = nullptr;
    m_Customizer.LoadAsync = true;
    m_Customizer.randomizeAll();
    // The preset, two hair slots, the eyes, the lips, the head, the body and three apparel slots.
    for (int frame = 1; frame < 10; ++frame) {
        // The waits add up to 1 + 2 + 1 + 1 + 1 + 1 + 3 = 10. After nine frames the fourth apparel
        // slot must still be open, and the tenth frame fills it.
        Step();
        ASSERT_LT(Stored().ApparelNames.size(), 4u) << frame;
    }
    Step();
    EXPECT_THAT(Stored().ApparelNames, ElementsAre("UpperBody_Default", "LowerBody_Default",
                                                   "Footwear_Default", "Headwear_Default"));
}

TEST_F(RandomizeAllTest, SpreadOverFramesThePresetIsAppliedWithoutReplacingTheRecord) {
    m_Customizer.LoadAsync = true;
    // The same planted shape as in the run without frames, but here it has to survive.
    m_Customizer.setBlendshapeByName("mod_brow_depth_extra", 0.3f, true);
    m_Customizer.randomizeAll();
    // More frames than the ten of the test above, since a preset is now applied too. The check on
    // the last apparel slot shows that the run got to its end.
    for (int frame = 0; frame < 40; ++frame)
        Step();
    EXPECT_EQ(Stored().ApparelNames.back(), "Headwear_Default");
    EXPECT_NE(Find(Stored().Blendshapes, "mod_brow_depth_extra"), nullptr);
    // The preset's value is on the mesh but not in the record. The stored 0.5 of a preset becomes
    // a mesh weight of 50, as weights run to 100.
    EXPECT_EQ(Find(Stored().Blendshapes, "mod_ear_size"), nullptr);
    EXPECT_EQ(Weight(m_Head, "Face.mod_ear_size"), 50.0f);  // the preset was applied
}

TEST(RandomizerFieldsTest, TheBlacklistsAreReadFromJson) {
    Standard randomizer;
    const auto read = runtime::ReadJsonText(
        R"({"m_Name": "Standard", "hairBlacklistAfrican": ["Bob"], "hairBlacklistAsian": []})",
        randomizer, "randomizer.json");
    ASSERT_TRUE(read) << read.message;
    EXPECT_EQ(randomizer.Name(), "Standard");
    EXPECT_THAT(randomizer.hairBlacklistAfrican, ElementsAre("Bob"));
    // A list missing from the JSON stays empty and blocks no hair.
    EXPECT_THAT(randomizer.hairBlacklistCaucasian, IsEmpty());
}

}  // namespace
}  // namespace riposte::customizer::test
