/*
 * Checks random outfits, full randomization and the applying of a record, both at once and spread
 * over frames when LoadAsync is set. The fixture's outfit is certain to be drawn, so the apparel
 * names in the stored record show how far an operation has come, and m_Loaded counts the applies
 * that finished. Starting a randomization or an apply stops the one still running and keeps what
 * it has already written.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "customizer/randomizer/randomizer_fixture.h"
#include "customizer/randomizer/scr_obj_outfits_standard.h"
#include "platform/runtime/core/log.h"

namespace riposte::customizer::test {
namespace {

using ::testing::ElementsAre;

// The randomizer's character with an outfit that always dresses it in "Tee" (variant 1) and
// "Vest" by turns.
class RandomizeOperationsTest : public RandomizerFixture {
protected:
    RandomizeOperationsTest() {
        Outfit_Definition& outfit = m_Outfits->Outfits.emplace_back();
        for (const char* item : {"Tee", "Vest", "Tee", "Vest"}) {
            Outfit_Options& options = outfit.OutfitOptions.emplace_back();
            options.DefaultName = item;
            // A chance of 1.0 makes the draw certain, so tests can expect exact names.
            options.DefaultChance = 1.0f;
        }
        // Only slot 0 asks for a matched material. Slot 2 also wears Tee but keeps 0, giving 1, 0,
        // 0, 0.
        outfit.OutfitOptions[0].MatchMaterials = true;
        outfit.OutfitOptions[0].IndexToMatch = 1;
        m_Customizer.Outfits = m_Outfits;
        m_Customizer.onCharacterLoaded.Subscribe(this,
                                                 [this](CharacterCustomization&) { ++m_Loaded; });
        Start();
    }

    // Stored() is reached only once a record exists; before that the list is empty.
    std::vector<std::string> ApparelNames() const {
        return m_Customizer.StoredCharacterData ? Stored().ApparelNames
                                                : std::vector<std::string>{};
    }
    // A record of one apparel slot and a float property the randomizer never writes.
    static Tailor_CharacterData VestRecord() {
        Tailor_CharacterData record;
        record.ApparelNames = {"Vest"};
        record.ApparelMaterials = {0};
        Tailor_Property hover = Property("_HoverSamplePoint");
        // Finding 9 on the body later means that the apply reached its float properties, while 0
        // means it was stopped earlier.
        hover.floatValue = 9.0f;
        record.FloatProperties = {hover};
        return record;
    }

    std::shared_ptr<scrObj_Outfits_Standard> m_Outfits =
        std::make_shared<scrObj_Outfits_Standard>();
    int m_Loaded = 0;
};

TEST_F(RandomizeOperationsTest, WithoutTheirAssetsTheRandomOperationsDoNothing) {
    // Outfits are still set here, yet the combined call must not dress the character without a
    // randomizer.
    m_Customizer.Randomizer = nullptr;
    m_Customizer.randomizeAll();
    m_Customizer.randomizeCharacterAndOutfit();
    EXPECT_FALSE(m_Customizer.StoredCharacterData);

    m_Customizer.Randomizer = m_Randomizer;
    // Now the second half is missing. The combined call has to notice this before it randomizes,
    // or a record would already exist.
    m_Customizer.Outfits = nullptr;
    m_Customizer.setRandomOutfit();
    m_Customizer.randomizeCharacterAndOutfit();
    EXPECT_FALSE(m_Customizer.StoredCharacterData);
    EXPECT_TRUE(m_World.GetLog().Entries().empty());
}

TEST_F(RandomizeOperationsTest, ARandomOutfitDressesEverySlotAtOnce) {
    m_Customizer.setRandomOutfit();
    EXPECT_THAT(ApparelNames(), ElementsAre("Tee", "Vest", "Tee", "Vest"));
    EXPECT_THAT(Stored().ApparelMaterials, ElementsAre(1, 0, 0, 0));
}

TEST_F(RandomizeOperationsTest, SpreadARandomOutfitTakesAFramePerSlot) {
    m_Customizer.LoadAsync = true;
    m_Customizer.setRandomOutfit();
    // The first slot is dressed within the call itself, so four slots need only three steps.
    EXPECT_THAT(ApparelNames(), ElementsAre("Tee"));
    Step();
    EXPECT_THAT(ApparelNames(), ElementsAre("Tee", "Vest"));
    Step();
    Step();
    EXPECT_THAT(ApparelNames(), ElementsAre("Tee", "Vest", "Tee", "Vest"));
}

TEST_F(RandomizeOperationsTest, AnOutfitThatCannotBeDrawnLeavesTheRunningApplyAlone) {
    m_Customizer.LoadAsync = true;
    m_Customizer.ApplyCharacterVars(VestRecord());
    // With no outfit to draw, the call must give up before it stops the running apply, which then
    // finishes with one load event.
    m_Outfits->Outfits.clear();
    m_Customizer.setRandomOutfit();
    for (int frame = 0; frame < 10; ++frame)
        Step();
    EXPECT_EQ(m_Loaded, 1);
    EXPECT_EQ(MaterialOf(m_Body).GetFloat("_HoverSamplePoint"), 9.0f);
}

TEST_F(RandomizeOperationsTest, ARandomizationStopsTheRunningApplyWhereItIs) {
    m_Customizer.Presets = nullptr;
    m_Customizer.LoadAsync = true;
    m_Customizer.ApplyCharacterVars(VestRecord());
    // After one frame the apply has begun but has not reached its float properties.
    Step();
    m_Customizer.randomizeAll();
    // Twenty frames are ample for either operation, so an apply that was only delayed would still
    // show up as a load or as 9 on the body.
    for (int frame = 0; frame < 20; ++frame)
        Step();
    EXPECT_EQ(m_Loaded, 0);
    EXPECT_EQ(MaterialOf(m_Body).GetFloat("_HoverSamplePoint"), 0.0f);
    EXPECT_EQ(ApparelNames().back(), "Headwear_Default");
}

TEST_F(RandomizeOperationsTest, AnApplyStopsTheRunningRandomizationWhereItIs) {
    m_Customizer.Presets = nullptr;
    m_Customizer.LoadAsync = true;
    m_Customizer.randomizeAll();
    Step();
    m_Customizer.ApplyCharacterVars(VestRecord());
    for (int frame = 0; frame < 20; ++frame)
        Step();
    EXPECT_EQ(m_Loaded, 1);
    // The randomization never reached its apparel; the apply padded the slots it did not name.
    EXPECT_THAT(ApparelNames(), ElementsAre("Vest", "", "", ""));
}

TEST_F(RandomizeOperationsTest, RandomizingCharacterAndOutfitRandomizesThenDresses) {
    // The outfit comes second and overwrites the randomized apparel, while the randomized
    // blendshapes and colours remain.
    m_Customizer.randomizeCharacterAndOutfit();
    EXPECT_THAT(ApparelNames(), ElementsAre("Tee", "Vest", "Tee", "Vest"));
    EXPECT_NE(Find(Stored().Blendshapes, "mod_chin_size"), nullptr);
    EXPECT_NE(Find(Stored().ColorProperties, "_Skin_Tint"), nullptr);
}

TEST_F(RandomizeOperationsTest, SpreadTheOutfitFollowsTheRandomizationFrameByFrame) {
    m_Customizer.Presets = nullptr;
    m_Customizer.LoadAsync = true;
    m_Customizer.randomizeCharacterAndOutfit();
    for (int frame = 0; frame < 10; ++frame)
        Step();
    // The randomization's last slot, then at once the outfit's first.
    EXPECT_THAT(ApparelNames(),
                ElementsAre("Tee", "LowerBody_Default", "Footwear_Default", "Headwear_Default"));
    // Slot 0 was dressed in the tenth frame, so three steps cover the other three slots.
    for (int frame = 0; frame < 3; ++frame)
        Step();
    EXPECT_THAT(ApparelNames(), ElementsAre("Tee", "Vest", "Tee", "Vest"));
}

}  // namespace
}  // namespace riposte::customizer::test
