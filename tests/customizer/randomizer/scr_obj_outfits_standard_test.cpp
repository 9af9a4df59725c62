/*
 * Checks how standard outfits are drawn: which outfit is picked, which item each of its four slots
 * gets, and which material variant goes with that item. The fixture holds one outfit whose slots
 * offer nothing but their defaults, and each test changes only the slot it is about. Draw() sends
 * the request through GetRandomOutfit, which fills two parallel lists, names and materials,
 * indexed by slot. Refused draws, single apparel draws, the base class and reading from JSON are
 * checked by direct calls instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "customizer/randomizer/randomizer_fixture.h"
#include "customizer/randomizer/scr_obj_outfits_standard.h"
#include "platform/runtime/core/log.h"
#include "platform/runtime/serialization/json_reader.h"

namespace riposte::customizer::test {
namespace {

using ::testing::ElementsAre;

// The randomizer's character with its four apparel tables and one standard outfit.
class OutfitsTest : public RandomizerFixture {
protected:
    OutfitsTest() {
        Outfit_Definition& outfit = m_Outfits.Outfits.emplace_back();
        outfit.OutfitName = "Casual";
        for (const char* slot : {"UpperBody", "LowerBody", "Footwear", "Headwear"})
            outfit.OutfitOptions.push_back(Options(std::string(slot) + "_Default", {}, 1.0f));
        // Start() comes after the outfit is filled in. With empty option lists each slot can only
        // give its default, so a test sees variation just in the slot it changes.
        Start();
    }

    static Outfit_Options Options(std::string defaultName, std::vector<std::string> options,
                                  float defaultChance) {
        Outfit_Options o;
        o.DefaultName = std::move(defaultName);
        o.Options = std::move(options);
        o.DefaultChance = defaultChance;
        return o;
    }
    // Edits the first outfit in place. Slots 0 to 3 are upper body, lower body, footwear and
    // headwear, in the order the constructor adds them.
    Outfit_Options& Slot(std::size_t slot) { return m_Outfits.Outfits[0].OutfitOptions[slot]; }

    // Draws an outfit; false when none is drawn.
    bool Draw() {
        // The call has to stand first: it fills the two lists that the rest of the condition looks
        // at. Both are checked because a true result alone does not promise lists, as the base
        // class shows further down.
        return m_Outfits.GetRandomOutfit(m_Customizer, m_Names, m_Materials) && m_Names &&
               m_Materials;
    }

    scrObj_Outfits_Standard m_Outfits;
    std::optional<std::vector<std::string>> m_Names;
    std::optional<std::vector<int>> m_Materials;
};

TEST_F(OutfitsTest, WithoutOutfitsNothingIsDrawnAndTheMissingOutfitsAreReported) {
    m_Outfits.Outfits.clear();
    // An engaged list beforehand shows that a refused draw resets it, so a caller cannot take the
    // names of an earlier draw for new ones.
    m_Names.emplace();
    EXPECT_FALSE(m_Outfits.GetRandomOutfit(m_Customizer, m_Names, m_Materials));
    EXPECT_FALSE(m_Names);
    EXPECT_FALSE(m_Materials);
    EXPECT_TRUE(m_World.GetLog().Contains(
        runtime::LogLevel::Error, "Tried to set random outfit but no outfits have been defined"));
}

TEST_F(OutfitsTest, AnOutfitWithFewerOptionsThanSlotsIsReported) {
    // Leaves three option entries for four apparel tables; the draw is refused as a whole instead
    // of filling the first three slots.
    m_Outfits.Outfits[0].OutfitOptions.pop_back();
    EXPECT_FALSE(m_Outfits.GetRandomOutfit(m_Customizer, m_Names, m_Materials));
    EXPECT_FALSE(m_Names);
    EXPECT_TRUE(m_World.GetLog().Contains(runtime::LogLevel::Error, "Outfit options not found"));
}

TEST_F(OutfitsTest, ADefaultChanceAboveOneAlwaysKeepsTheDefaultWithMaterialZero) {
    // Two items are on offer, so a single draw that ignored the chance would put "Tee" or "Vest"
    // here.
    Slot(0) = Options("UpperBody_Default", {"Tee", "Vest"}, 1.5f);
    for (int draw = 0; draw < 50; ++draw) {
        ASSERT_TRUE(Draw());
        EXPECT_EQ(m_Names->at(0), "UpperBody_Default");
        EXPECT_EQ(m_Materials->at(0), 0);
    }
    EXPECT_THAT(*m_Names, ElementsAre("UpperBody_Default", "LowerBody_Default", "Footwear_Default",
                                      "Headwear_Default"));
}

TEST_F(OutfitsTest, ADefaultChanceOfZeroAlwaysDrawsAnAllowedItemAndOneOfItsVariants) {
    // A chance of 0 rules the default out, so each draw has to come from the items both listed
    // here and found in the table.
    Slot(1) = Options("LowerBody_Default", {"Tee", "Vest", "Cape"}, 0.0f);
    std::set<std::string> drawn;
    // "Tee" has the variants 0 and 1 and "Vest" only 0, so materials are collected for "Tee" and
    // compared directly for "Vest". Over 100 draws both variants are expected to come up.
    std::set<int> teeMaterials;
    for (int draw = 0; draw < 100; ++draw) {
        ASSERT_TRUE(Draw());
        const std::string& name = m_Names->at(1);
        drawn.insert(name);
        if (name == "Tee") teeMaterials.insert(m_Materials->at(1));
        if (name == "Vest") {
            EXPECT_EQ(m_Materials->at(1), 0);
        }
    }
    EXPECT_THAT(drawn, ElementsAre("Tee", "Vest"));  // "Cape" is not in the table
    EXPECT_THAT(teeMaterials, ElementsAre(0, 1));
}

TEST_F(OutfitsTest, EmptyOptionsKeepTheDefaultWhateverTheChance) {
    // The chance of 0 asks for an item, but there is none to give; the slot falls back to its
    // default name rather than an empty one.
    Slot(2) = Options("Footwear_Default", {}, 0.0f);
    ASSERT_TRUE(Draw());
    EXPECT_EQ(m_Names->at(2), "Footwear_Default");
}

TEST_F(OutfitsTest, MatchMaterialsForcesTheIndexEvenBeyondTheItemsVariants) {
    Slot(3) = Options("Headwear_Default", {"Vest"}, 0.0f);
    // "Vest" has only variant 0, as the test of zero chance shows, yet the forced index 2 comes
    // out unchanged: it is neither clamped nor checked against the variants. The other three slots
    // keep 0.
    Slot(3).MatchMaterials = true;
    Slot(3).IndexToMatch = 2;
    ASSERT_TRUE(Draw());
    EXPECT_EQ(m_Names->at(3), "Vest");
    EXPECT_THAT(*m_Materials, ElementsAre(0, 0, 0, 2));
}

TEST_F(OutfitsTest, TheOutfitIsPickedUniformly) {
    // Taken by value, so renaming the top of the copy leaves the first outfit alone, and the two
    // can be told apart by slot 0.
    Outfit_Definition formal = m_Outfits.Outfits[0];
    formal.OutfitName = "Formal";
    formal.OutfitOptions[0].DefaultName = "Tee";
    m_Outfits.Outfits.push_back(formal);
    std::set<std::string> tops;
    // With an even pick, 40 draws miss one of the two outfits about twice in 10^12 runs. The set
    // is sorted, hence "Tee" first.
    for (int draw = 0; draw < 40; ++draw) {
        ASSERT_TRUE(Draw());
        tops.insert(m_Names->at(0));
    }
    EXPECT_THAT(tops, ElementsAre("Tee", "UpperBody_Default"));
}

TEST_F(OutfitsTest, GetRandomApparelDrawsOnlyMatchingItemsOfTheTable) {
    runtime::Random& random = m_World.GetRandom();
    // Stale values show that both outputs are overwritten even when there is no table to draw
    // from.
    std::string name = "stale";
    int material = 7;
    m_Outfits.GetRandomApparel(random, nullptr, {"Tee"}, name, material);
    EXPECT_EQ(name, "");
    EXPECT_EQ(material, 0);
    // The name is made stale again because the call before emptied it. "Cape" is asked for but not
    // in the table, which gives an empty name, just as a null table does.
    name = "stale";
    m_Outfits.GetRandomApparel(random, m_Customizer.ApparelTables[0].get(), {"Cape"}, name,
                               material);
    EXPECT_EQ(name, "");
    // A name listed twice is no error and still gives the one matching item.
    m_Outfits.GetRandomApparel(random, m_Customizer.ApparelTables[0].get(), {"Vest", "Vest"}, name,
                               material);
    EXPECT_EQ(name, "Vest");
    EXPECT_EQ(material, 0);
}

TEST_F(OutfitsTest, TheBaseOutfitsGiveNoLists) {
    const scrObj_Outfits base;
    // Engaged first, so the check below shows a reset. The base reports success without lists,
    // whereas the standard class returns false when it has no outfits; callers need to check the
    // lists as well as the result.
    m_Names.emplace();
    EXPECT_TRUE(base.GetRandomOutfit(m_Customizer, m_Names, m_Materials));
    EXPECT_FALSE(m_Names);
    EXPECT_FALSE(m_Materials);
}

TEST(OutfitsFieldsTest, OutfitsAreReadFromJson) {
    scrObj_Outfits_Standard outfits;
    const auto read = runtime::ReadJsonText(R"({"m_Name": "Outfits", "Outfits": [
        {"OutfitName": "Casual", "OutfitOptions": [
            {"DefaultName": "Tee", "Options": ["Vest"], "DefaultChance": 0.25,
             "MatchMaterials": true, "IndexToMatch": 2}]}]})",
                                            outfits, "outfits.json");
    ASSERT_TRUE(read) << read.message;
    ASSERT_EQ(outfits.Outfits.size(), 1u);
    EXPECT_EQ(outfits.Outfits[0].OutfitName, "Casual");
    const Outfit_Options& options = outfits.Outfits[0].OutfitOptions.at(0);
    EXPECT_EQ(options.DefaultName, "Tee");
    EXPECT_THAT(options.Options, ElementsAre("Vest"));
    // 0.25 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(options.DefaultChance, 0.25f);
    EXPECT_TRUE(options.MatchMaterials);
    EXPECT_EQ(options.IndexToMatch, 2);
}

}  // namespace
}  // namespace riposte::customizer::test
