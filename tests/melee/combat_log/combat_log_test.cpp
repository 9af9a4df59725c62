/*
 * Checks what a combat log records while two characters fight: the text lines, the event fields
 * and the JSON form. The fixture arms both sides and owns the log; tests press keys or drive the
 * guard, step the world by frames of 1/64 s, then compare the recorded lines with expected ones.
 * Order matters as much as content, since a strike has to appear before the reactions it causes.
 * Two tables add cases for strike outcomes and for presses that start nothing, each run on a fresh
 * fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "melee/combat_log/combat_log.h"
#include "melee/duel_fixture.h"
#include "melee/shield/shield.h"
#include "platform/framework/scripting/script_condition.h"
#include "platform/framework/scripting/script_instruction.h"
#include "platform/framework/values/constant_getters.h"

namespace riposte::melee::test {
namespace {

// A condition that never passes.
class Never final : public framework::ScriptCondition {
public:
    bool Check(const framework::ScriptArgs& /*args*/) const override { return false; }
};

// Force-cancels the attack of the run's self.
class CancelSelf final : public framework::ScriptInstruction {
public:
    // Cancels before it returns and hands back a completed task, so the cancel happens inside the
    // strike that ran the instruction. Self must have a CharacterHost whose combat has a
    // MeleeStance, since nothing here checks for a missing one.
    runtime::Task<> Run(framework::ScriptArgs args) const override {
        args.Self()
            ->GetComponent<framework::CharacterHost>()
            ->GetCombat()
            .GetStance<MeleeStance>()
            .ForceCancel();
        return runtime::Task<>::Completed();
    }
    std::string GetTitle() const override { return "Cancel Self"; }
};

framework::ValueGetter<double> Number(double value) {
    return framework::GetNumberConstant::Create(value);
}

// A duel recorded by a combat log: the attacker's sword chains "Slash", "Slash 2" and
// "Slash 3" on A (each striking with power 4, without hit pause; the blade reaches into the
// defender's body from each skill's first strike update) and holds "Heavy" on a charge of B
// (timeout 0.5 s). A parried attacker plays "Recoil". The defender carries the default
// "Buckler" shield (10 points, parry window 0.25 s) and plays "Flinch" when hit.
class CombatLogTest : public DuelFixture {
public:
    // What the tables of cases set up and press with.
    using DuelFixture::m_AttackerStance;
    using DuelFixture::m_ChildId;
    using DuelFixture::m_Defender;
    using DuelFixture::m_DefenderStance;
    using DuelFixture::m_Slash;
    using DuelFixture::m_Weapon;
    using DuelFixture::StartSlash;
    using DuelFixture::Step;
    using DuelFixture::StepUntil;
    framework::Guard& DefenderGuard() { return m_Defender.GetCombat().GetGuard(); }

protected:
    // The order of adding fixes the ids that the expected lines name: the grandchild becomes combo
    // 2 and the charge combo 3, after the root 0 and its child 1 from the base fixture.
    CombatLogTest() {
        // The z offset of 1.25 comes back as the hit point (0.00, 0.00, 1.25) in the strike lines
        // and in the JSON test.
        AddStriker(m_AttackerObject, "blade", {0.0f, 0.0f, 1.25f});
        AddBody(m_DefenderObject);
        ComboTree& tree = m_Weapon->Combos().CombosEmbed();
        m_GrandchildId = tree.AddChild(m_ChildId, TapItem(m_Slash3));
        ComboItem charge = TapItem(m_Heavy);
        charge.SetKey(MeleeKey::B);
        charge.SetMode(MeleeMode::Charge);
        charge.SetTimeout(Number(0.5));
        // The item is moved into the tree, so its key, mode and timeout have to be set before
        // this. The skill is held by shared pointer, which is why the loop below can still change
        // m_Heavy afterwards.
        m_ChargeId = tree.AddRoot(std::move(charge));
        for (const std::shared_ptr<Skill>& skill : {m_Slash, m_Slash2, m_Slash3, m_Heavy}) {
            // The expected lines hold exact press times such as t1.031, which is frame 66, and
            // these count on hits that do not pause the attack.
            skill->Effects().SetHitPause(false);
            skill->SetPower(Number(4.0));
        }
        m_Recoil->SetName("Recoil");
        m_Flinch->SetName("Flinch");
        // The recoil belongs to the attacker's own weapon, while the flinch comes from what the
        // defender has equipped. A parry therefore plays a reaction on the attacker and a plain
        // hit plays one on the defender.
        m_Weapon->SetParriedReaction(m_Recoil);
        m_Shield->SetName("Buckler");
        auto buckler = std::make_shared<MeleeWeapon>();
        buckler->SetId("buckler");
        buckler->SetShield(m_Shield);
        buckler->SetHitReaction(m_Flinch);
        (void)m_Defender.GetCombat().Equip(buckler);
    }

