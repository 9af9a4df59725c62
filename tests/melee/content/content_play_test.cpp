#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "melee/duel_fixture.h"
#include "melee/properties/get_skill_variables.h"
#include "melee/stance/attacks/attacks.h"
#include "melee/stance/attacks/states/attack_reaction.h"
#include "platform/framework/animation/gestures.h"
#include "platform/framework/variables/global_list_variables.h"
#include "platform/framework/variables/global_name_variables.h"
#include "platform/runtime/assets/content_folder.h"
#include "platform/runtime/audio/audio_clip.h"
#include "support/temporary_folder.h"

namespace riposte::melee::test {
namespace {

// Content of every melee asset type, as a game ships it: a sword whose combo tree (an asset of
// its own) chains "Slash" into "Slash 2", a parried reaction, a buckler arm whose wearer
// flinches and whose shield holds 6 points and staggers it when it breaks, and the clips they
// play, and global variables naming the skills. Keys, directions and modes are written by name;
// the files come in no helpful order.
const std::pair<const char*, const char*> DOCUMENTS[] = {
    {"0/moves.json", R"({"type": "GlobalNameVariables", "m_Name": "Moves", "m_Variables": [
        {"m_Name": "opener", "m_Value": {"type": "skill", "m_Value": "Slash"}}]})"},
    {"0/chain.json", R"({"type": "GlobalListVariables", "m_Name": "Chain", "m_TypeID": "skill",
        "m_Values": [{"type": "skill", "m_Value": "Slash"}, {"type": "skill", "m_Value": "Slash 2"}]})"},
    {"a/sword.json", R"({"type": "MeleeWeapon", "m_Name": "Loaded Sword", "m_Id": "sword",
        "m_ParriedReaction": "Recoil",
        "m_Combos": {"m_CombosFrom": "Asset", "m_CombosAsset": "Sword Combos"}})"},
    {"b/combos.json", R"({"type": "Combos", "m_Name": "Sword Combos", "m_Combos": {
        "m_Nodes": [{"m_Id": 0, "m_Parent": -1, "m_Children": [1],
                     "m_Value": {"m_Key": "A", "m_Mode": "Tap", "m_Skill": "Slash"}},
                    {"m_Id": 1, "m_Parent": 0, "m_Children": [],
                     "m_Value": {"m_Key": 0, "m_When": "InOrder", "m_Skill": "Slash 2"}}],
        "m_Roots": [0]}})"},
    {"c/slash.json", R"({"type": "Skill", "m_Name": "Slash", "m_Animation": "Swing",
        "m_Strike": {"m_Direction": "Forward", "m_UseStrikers": "All"},
        "m_Effects": {"m_HitPause": false,
                      "m_SoundUse": {"m_Property": {"type": "GetAudioClipInstance", "m_Clip": "Swish"}}},
        "m_Power": {"m_Property": {"type": "GetNumberConstant", "m_Value": 4}},
        "m_OnHit": {"m_List": [{"type": "RecordingInstruction", "m_Label": "Slash"}]}})"},
    {"c/slash_2.json", R"({"type": "Skill", "m_Name": "Slash 2", "m_Animation": "Swing 2",
        "m_Effects": {"m_HitPause": false},
        "m_Power": {"m_Property": {"type": "GetNumberConstant", "m_Value": 4}},
        "m_OnHit": {"m_List": [{"type": "RecordingInstruction", "m_Label": "Slash 2"}]}})"},
    {"d/flinch.json", R"({"type": "MeleeReaction", "m_Name": "Flinch", "m_Animation": "Hurt",
        "m_TransitionOut": 0.1})"},
    {"d/recoil.json", R"({"type": "ReactionAsset", "m_Name": "Recoil", "m_Animation": "Hurt"})"},
    {"e/buckler.json", R"({"type": "Shield", "m_Name": "Buckler",
        "m_Defense": {"m_Property": {"type": "GetNumberConstant", "m_Value": 6}},
        "m_Break": {"m_Reaction": "Stagger"}})"},
    {"d/stagger.json", R"({"type": "ReactionAsset", "m_Name": "Stagger", "m_Animation": "Reel"})"},
    {"e/arm.json", R"({"type": "MeleeWeapon", "m_Name": "Buckler Arm", "m_Id": "buckler",
        "m_Shield": "Buckler", "m_HitReaction": "Flinch"})"},
    {"f/swing.json", R"({"type": "AnimationClip", "m_Name": "Swing", "m_Length": 1.0})"},
    {"f/swing_2.json", R"({"type": "AnimationClip", "m_Name": "Swing 2", "m_Length": 1.0})"},
    {"f/hurt.json", R"({"type": "AnimationClip", "m_Name": "Hurt", "m_Length": 1.0})"},
    {"f/reel.json", R"({"type": "AnimationClip", "m_Name": "Reel", "m_Length": 1.0})"},
    {"f/swish.json", R"({"type": "AudioClip", "m_Name": "Swish", "m_Length": 0.2})"},
};

class ContentPlayTest : public DuelFixture {
protected:
    ContentPlayTest() {
        AddStriker(m_AttackerObject, "blade", {0.0f, 0.0f, 1.25f});
        AddBody(m_DefenderObject);
        for (const auto& [name, text] : DOCUMENTS) {
            std::filesystem::create_directories((m_Folder.Path() / name).parent_path());
            std::ofstream(m_Folder.Path() / name) << text;
        }
    }

