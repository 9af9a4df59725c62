/*
 * Checks how a character record is applied, either within the call or, with LoadAsync, spread over
 * frames. The fixture supplies hair and apparel tables, a texture resource and a recording body,
 * then reads progress back from the places each step writes: the body's calls, the stored record
 * and the materials. The loaded event notes the frame number, so tests can tell when an apply
 * ended and whether it ended at all. Start has already run frame 1, so the nth later step is frame
 * n + 1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "customizer/character_fixture.h"
#include "customizer/core/character_customization.h"
#include "platform/runtime/core/log.h"

namespace riposte::customizer::test {
namespace {

using ::testing::ElementsAre;

// Start comes last in the constructor, after the tables, the resource, the subscription and the
// recording body are in place.
class ApplyTest : public CharacterFixture {
protected:
    ApplyTest() {
        auto hair = std::make_shared<scrObj_Hair>();
        hair->Hairstyles = {Hairstyle{"Bald", nullptr, nullptr, false},
                            Hairstyle{"Bun", nullptr, nullptr, false}};
        auto apparel = std::make_shared<scrObj_Apparel>();
        apparel->Items.resize(2);
        apparel->Items[0].Name = "Shirt";
        apparel->Items[1].Name = "Coat";
        // Two hair slots share one table and apparel has a single slot; the padding and
        // missing-table tests depend on these counts.
        m_Customizer.HairTables = {hair, hair};
        m_Customizer.ApparelTables = {apparel};
        m_World.Resources().Add("T_Skin_Head_02", m_SkinMap);
        m_Customizer.onCharacterLoaded.Subscribe(this, [this](CharacterCustomization& script) {
            EXPECT_EQ(&script, &m_Customizer);
            m_Loaded.push_back(m_World.GetTime().FrameCount());
        });
        Start();
    }

    // A record touching every kind of entry once.
    Tailor_CharacterData FullRecord() const {
        // Hair slot 0 is left empty on purpose: it changes nothing but still takes a frame in a
        // spread apply. Material 3 is stored as given, though "Coat" has no materials.
        Tailor_CharacterData record;
        record.CharacterName = "Hero";
        record.Blendshapes = {Blendshape("BodyCustomization_Height", 0.5f)};
        record.HairNames = {"", "Bun"};
        record.ApparelNames = {"Coat"};
        record.ApparelMaterials = {3};
        Tailor_Property map = Property("_Color_Map", 0, "Head");
        map.stringValue = "T_Skin_Head_02";
        record.TextureProperties = {map};
        Tailor_Property freckles = Property("_Freckles_Strength", 0, "Head");
        freckles.floatValue = 0.75f;
        record.FloatProperties = {freckles};
        Tailor_Property tint = Property("_Skin_Tint", 0, "Body");
        tint.colorValue = runtime::Color::BLUE;
        record.ColorProperties = {tint};
        return record;
    }

    // What has been applied so far, one letter per step: body key, hair, apparel, texture,
    // float, colour.
    std::string Applied() {
        // The letters are always added in this order, whatever happened first, so a single result
        // shows what is done but not in which order. Order shows only by calling this at several
        // moments.
        std::string applied;
        if (!m_Rig.calls.empty()) applied += 'B';
        const auto& stored = m_Customizer.StoredCharacterData;
        if (stored && stored->HairNames.size() > 1 && stored->HairNames[1] == "Bun") applied += 'H';
        if (stored && !stored->ApparelNames.empty() && stored->ApparelNames[0] == "Coat")
            applied += 'A';
        if (MaterialOf(m_Head).GetTexture("_Color_Map") == m_SkinMap) applied += 'T';
        // Exact comparison works because 0.75 has an exact binary form and is stored unchanged.
        if (MaterialOf(m_Head).GetFloat("_Freckles_Strength") == 0.75f) applied += 'F';
        if (MaterialOf(m_Body).GetColor("_Skin_Tint") == runtime::Color::BLUE) applied += 'C';
        return applied;
    }

    RecordingBody& m_Rig =
        m_World.CreateObject("Rig", &m_Character.GetTransform()).AddComponent<RecordingBody>();
    std::shared_ptr<runtime::Texture> m_SkinMap =
        std::make_shared<runtime::Texture>("T_Skin_Head_02");
    std::vector<std::int64_t> m_Loaded;
};

TEST_F(ApplyTest, AnImmediateApplyDoesEverythingWithinTheCallBlendshapesFirst) {
    m_Customizer.StoredCharacterData.emplace();
    std::string appliedBeforeTheBody = "not called";
    // onCall runs before the call is recorded, so an empty string here means that no other step
    // came before the body. The initial text would remain if the hook never ran.
    m_Rig.onCall = [&] { appliedBeforeTheBody = Applied(); };

    m_Customizer.ApplyCharacterVars(FullRecord());

    EXPECT_EQ(appliedBeforeTheBody, "");
    EXPECT_EQ(Applied(), "BHATFC");
    // Still frame 1, the one Start ran: the event fired without another step.
    EXPECT_THAT(m_Loaded, ElementsAre(1));
    EXPECT_THAT(m_Customizer.StoredCharacterData->ApparelMaterials, ElementsAre(3));
}

TEST_F(ApplyTest, ASpreadApplyTakesOneStepPerFrameInItsOrder) {
    m_Customizer.LoadAsync = true;
    m_Customizer.StoredCharacterData.emplace();
    // The record is a temporary that is gone after this statement, so the later frames cannot
    // depend on the caller's object.
    m_Customizer.ApplyCharacterVars(FullRecord());

    // Four material slots (Skin, Nails, Face, Eye) wait first.
    std::vector<std::string> frames;
    for (int frame = 0; frame < 12; ++frame) {
        // Sampled before the step, so entry n shows the state after n steps. The second "B" is the
        // frame spent on the empty hair slot 0.
        frames.push_back(Applied());
        Step();
    }
    EXPECT_THAT(frames, ElementsAre("", "", "", "", "B", "B", "BH", "BHA", "BHAT", "BHATF",
                                    "BHATFC", "BHATFC"));
    // The colour is applied on step 10 and followed by a wait, so the event comes on step 11,
    // which is frame 12.
    EXPECT_THAT(m_Loaded, ElementsAre(12));
}

TEST_F(ApplyTest, ElevenBlendshapesWaitAfterEntriesZeroFiveAndTen) {
    m_Customizer.LoadAsync = true;
    Tailor_CharacterData record;
    for (int i = 0; i < 11; ++i)
        record.Blendshapes.push_back(Blendshape("BodyCustomization_K" + std::to_string(i), 1.0f));
    m_Customizer.StoredCharacterData = record;
    // Passes the stored record itself, not the local one, so the slots padded into it are applied
    // too and add their frames.
    m_Customizer.ApplyCharacterVars(*m_Customizer.StoredCharacterData);

    std::vector<std::size_t> applied;
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        applied.push_back(m_Rig.calls.size());
    }
    // Four slot frames, then entries 0 | 1-5 | 6-10, then the stored record's two padded hair
    // slots and one apparel slot, a frame each.
    EXPECT_THAT(applied, ElementsAre(0, 0, 0, 1, 6, 11, 11, 11, 11, 11));
    // Step 6 applies the last blendshapes, steps 7 to 9 handle the three slots, and the event
    // comes on step 10, frame 11.
    EXPECT_THAT(m_Loaded, ElementsAre(11));
}

TEST_F(ApplyTest, ANewApplyStopsTheRunningOne) {
    m_Customizer.LoadAsync = true;
    Tailor_CharacterData first;
    for (int i = 0; i < 11; ++i)
        first.Blendshapes.push_back(Blendshape("BodyCustomization_First", 1.0f));
    Tailor_CharacterData second;
    second.Blendshapes = {Blendshape("BodyCustomization_Second", 1.0f)};
    m_Customizer.ApplyCharacterVars(first);
    for (int frame = 0; frame < 5; ++frame)
        Step();
    // Step 4 applies entry 0 and step 5 entries 1 to 5, so the first apply is stopped with five
    // entries left.
    ASSERT_EQ(m_Rig.calls.size(), 6u);

    m_Customizer.ApplyCharacterVars(second);
    for (int frame = 0; frame < 20; ++frame)
        Step();

    // One more call and one event in total: the stopped apply neither continues nor reports itself
    // as loaded.
    ASSERT_EQ(m_Rig.calls.size(), 7u);
    EXPECT_EQ(m_Rig.calls.back().first, "BodyCustomization_Second");
    EXPECT_EQ(m_Loaded.size(), 1u);
}

TEST_F(ApplyTest, DestroyingTheCharacterStopsItsApply) {
    m_Customizer.LoadAsync = true;
    m_Customizer.ApplyCharacterVars(FullRecord());
    Step();
    // The apply is still waiting on the material slots here. Afterwards only m_Loaded is checked,
    // since it belongs to the test and not to the destroyed character.
    m_World.Destroy(m_Character);
    for (int frame = 0; frame < 20; ++frame)
        Step();
    EXPECT_TRUE(m_Loaded.empty());
}

TEST_F(ApplyTest, ApplyingPadsTheStoredRecordsSlotsAndKeepsLongerLists) {
    m_Customizer.StoredCharacterData.emplace();
    m_Customizer.StoredCharacterData->ApparelNames = {"Shirt", "Extra"};
    Tailor_CharacterData other;
    m_Customizer.ApplyCharacterVars(other);

    const Tailor_CharacterData& stored = *m_Customizer.StoredCharacterData;
    EXPECT_THAT(stored.HairNames, ElementsAre("", ""));
    EXPECT_THAT(stored.ApparelNames, ElementsAre("Shirt", "Extra"));
    // Padded to the number of apparel tables, one, and not to the two names kept above.
    EXPECT_THAT(stored.ApparelMaterials, ElementsAre(0));
    // Only the stored record is padded; the one passed in stays as it was.
    EXPECT_TRUE(other.HairNames.empty());
}

TEST_F(ApplyTest, UnknownOrEmptyNamesLeaveASlotAsItWas) {
    m_Customizer.setHairByName("Bun", 0);
    m_Customizer.setApparelByName("Coat", 0, 1);
    Tailor_CharacterData record;
    // One case per slot: an empty name, a name the table lacks, and a known name in a slot with no
    // table. The apparel names repeat the last two cases.
    record.HairNames = {"", "Mohawk", "Bun"};
    record.ApparelNames = {"Cape", "Coat"};
    m_Customizer.ApplyCharacterVars(record);

    const Tailor_CharacterData& stored = *m_Customizer.StoredCharacterData;
    EXPECT_THAT(stored.HairNames, ElementsAre("Bun", ""));
    EXPECT_THAT(stored.ApparelNames, ElementsAre("Coat"));
    // The material chosen earlier survives together with its item, as "Cape" is not found.
    EXPECT_THAT(stored.ApparelMaterials, ElementsAre(1));
    EXPECT_TRUE(m_World.GetLog().Entries().empty());  // by-name skips slots without a table
}

TEST_F(ApplyTest, ChoosingFromASlotWithoutATableIsReported) {
    // The last argument is the slot: the tables fill slots 0 and 1, so 2 has none. For apparel the
    // slot is the middle argument, here −1.
    m_Customizer.setHair(0, 2);
    m_Customizer.setApparel(0, -1, 0);
    m_Customizer.setHair(5, 0);  // beyond the table's hairstyles: nothing, silently
    EXPECT_TRUE(m_World.GetLog().Contains(runtime::LogLevel::Error,
                                          "Tried to set hair from non-existing hair table"));
    EXPECT_TRUE(m_World.GetLog().Contains(runtime::LogLevel::Error,
                                          "Tried to set apparel from non-existing apparel table"));
    EXPECT_EQ(m_World.GetLog().Entries().size(), 2u);
    // None of the three calls creates a stored record, unlike a successful choice by name.
    EXPECT_FALSE(m_Customizer.StoredCharacterData);
}

}  // namespace
}  // namespace riposte::customizer::test