    // Each recorded event's line without its frame and time, from event `from` on.
    std::vector<std::string> Lines(std::size_t from = 0) const {
        // Cuts each line after its second space, which drops the first two words, the frame and
        // the time. Tests pass an earlier event count as `from` to look only at what was recorded
        // since.
        std::vector<std::string> lines;
        const auto events = m_Log.Events();
        for (std::size_t i = from; i < events.size(); ++i) {
            const std::string line = m_Log.FormatLine(events[i]);
            lines.push_back(line.substr(line.find(' ', line.find(' ') + 1) + 1));
        }
        return lines;
    }
    // The recorded events of `kind`.
    std::vector<CombatEvent> Of(CombatEventKind kind) const {
        // Returns copies, so the events found stay usable after the log records more or is
        // cleared.
        std::vector<CombatEvent> found;
        for (const CombatEvent& event : m_Log.Events())
            if (event.kind == kind) found.push_back(event);
        return found;
    }
    // Steps until the attacker's next strike has been resolved.
    void StepUntilStrike() {
        // Gives up after 128 frames, which is 2 s. The search covers the whole log, so with a
        // strike already recorded it returns without stepping; call it while the log holds none.
        for (int i = 0; i < 128 && Of(CombatEventKind::Strike).empty(); ++i)
            Step();
        ASSERT_FALSE(Of(CombatEventKind::Strike).empty());
    }

    std::shared_ptr<Skill> m_Slash3 = MakeSkill("Slash 3");
    std::shared_ptr<Skill> m_Heavy = MakeSkill("Heavy");
    std::shared_ptr<Shield> m_Shield = std::make_shared<Shield>();
    std::shared_ptr<framework::ReactionAsset> m_Recoil = MakeReaction();
    std::shared_ptr<framework::ReactionAsset> m_Flinch = MakeReaction();
    int m_GrandchildId = -1;
    int m_ChargeId = -1;
    // Built before the constructor body runs, yet the equipping done there leaves no event, so
    // tests can read lines from index 0. As the last member it is also destroyed first, while the
    // world in the base fixture still exists.
    CombatLog m_Log{m_World};
};

TEST_F(CombatLogTest, AThreeHitChainIsRecordedInOrderWithItsFramesAndClock) {
    StartSlash();
    for (int run = 0; run < 3; ++run) {
        StepUntil(MeleePhase::Strike);
        // Pressed during the strike, the key waits: its line shows t0.328 as the press time but
        // comes after "Strike -> Recovery", when the chain can go on. The third run presses
        // nothing, so the chain ends there.
        if (run < 2) m_AttackerStance.InputExecute(MeleeKey::A);
        StepUntil(MeleePhase::Recovery);
        if (run < 2) StepUntil(MeleePhase::Anticipation);
    }
    StepUntil(MeleePhase::None);
    // Gives the last "Flinch" another 64 frames, 1 s, to finish, so that its end is recorded as
    // the final line.
    Step(64);

    const std::string hit =
        " at (0.00, 0.00, 1.25): hit, defence 10.00 -> 10.00, poise 0.00 -> 0.00";
    // The flinch from one hit is still playing when the next lands, so hits two and three first
    // end it and then start it again. The guard is down throughout, hence defence stays at 10
    // despite a power of 4.
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "attacker press A execute -> combo 0 'Slash' (pressed t0.000)",
                           "attacker skill 'Slash' starts (combo 0) with 'Sword'",
                           "attacker 'Slash' None -> Anticipation",
                           "attacker 'Slash' Anticipation -> Strike",
                           "attacker strikes defender with 'Slash'" + hit,
                           "defender reaction 'Flinch' starts (from attacker)",
                           "attacker 'Slash' Strike -> Recovery",
                           "attacker press A execute -> combo 1 'Slash 2' (pressed t0.328)",
                           "attacker skill 'Slash 2' starts (combo 1) with 'Sword'",
                           "attacker 'Slash 2' None -> Anticipation",
                           "attacker 'Slash 2' Anticipation -> Strike",
                           "attacker strikes defender with 'Slash 2'" + hit,
                           "defender reaction 'Flinch' ends (from attacker)",
                           "defender reaction 'Flinch' starts (from attacker)",
                           "attacker 'Slash 2' Strike -> Recovery",
                           "attacker press A execute -> combo 2 'Slash 3' (pressed t1.031)",
                           "attacker skill 'Slash 3' starts (combo 2) with 'Sword'",
                           "attacker 'Slash 3' None -> Anticipation",
                           "attacker 'Slash 3' Anticipation -> Strike",
                           "attacker strikes defender with 'Slash 3'" + hit,
                           "defender reaction 'Flinch' ends (from attacker)",
                           "defender reaction 'Flinch' starts (from attacker)",
                           "attacker 'Slash 3' Strike -> Recovery",
                           "attacker 'Slash 3' Recovery -> None",
                           "defender reaction 'Flinch' ends (from attacker)",
                       }));
    // Frames never go back, and every stamp is the character's clock in that frame.
    std::int64_t frame = 0;
    for (const CombatEvent& event : m_Log.Events()) {
        EXPECT_GE(event.frame, frame);
        frame = event.frame;
        // A frame number times the frame length must give the time exactly: frame 21 is 21/64 =
        // 0.328125 s, printed as 0.328.
        EXPECT_DOUBLE_EQ(event.time, static_cast<double>(event.frame) * FRAME);
    }
    const CombatEvent strike = Of(CombatEventKind::Strike).front();
    EXPECT_EQ(strike.character, m_AttackerObject.GetInstanceID());
    EXPECT_EQ(strike.other, m_DefenderObject.GetInstanceID());
    EXPECT_EQ(m_Log.Name(strike.shield), "Buckler");
    EXPECT_EQ(Of(CombatEventKind::SkillStart).back().comboId, m_GrandchildId);
}

