/*
 * Checks how a character's combat creates stances on request, enables and disables them with the
 * character and updates them once a frame. A recording stance writes its hooks with the frame
 * number, but just while a journal is attached, so tests that compare entries request the stance
 * first, attach the journal and then step the World. Because Combat enables a new stance during
 * that request, its first enable goes unrecorded.
 */
#include "platform/framework/characters/character_stance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/core/errors.h"
#include "support/character_fixture.h"
#include "support/recording_component.h"

namespace riposte::framework {
namespace {

// Writes "<Id>.<hook>@<frame>" to the journal a test points it at.
class RecordingStance : public CharacterStance {
public:
    static constexpr int ID = 42;
    int Id() const override { return ID; }

    void OnEnable(CharacterHost& character) override {
        CharacterStance::OnEnable(character);
        // This must come before Record, which writes nothing while the stance has no character. A
        // stance that a test builds directly has none until this line.
        SetCharacter(&character);
        Record("OnEnable");
    }
    void OnDisable(CharacterHost& character) override {
        CharacterStance::OnDisable(character);
        Record("OnDisable");
    }
    void OnUpdate() override { Record("OnUpdate"); }

    // Not owned: the vector has to outlive the recording, or the pointer must be reset first.
    std::vector<std::string>* journal = nullptr;

private:
    void Record(const char* hook) {
        if (journal == nullptr || Character() == nullptr) return;
        const auto frame = Character()->GetWorld().GetTime().FrameCount();
        journal->push_back("stance." + std::string(hook) + "@" + std::to_string(frame));
    }
};

// Another stance type claiming the same identifier.
class ClashingStance final : public CharacterStance {
public:
    static constexpr int ID = RecordingStance::ID;
    int Id() const override { return ID; }
};

class CharacterStanceTest : public testing::CharacterFixture {
protected:
    // The stance records until its character goes, and the World outlives m_Journal: destroy
    // the character first.
    ~CharacterStanceTest() override { m_World.Destroy(m_Object); }

    Combat& m_Combat = m_Character.GetCombat();
    std::vector<std::string> m_Journal;
};

TEST_F(CharacterStanceTest, EnableAndDisableMarkTheStance) {
    RecordingStance stance;
    EXPECT_FALSE(stance.IsEnabled());
    EXPECT_EQ(stance.Character(), nullptr);

    stance.OnEnable(m_Character);
    EXPECT_TRUE(stance.IsEnabled());
    stance.OnDisable(m_Character);
    EXPECT_FALSE(stance.IsEnabled());
}

TEST_F(CharacterStanceTest, CharacterReadsNoneOnceDestroyed) {
    RecordingStance stance;
    stance.SetCharacter(&m_Character);
    EXPECT_EQ(stance.Character(), &m_Character);

    m_World.Destroy(m_Object);
    EXPECT_EQ(stance.Character(), nullptr);
}

TEST_F(CharacterStanceTest, AStanceIsCreatedOnceOnTheFirstRequestAndEnabled) {
    // FindStance only looks and returns null for a stance that was never requested, whereas
    // GetStance creates it.
    EXPECT_EQ(m_Combat.FindStance(RecordingStance::ID), nullptr);
    RecordingStance& stance = m_Combat.GetStance<RecordingStance>();
    EXPECT_EQ(&m_Combat.GetStance<RecordingStance>(), &stance);
    EXPECT_EQ(m_Combat.FindStance(RecordingStance::ID), &stance);
    EXPECT_TRUE(stance.IsEnabled());
    EXPECT_EQ(stance.Character(), &m_Character);
    // The id already belongs to a stance of another type, so it cannot be returned as the
    // requested one and the call throws.
    EXPECT_THROW((void)m_Combat.GetStance<ClashingStance>(), runtime::ArgumentError);
}

TEST_F(CharacterStanceTest, StancesUpdateOncePerFrameInTheCharactersLateUpdate) {
    m_Combat.GetStance<RecordingStance>().journal = &m_Journal;
    runtime::SceneObject& other = m_World.CreateObject("other");
    other.AddComponent<testing::RecordingComponent>(m_Journal, "other");
    // Drops whatever the other component journaled while it was being added.
    m_Journal.clear();

    Step(2);
    // The component writes to m_Journal, a fixture member that goes before the World does, so the
    // object is destroyed while the vector still exists. Entries from its destruction are removed
    // by the filter below.
    m_World.Destroy(other);
    // Keeps the update entries of both sources. "Update@" also matches fixed updates, which the
    // second condition takes out.
    std::erase_if(m_Journal, [](const std::string& entry) {
        return entry.find("Update@") == std::string::npos ||
               entry.find("Fixed") != std::string::npos;
    });
    // The stance comes after the other object's Update and before its LateUpdate. That places it
    // in the late update of the character, which was created before the other object.
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"other.Update@1", "stance.OnUpdate@1",
                                                   "other.LateUpdate@1", "other.Update@2",
                                                   "stance.OnUpdate@2", "other.LateUpdate@2"}));
}

TEST_F(CharacterStanceTest, StancesAreDisabledAndEnabledWithTheCharacter) {
    RecordingStance& stance = m_Combat.GetStance<RecordingStance>();
    stance.journal = &m_Journal;

    Step();
    m_Character.SetEnabled(false);
    EXPECT_FALSE(stance.IsEnabled());
    Step();  // no update while disabled
    m_Object.SetActive(false);
    m_Character.SetEnabled(true);  // the object is inactive: still disabled
    EXPECT_FALSE(stance.IsEnabled());
    m_Object.SetActive(true);
    EXPECT_TRUE(stance.IsEnabled());
    // The enable carries frame 2 because the step taken while disabled still advanced the frame
    // counter. Deactivating the object while the character was already disabled adds no second
    // OnDisable.
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"stance.OnUpdate@1", "stance.OnDisable@1",
                                                   "stance.OnEnable@2"}));
}

TEST_F(CharacterStanceTest, AStanceRequestedWhileTheCharacterIsDisabledWaitsForItsEnable) {
    m_Character.SetEnabled(false);
    RecordingStance& stance = m_Combat.GetStance<RecordingStance>();
    // The stance is created at once, but its enable is held back until the character's own.
    EXPECT_FALSE(stance.IsEnabled());
    m_Character.SetEnabled(true);
    EXPECT_TRUE(stance.IsEnabled());
}

}  // namespace
}  // namespace riposte::framework