    template <class T>
    std::shared_ptr<T> Loaded(const char* name) {
        std::shared_ptr<T> asset = m_World.Assets().Find<T>(name);
        EXPECT_NE(asset, nullptr) << name;
        return asset;
    }
    // Steps `frames` frames and tells whether `reaction` played on `stance` all along.
    bool ReactsFor(MeleeStance& stance, const std::shared_ptr<framework::ReactionAsset>& reaction,
                   int frames) {
        for (int i = 0; i < frames; ++i) {
            const AttackReaction& state = stance.GetAttacks().ReactionState();
            if (!state.IsActive() || state.CurrentReaction() != reaction) return false;
            Step();
        }
        return true;
    }

    testing::TemporaryFolder m_Folder;
};

// Loads every document, then plays each asset the way a fight uses it: the weapon's combo
// asset chains the two skills through their phases, each hit plays the loaded reaction for its
// whole length, a parry plays the weapon's parried reaction, a block drains the loaded shield
// and the break that empties it plays the shield's loaded response.
TEST_F(ContentPlayTest, LoadedAssetsPlayAsAssetsBuiltInCode) {
    const runtime::ContentReport report = runtime::LoadContentFolder(
        m_Folder.Path(), m_World.Assets(), m_World.Types(), {.strict = true});
    for (const runtime::Diagnostic& diagnostic : report.diagnostics)
        ADD_FAILURE() << diagnostic.ToString();
    const auto sword = Loaded<MeleeWeapon>("Loaded Sword");
    const auto slash = Loaded<Skill>("Slash");
    const auto slash2 = Loaded<Skill>("Slash 2");
    const auto flinch = Loaded<framework::ReactionAsset>("Flinch");
    const auto recoil = Loaded<framework::ReactionAsset>("Recoil");
    ASSERT_FALSE(report.HasErrors());
    EXPECT_EQ(slash->Effects().GetSoundUse(framework::ScriptArgs{}),
              Loaded<runtime::AudioClip>("Swish"));
    // The global variables hold the loaded skills, as skill getters read them.
    GetSkillGlobalName opener;
    opener.m_Variable.SetAsset(Loaded<framework::GlobalNameVariables>("Moves"));
    opener.m_Variable.SetName("opener");
    EXPECT_EQ(opener.Get(framework::ScriptArgs{}), slash);
    GetSkillGlobalList second;
    second.m_Variable.SetAsset(Loaded<framework::GlobalListVariables>("Chain"));
    second.m_Variable.SetIndex(1);
    EXPECT_EQ(second.Get(framework::ScriptArgs{}), slash2);
    (void)m_Attacker.GetCombat().Unequip(*m_Weapon);
    (void)m_Attacker.GetCombat().Equip(sword);
    (void)m_Defender.GetCombat().Equip(Loaded<MeleeWeapon>("Buckler Arm"));

    // The chain, phase by phase. Each strike lands on its first frame and the flinch it plays
    // still runs when the recovery begins, 0.3 s later.
    StartSlash();
    for (const std::shared_ptr<Skill>& skill : {slash, slash2}) {
        ASSERT_EQ(m_AttackerStance.GetAttacks().ComboSkill(), skill) << skill->Name();
        ASSERT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::Anticipation);
        StepUntil(MeleePhase::Strike);
        m_AttackerStance.InputExecute(MeleeKey::A);
        StepUntil(MeleePhase::Recovery);
        EXPECT_TRUE(ReactsFor(m_DefenderStance, flinch, 1)) << skill->Name();
        StepUntil(skill == slash ? MeleePhase::Anticipation : MeleePhase::None);
    }
    const std::vector<std::string> hits = {"Slash", "Slash done", "Slash 2", "Slash 2 done"};
    EXPECT_EQ(m_AttackerJournal.Labels(), hits);
    Step(64);

    // A guard raised just before the strike parries it: the attacker recoils.
    StartSlash();
    Step(10);
    ASSERT_TRUE(m_Defender.GetCombat().GetGuard().Raise());
    Step(10);
    EXPECT_TRUE(ReactsFor(m_AttackerStance, recoil, 32));  // half of its second
    Step(64);

    // A guard raised long before blocks: the strike's power of 4 drains the buckler's 6 points.
    StartSlash();
    StepUntil(MeleePhase::Strike);
    Step();
    EXPECT_FLOAT_EQ(m_Defender.GetCombat().GetGuard().Defense(), 2.0f);
    EXPECT_EQ(m_AttackerJournal.Labels(), hits);  // no hit landed
    Step(64);

    // The next strike's 4 points break the guard of 2: the defender reels on its gesture layer.
    const runtime::AnimationClip& reel = *Loaded<runtime::AnimationClip>("Reel");
    ASSERT_FALSE(m_Defender.GetGestures().IsPlaying(reel));
    StartSlash();
    StepUntil(MeleePhase::Strike);
    Step();
    EXPECT_FALSE(m_Defender.GetCombat().GetGuard().IsRaised());
    Step(30);  // half of its second
    EXPECT_TRUE(m_Defender.GetGestures().IsPlaying(reel));
}

}  // namespace
}  // namespace riposte::melee::test