// One strike on a defender made ready by `prepare` (called after the attack began, 16 frames
// before its strike), and the events that follow the strike.
struct StrikeCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::function<void(CombatLogTest&)> prepare;
    StrikeOutcome outcome;
    float defenceBefore, defenceAfter, poiseBefore, poiseAfter;
    // Holds the lines recorded after the strike up to the end of the frame that resolved it; an
    // empty list means that nothing else may be recorded in that span.
    std::vector<std::string> after;
};

// GoogleTest builds a new fixture for each case, so a changed defence or an instruction added to a
// skill does not carry over to the next one.
class CombatLogStrikeTest : public CombatLogTest,
                            public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(CombatLogStrikeTest, TheStrikeComesBeforeItsConsequencesWithDefenceAndPoise) {
    const StrikeCase& test = GetParam();
    StartSlash();
    // Leaves the attack in its anticipation, early enough for a guard raised now to be older than
    // the parry window when the blade lands.
    Step(3);
    test.prepare(*this);
    StepUntilStrike();
    const std::vector<CombatEvent> strikes = Of(CombatEventKind::Strike);
    // The fatal check in StepUntilStrike ends only that helper, so this one stops the test before
    // strikes[0] is read.
    ASSERT_EQ(strikes.size(), 1u);
    const CombatEvent& strike = strikes[0];
    EXPECT_EQ(strike.strike, test.outcome);
    EXPECT_FLOAT_EQ(strike.defenceBefore, test.defenceBefore);
    EXPECT_FLOAT_EQ(strike.defenceAfter, test.defenceAfter);
    EXPECT_FLOAT_EQ(strike.poiseBefore, test.poiseBefore);
    EXPECT_FLOAT_EQ(strike.poiseAfter, test.poiseAfter);
    EXPECT_EQ(m_Log.Name(strike.skill), "Slash");
    std::size_t index = 0;
    // Needs no bound, because the check above has shown that one strike is in the log. Everything
    // behind it counts as a consequence.
    while (m_Log.Events()[index].kind != CombatEventKind::Strike)
        ++index;
    EXPECT_EQ(Lines(index + 1), test.after);
}

// A guard raised 16 frames ahead is 0.25 s old at the strike. That is no longer inside the 0.25 s
// parry window, so "Block" takes the power of 4 from the defence: 10 - 4 = 6. "Dodge" and
// "Invincible" are set to 5, long enough to cover the strike, and expect neither a loss nor a
// reaction.
std::vector<StrikeCase> StrikeCases() {
    return {
        StrikeCase{"Block",
                   [](CombatLogTest& t) { (void)t.DefenderGuard().Raise(); },
                   StrikeOutcome::Block,
                   10.0f,
                   6.0f,
                   0.0f,
                   0.0f,
                   {}},
        StrikeCase{"Parry",
                   [](CombatLogTest& t) {
                       // Using up 8 of the 16 frames first makes the guard younger than its parry
                       // window. The parry costs no defence, and the reaction goes to the
                       // attacker.
                       t.Step(8);  // the strike comes 0.125 s after the raise
                       (void)t.DefenderGuard().Raise();
                   },
                   StrikeOutcome::Parry,
                   10.0f,
                   10.0f,
                   0.0f,
                   0.0f,
                   {"attacker reaction 'Recoil' starts (from defender)"}},
        StrikeCase{"Break",
                   [](CombatLogTest& t) {
                       (void)t.DefenderGuard().Raise();
                       // Over 16 frames, 0.25 s, the defence grows from 3 to 3.25. That is less
                       // than the power of 4, so the strike takes it to 0 and the guard goes down,
                       // which adds its own line.
                       t.DefenderGuard().SetDefense(3.0f);  // regenerates 1 per second
                   },
                   StrikeOutcome::Break,
                   3.25f,
                   0.0f,
                   0.0f,
                   0.0f,
                   {"defender lowers guard 'Buckler'"}},
        StrikeCase{"HitAbsorbedByPoise",
                   [](CombatLogTest& t) {
                       // Gives the defender poise through a skill's armor. The hit takes 1 of the
                       // 10 points, not its power of 4, and as 9 remain, no "Flinch" is expected.
                       auto guard = MakeSkill("Stand Firm");
                       guard->SetAnimation(std::make_shared<runtime::AnimationClip>("Firm", 4.0f));
                       guard->SetPoiseArmor(Number(10.0));
                       t.m_DefenderStance.PlaySkill(nullptr, guard, nullptr);
                   },
                   StrikeOutcome::Hit,
                   10.0f,
                   10.0f,
                   10.0f,
                   9.0f,
                   {}},
        // The attacker's own hit cancels it (nested in the strike) before the defender reacts.
        StrikeCase{"CancelledByItsHit",
                   [](CombatLogTest& t) {
                       // The strike's own line is already in the log when this runs, so the cancel
                       // comes second and the defender's flinch third. The flinch still starts
                       // although the attack has ended.
                       t.m_Slash->OnHitInstructions().Add(std::make_unique<CancelSelf>());
                   },
                   StrikeOutcome::Hit,
                   10.0f,
                   10.0f,
                   0.0f,
                   0.0f,
                   {"attacker force cancel in Strike -> cancelled",
                    "defender reaction 'Flinch' starts (from attacker)"}},
        StrikeCase{"Dodge",
                   [](CombatLogTest& t) { t.m_Defender.GetDash().StartDodge(5.0f); },
                   StrikeOutcome::Dodge,
                   10.0f,
                   10.0f,
                   0.0f,
                   0.0f,
                   {}},
        StrikeCase{"Invincible",
                   [](CombatLogTest& t) { t.m_Defender.GetCombat().SetInvincible(5.0f); },
                   StrikeOutcome::Invincible,
                   10.0f,
                   10.0f,
                   0.0f,
                   0.0f,
                   {}}};
}

INSTANTIATE_TEST_SUITE_P(Outcomes, CombatLogStrikeTest, ::testing::ValuesIn(StrikeCases()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CombatLogTest, GuardRaiseAndLowerAreRecorded) {
    // No step follows, so both lines show that guard changes are recorded at the call and do not
    // wait for a frame.
    ASSERT_TRUE(DefenderGuard().Raise());
    DefenderGuard().Lower();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"defender raises guard 'Buckler'",
                                                 "defender lowers guard 'Buckler'"}));
}

// The charge is pressed at t0 and released after 1 + 48 frames, at 49/64 = 0.766 s. That is past
// the 0.5 s timeout, so the release starts the skill.
TEST_F(CombatLogTest, AChargeHeldPastItsTimeoutReleasesIntoItsSkill) {
    m_AttackerStance.InputCharge(MeleeKey::B);
    Step();
    Step(48);  // 0.75 s
    m_AttackerStance.InputExecute(MeleeKey::B);
    Step();
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "attacker press B charge -> combo 3 'Heavy' (pressed t0.000)",
                           "attacker holds charge combo 3 'Heavy'",
                           "attacker press B execute -> combo 3 'Heavy' (pressed t0.766)",
                           "attacker releases charge 'Heavy' after 0.766 s",
                           "attacker skill 'Heavy' starts (combo 3) with 'Sword'",
                       }));
    // The hold is measured from press to press: 49 frames, although the release is only handled in
    // the step after it.
    EXPECT_FLOAT_EQ(Of(CombatEventKind::ChargeRelease).front().held, 49.0f * FRAME);
}

TEST_F(CombatLogTest, AChargeReleasedBeforeItsTimeoutEndsIdle) {
    m_AttackerStance.InputCharge(MeleeKey::B);
    // 16 frames are half the timeout, so the release comes too early. The hold still ends with its
    // own line, but no skill starts and the phase stays None.
    Step(16);  // 0.25 s
    m_AttackerStance.InputExecute(MeleeKey::B);
    Step();
    // Skips the first two lines, the charge press and the start of the hold.
    EXPECT_EQ(Lines(2), (std::vector<std::string>{
                            "attacker press B execute -> released too early (pressed t0.250)",
                            "attacker releases charge 'Heavy' after 0.250 s",
                        }));
    EXPECT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::None);
}

TEST_F(CombatLogTest, CancelsComeBeforeWhatTheyCausedAndSayWhetherTheyEndedTheAttack) {
    StartSlash();
    StepUntil(MeleePhase::Strike);
    m_AttackerStance.InputExecute(MeleeKey::A);
    // Taken after the press, whose line is still to come: a press is recorded once its fate is
    // known, here in the middle of the forced cancel.
    const std::size_t from = m_Log.Events().size();
    m_AttackerStance.TryToCancel();  // inside the cancel clip: refused
    // Idle reads the buffer as it is entered, so the waiting press starts "Slash" again before
    // the forced cancel empties the buffer.
    m_AttackerStance.ForceCancel();
    m_AttackerStance.InputExecute(MeleeKey::A);
    // Plays the skill directly, without a combo item or a weapon, so its start line names neither.
    // The waiting press is reported as cleared after that start.
    m_AttackerStance.PlaySkill(nullptr, m_Slash2, nullptr);  // drops the press
    m_AttackerStance.TryToCancel();                          // anticipation: allowed
    // Nothing steps during these calls, so each press is settled at the very time it was made and
    // its line has no "(pressed ...)" part. A press handled in a later frame does show it.
    EXPECT_EQ(Lines(from), (std::vector<std::string>{
                               "attacker try cancel in Strike -> refused",
                               "attacker force cancel in Strike -> cancelled",
                               "attacker press A execute -> combo 0 'Slash'",
                               "attacker skill 'Slash' starts (combo 0) with 'Sword'",
                               "attacker skill 'Slash 2' starts",
                               "attacker press A execute -> cleared",
                               "attacker try cancel in Anticipation -> cancelled",
                           }));
}

// A press made by `press` (after `setup`), and the line recorded for it.
struct MissCase {
    const char* name;
    std::function<void(CombatLogTest&)> setup;
    std::function<void(CombatLogTest&)> press;
    // Includes the time of the press where the outcome comes in a later frame than the press, so
    // setups that step the world change the expected text.
    std::string line;
};

class CombatLogMissTest : public CombatLogTest, public ::testing::WithParamInterface<MissCase> {};

// Counts events only after `setup`, which keeps the press that started "Slash" out of the result.
// The 64 frames, 1 s, give a waiting press time to run out, and only the first press line is
// compared.
TEST_P(CombatLogMissTest, AMissedPressSaysWhyItDidNothing) {
    const MissCase& test = GetParam();
    test.setup(*this);
    const std::size_t from = m_Log.Events().size();
    test.press(*this);
    Step(64);
    std::vector<std::string> presses;
    for (const std::string& line : Lines(from))
        if (line.find(" press ") != std::string::npos) presses.push_back(line);
    ASSERT_FALSE(presses.empty());
    EXPECT_EQ(presses.front(), test.line);
}

void Nothing(CombatLogTest& /*t*/) {}
void PressA(CombatLogTest& t) { t.m_AttackerStance.InputExecute(MeleeKey::A); }
// Wraps the fixture's method so that it fits the table's `setup` field.
void StartSlash(CombatLogTest& t) { t.StartSlash(); }
// The item after "Slash" in the chain, then Slash's strike begins.
ComboItem& ChildInStrike(CombatLogTest& t) {
    // Refers to the item inside the tree, not to a copy, so a delay or condition added by the
    // caller counts when the next press is matched.
    ComboItem& child = *t.m_Weapon->Combos().CombosEmbed().Get(t.m_ChildId);
    t.StartSlash();
    t.StepUntil(MeleePhase::Strike);
    return child;
}

std::vector<MissCase> MissCases() {
    // A key without an item, C, fails as soon as it is handled. With a buffer window of 0 the
    // press at t0.000 is already too old in the next frame, even though "Slash" could have
    // started.
    return {
        MissCase{"NoNode", Nothing,
                 [](CombatLogTest& t) { t.m_AttackerStance.InputExecute(MeleeKey::C); },
                 "attacker press C execute -> no node for that key (pressed t0.000)"},
        // Pressed in the anticipation, the press expires in the strike.
        MissCase{"Busy", StartSlash, PressA,
                 "attacker press A execute -> busy in Strike (pressed t0.016)"},
        MissCase{"WindowClosed", [](CombatLogTest& t) { t.m_AttackerStance.SetBufferWindow(0.0f); },
                 PressA, "attacker press A execute -> window closed (pressed t0.000)"},
        MissCase{"Replaced", StartSlash,
                 [](CombatLogTest& t) {
                     // The second press follows in the same frame and pushes the first out of the
                     // buffer. The case checks the line of the A press; what becomes of B is left
                     // open.
                     PressA(t);
                     t.m_AttackerStance.InputExecute(MeleeKey::B);
                 },
                 "attacker press A execute -> replaced"},
        MissCase{"Cooldown",
                 [](CombatLogTest& t) {
                     // The delay runs from the press before. "Slash" was pressed at t0.000 and
                     // this key at t0.328, and 0.328 s is less than the required 0.5 s.
                     ChildInStrike(t).SetDelay({true, 0.5f});
                 },
                 PressA, "attacker press A execute -> cooldown (pressed t0.328)"},
        MissCase{
            "Conditions",
            [](CombatLogTest& t) { ChildInStrike(t).Conditions().Add(std::make_unique<Never>()); },
            PressA, "attacker press A execute -> conditions failed (pressed t0.328)"},
    };
}

INSTANTIATE_TEST_SUITE_P(Reasons, CombatLogMissTest, ::testing::ValuesIn(MissCases()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CombatLogTest, JsonLinesCarryTheKindsFields) {
    // Raised before the attack, the guard gives the log its first event, which puts the press at
    // index 1 further down. It also turns the hit into a block that lowers the defence from 10 to
    // 6.
    ASSERT_TRUE(DefenderGuard().Raise());
    StartSlash();
    StepUntilStrike();
    const nlohmann::json strike =
        nlohmann::json::parse(m_Log.FormatJson(Of(CombatEventKind::Strike)[0]));
    EXPECT_EQ(strike["kind"], "strike");
    EXPECT_EQ(strike["characterName"], "attacker");
    EXPECT_EQ(strike["defender"], m_DefenderObject.GetInstanceID());
    EXPECT_EQ(strike["outcome"], "block");
    EXPECT_EQ(strike["skill"], "Slash");
    EXPECT_EQ(strike["defenceBefore"], 10.0);
    EXPECT_EQ(strike["defenceAfter"], 6.0);
    EXPECT_EQ(strike["point"], (nlohmann::json{0.0, 0.0, 1.25}));
    const nlohmann::json press = nlohmann::json::parse(m_Log.FormatJson(m_Log.Events()[1]));
    EXPECT_EQ(press["kind"], "press");
    EXPECT_EQ(press["outcome"], "matched");
    EXPECT_EQ(press["key"], "A");
    EXPECT_EQ(press["comboId"], m_RootId);
    EXPECT_EQ(press["weapon"], "Sword");
    // The press is made at time 0 but carries the frame that handled it, the first one stepped.
    EXPECT_EQ(press["frame"], 1);
}

TEST_F(CombatLogTest, ClearKeepsRecordingAndEveryLogAndListenerHearsEachEvent) {
    // Watches the same world as m_Log and is not cleared, so it serves as the full record to
    // compare with.
    CombatLog second(m_World);
    int heard = 0;
    m_Log.OnEvent().Subscribe(this, [&heard](const CombatEvent&) { ++heard; });
    StartSlash();
    // Drops the events held so far but not the subscription. With n events recorded afterwards,
    // m_Log holds n, while the second log and the listener have both seen n + 2.
    m_Log.Clear();
    EXPECT_TRUE(m_Log.Events().empty());
    StepUntilStrike();
    EXPECT_EQ(second.Events().size(), m_Log.Events().size() + 2);  // the press and the start
    EXPECT_EQ(heard, static_cast<int>(second.Events().size()));
}

}  // namespace
}  // namespace riposte::melee::test
