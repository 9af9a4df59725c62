/*
 * Checks which item of a combo tree answers a key press, and which conditions are tested on the
 * way. Each table row describes a tree, a script of presses and waits, and the expected match. The
 * fixture builds the tree, plays the script through the stance and the input buffer, and then asks
 * the tree for a tap, charge or release match. Rows refer to items by their index in the row,
 * which is turned into the tree's ids only when the test runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "melee/combos/combo_selector.h"
#include "melee/combos/combo_tree.h"
#include "melee/combos/combos.h"
#include "melee/melee_fixture.h"
#include "melee/skill/skill.h"
#include "platform/framework/scripting/script_condition.h"
#include "platform/framework/values/constant_getters.h"

namespace riposte::melee::test {
namespace {

using framework::ScriptArgs;
using framework::ScriptCondition;

constexpr MeleeExecute ANY_TIME = MeleeExecute::AnyTime;
constexpr MeleeMode CHARGE = MeleeMode::Charge;

// A condition with a fixed answer that logs the index of its item when tested.
class LoggingCondition final : public ScriptCondition {
public:
    // Keeps a pointer to the caller's list, so Check can append to it although it is const. The
    // list has to live as long as conditions are tested.
    LoggingCondition(bool result, int item, std::vector<int>& log)
        : m_Result(result), m_Item(item), m_Log(&log) {}
    bool Check(const ScriptArgs& /*args*/) const override {
        m_Log->push_back(m_Item);
        return m_Result;
    }

private:
    bool m_Result;
    int m_Item;
    std::vector<int>* m_Log;
};

// One authored item of a row, by the index of its parent in the row's list.
struct ItemSpec {
    // Must point to an earlier entry of the same row, because the items are added in order and a
    // child needs its parent's id. -1 makes a root.
    int parent = -1;
    MeleeKey key = MeleeKey::A;
    // Tap items answer only taps. Charge items answer the charge press and later its release, and
    // a tap passes them by.
    MeleeMode mode = MeleeMode::Tap;
    // Matters for roots: while a chain runs, an AnyTime root is tried before the children of the
    // current item, and an InOrder root is not tried at all. Without a chain both kinds are tried
    // in row order.
    MeleeExecute when = MeleeExecute::InOrder;
    // Sets the least time between the last two execute presses. With 0.5, presses 0.3 s apart fail
    // and presses exactly 0.5 s apart pass. A single press has none before it and is not held
    // back.
    float delay = -1.0f;  // enabled with this value when not negative
    bool disabled = false;
    bool skill = true;
    bool passes = true;  // the answer of the item's condition
    // The shortest hold, in seconds, that lets a release match: at 1.0 a hold of 0.4 fails and one
    // of exactly 1.0 passes, while at 0.25 the hold of 0.4 is enough.
    double timeout = 1.0;
};

// One step of a row's input script: a press, a consumption or a frame of `seconds`.
struct Action {
    // A press only enters the input buffer; a separate use step consumes it. Keeping them apart
    // lets a row put time between the two or press twice before using one.
    enum class Kind { PressCharge, PressExecute, UseCharge, UseExecute, Wait } kind;
    MeleeKey key = MeleeKey::A;
    float seconds = 0.0f;
};
Action PressCharge(MeleeKey key = MeleeKey::A) { return {Action::Kind::PressCharge, key}; }
Action PressExecute(MeleeKey key = MeleeKey::A) { return {Action::Kind::PressExecute, key}; }
Action UseCharge() { return {Action::Kind::UseCharge}; }
Action UseExecute() { return {Action::Kind::UseExecute}; }
Action Wait(float seconds) { return {Action::Kind::Wait, MeleeKey::A, seconds}; }

// These lists must stay above CASES: objects in one source file are initialized in the order they
// are defined, and the table copies them. Press and use share a frame, as no wait stands between
// them.
const std::vector<Action> TAP_A{PressExecute(), UseExecute()};
const std::vector<Action> TAP_B{PressExecute(MeleeKey::B), UseExecute()};
const std::vector<Action> CHARGE_A{PressCharge(), UseCharge()};
// A charge of A held `hold` seconds, then released with `release`.
std::vector<Action> Release(float hold, MeleeKey release = MeleeKey::A) {
    return {PressCharge(), UseCharge(), Wait(hold), PressExecute(release), UseExecute()};
}

enum class Match { Tap, Charge, Release };
// Where the weapon's selector finds the row's tree.
enum class Source { Embedded, Asset, MissingAsset };

// An item index that is in no tree.
constexpr int ABSENT = 100;

struct MatchCase {
    const char* name;
    std::vector<ItemSpec> items;
    std::vector<Action> script;
    Match match;
    // For Tap and Charge this is the item the chain stands on; for Release it is the held item,
    // the one candidate. -1 means that no chain is running.
    int previous = -1;          // item index passed as the previous (or current) id
    int expected = -1;          // item index matched, -1 for none
    // An empty list is a check too: it says that key, mode, delay or another rule ruled the items
    // out before a condition was reached.
    std::vector<int> tested{};  // items whose conditions were tested, in order
    Source source = Source::Embedded;
};

// GoogleTest finds this by argument lookup and prints the name of a failing row instead of the raw
// bytes of the struct.
void PrintTo(const MatchCase& c, std::ostream* out) { *out << c.name; }

// Take "FailingAnyTimeRootFallsBackToTheChildren": the chain stands on item 0, so the AnyTime root
// 2 is tried first. Its condition is tested and fails, then child 1 is tested and matches, giving
// tested {2, 1} and expected 1. In "ConditionsTestedOnlyAfterTheInputCheck" item 0 has the wrong
// key and never reaches its condition, so the list starts with item 1. Fields left out keep the
// defaults of their struct, so {} is an enabled tap root on A with a skill.
const MatchCase CASES[] = {
    // Tap match: preference order.
    {.name = "NoChainFirstRootWinsAnyTimeFirst",
     .items = {{.when = ANY_TIME}, {}},
     .script = TAP_A,
     .match = Match::Tap,
     .expected = 0,
     .tested = {0}},
    {.name = "NoChainFirstRootWinsInOrderFirst",
     .items = {{}, {.when = ANY_TIME}},
     .script = TAP_A,
     .match = Match::Tap,
     .expected = 0,
     .tested = {0}},
    {.name = "ChainAnyTimeRootBeatsChildOfSameKey",
     .items = {{}, {.parent = 0}, {.when = ANY_TIME}},
     .script = TAP_A,
     .match = Match::Tap,
     .previous = 0,
     .expected = 2,
     .tested = {2}},
    {.name = "ChainChildWhenNoAnyTimeRootFits",
     .items = {{}, {.parent = 0}, {.key = MeleeKey::B, .when = ANY_TIME}},
     .script = TAP_A,
     .match = Match::Tap,
     .previous = 0,
     .expected = 1,
     .tested = {1}},
    {.name = "ChainNeverStartsAnInOrderRoot",
     .items = {{.key = MeleeKey::B}, {}},
     .script = TAP_A,
     .match = Match::Tap,
     .previous = 0},
    {.name = "PlayingAnyTimeRootIsSkippedButItsChildrenAreTried",
     .items = {{.when = ANY_TIME}, {.parent = 0}},
     .script = TAP_A,
     .match = Match::Tap,
     .previous = 0,
     .expected = 1,
     .tested = {1}},
    {.name = "DesignerOrderAmongChildren",
     .items = {{}, {.parent = 0, .key = MeleeKey::B}, {.parent = 0}, {.parent = 0}},
     .script = TAP_A,
     .match = Match::Tap,
     .previous = 0,
     .expected = 2,
     .tested = {2}},
    {.name = "RootOfAnotherKeyDoesNotMatch",
     .items = {{.key = MeleeKey::B}, {}},
     .script = TAP_B,
     .match = Match::Tap,
     .expected = 0,
     .tested = {0}},
    // Conditions: tested only after the input check, in scan order.
    {.name = "ConditionsTestedOnlyAfterTheInputCheck",
     .items = {{.key = MeleeKey::B}, {.passes = false}, {}},
     .script = TAP_A,
     .match = Match::Tap,
     .expected = 2,
     .tested = {1, 2}},
    {.name = "FailingAnyTimeRootFallsBackToTheChildren",
     .items = {{}, {.parent = 0}, {.when = ANY_TIME, .passes = false}},
     .script = TAP_A,
     .match = Match::Tap,
     .previous = 0,
     .expected = 1,
     .tested = {2, 1}},
    // Modes, disabled and skill-less items.
    {.name = "ChargeItemNeverMatchesATap",
     .items = {{.mode = CHARGE}, {}},
     .script = TAP_A,
     .match = Match::Tap,
     .expected = 1,
     .tested = {1}},
    {.name = "DisabledItemNeverMatchesATap",
     .items = {{.disabled = true}, {}},
     .script = TAP_A,
     .match = Match::Tap,
     .expected = 1,
     .tested = {1}},
    {.name = "ItemWithoutSkillNeverMatchesATap",
     .items = {{.skill = false}},
     .script = TAP_A,
     .match = Match::Tap},
    // The delay rule on the execute channel.
    {.name = "DelayBlocksPressesTooClose",
     .items = {{}, {.parent = 0, .delay = 0.5f}},
     .script = {PressExecute(), Wait(0.3f), PressExecute(), UseExecute()},
     .match = Match::Tap,
     .previous = 0},
    {.name = "DelayPassesAtItsValue",
     .items = {{}, {.parent = 0, .delay = 0.5f}},
     .script = {PressExecute(), Wait(0.5f), PressExecute(), UseExecute()},
     .match = Match::Tap,
     .previous = 0,
     .expected = 1,
     .tested = {1}},
    {.name = "DisabledDelayNeverBlocks",
     .items = {{}, {.parent = 0}},
     .script = {PressExecute(), Wait(0.0625f), PressExecute(), UseExecute()},
     .match = Match::Tap,
     .previous = 0,
     .expected = 1,
     .tested = {1}},
    {.name = "FirstPressNeverBlockedByADelay",
     .items = {{}, {.parent = 0, .delay = 0.5f}},
     .script = TAP_A,
     .match = Match::Tap,
     .previous = 0,
     .expected = 1,
     .tested = {1}},
    // Charge match.
    {.name = "ChargeMatchesAChargeRoot",
     .items = {{}, {.mode = CHARGE}},
     .script = CHARGE_A,
     .match = Match::Charge,
     .expected = 1,
     .tested = {1}},
    {.name = "TapItemNeverMatchesACharge",
     .items = {{}},
     .script = CHARGE_A,
     .match = Match::Charge},
    {.name = "ChargeConsumedInAnEarlierFrameDoesNotMatch",
     .items = {{.mode = CHARGE}},
     .script = {PressCharge(), UseCharge(), Wait(0.25f)},
     .match = Match::Charge},
    {.name = "ChargeOfAnotherKeyDoesNotMatch",
     .items = {{.key = MeleeKey::B, .mode = CHARGE}},
     .script = CHARGE_A,
     .match = Match::Charge},
    {.name = "DisabledOrSkillLessChargeNeverMatches",
     .items = {{.mode = CHARGE, .disabled = true}, {.mode = CHARGE, .skill = false}},
     .script = CHARGE_A,
     .match = Match::Charge},
    {.name = "ChainAnyTimeChargeRootBeatsChargeChild",
     .items = {{}, {.parent = 0, .mode = CHARGE}, {.mode = CHARGE, .when = ANY_TIME}},
     .script = CHARGE_A,
     .match = Match::Charge,
     .previous = 0,
     .expected = 2,
     .tested = {2}},
    {.name = "ChargeChildOfAHeldCharge",
     .items = {{.mode = CHARGE}, {.parent = 0, .key = MeleeKey::B, .mode = CHARGE}},
     .script = {PressCharge(MeleeKey::B), UseCharge()},
     .match = Match::Charge,
     .previous = 0,
     .expected = 1,
     .tested = {1}},
    {.name = "ChargeDelayReadsTheExecuteChannel",
     .items = {{}, {.parent = 0, .mode = CHARGE, .delay = 0.5f}},
     .script = {PressExecute(), Wait(0.25f), PressExecute(), UseExecute(), PressCharge(),
                UseCharge()},
     .match = Match::Charge,
     .previous = 0},
    {.name = "ChargeDelayPassesAfterOneExecutePress",
     .items = {{}, {.parent = 0, .mode = CHARGE, .delay = 0.5f}},
     .script = {PressExecute(), UseExecute(), Wait(0.25f), PressCharge(), UseCharge()},
     .match = Match::Charge,
     .previous = 0,
     .expected = 1,
     .tested = {1}},
    // Release match: only the held item is tried.
    {.name = "ReleaseBeforeTheTimeoutDoesNotMatch",
     .items = {{.mode = CHARGE}},
     .script = Release(0.4f),
     .match = Match::Release,
     .previous = 0},
    {.name = "ReleaseAtTheTimeoutMatches",
     .items = {{.mode = CHARGE}},
     .script = Release(1.0f),
     .match = Match::Release,
     .previous = 0,
     .expected = 0,
     .tested = {0}},
    {.name = "ReleaseReadsTheTimeoutGetter",
     .items = {{.mode = CHARGE, .timeout = 0.25}},
     .script = Release(0.4f),
     .match = Match::Release,
     .previous = 0,
     .expected = 0,
     .tested = {0}},
    {.name = "ReleaseOfATapItemDoesNotMatch",
     .items = {{}},
     .script = Release(1.5f),
     .match = Match::Release,
     .previous = 0},
    {.name = "ReleaseOfAnotherKeyDoesNotMatch",
     .items = {{.mode = CHARGE}},
     .script = Release(1.5f, MeleeKey::B),
     .match = Match::Release,
     .previous = 0},
    // The delay rule: the release is an execute press, timed from the one before it.
    {.name = "ReleaseDelayBlocksAReleaseTooCloseToThePressBefore",
     .items = {{.mode = CHARGE, .delay = 0.5f, .timeout = 0.25}},
     .script = {PressExecute(), UseExecute(), PressCharge(), UseCharge(), Wait(0.375f),
                PressExecute(), UseExecute()},
     .match = Match::Release,
     .previous = 0},
    {.name = "ReleaseDelayPassesAtItsValue",
     .items = {{.mode = CHARGE, .delay = 0.5f, .timeout = 0.25}},
     .script = {PressExecute(), UseExecute(), PressCharge(), UseCharge(), Wait(0.5f),
                PressExecute(), UseExecute()},
     .match = Match::Release,
     .previous = 0,
     .expected = 0,
     .tested = {0}},
    {.name = "ReleaseTriesOnlyTheHeldItem",
     .items = {{.mode = CHARGE}, {.mode = CHARGE}},
     .script = Release(1.5f),
     .match = Match::Release,
     .previous = 1,
     .expected = 1,
     .tested = {1}},
    {.name = "ReleaseWithFailingConditionsDoesNotMatch",
     .items = {{.mode = CHARGE, .passes = false}},
     .script = Release(1.5f),
     .match = Match::Release,
     .previous = 0,
     .tested = {0}},
    {.name = "ReleaseOfADisabledItemDoesNotMatch",
     .items = {{.mode = CHARGE, .disabled = true}},
     .script = Release(1.5f),
     .match = Match::Release,
     .previous = 0},
    {.name = "ReleaseOfASkillLessItemDoesNotMatch",
     .items = {{.mode = CHARGE, .skill = false}},
     .script = Release(1.5f),
     .match = Match::Release,
     .previous = 0},
    {.name = "ReleaseOfAnAbsentIdDoesNotMatch",
     .items = {{.mode = CHARGE}},
     .script = Release(1.5f),
     .match = Match::Release,
     .previous = ABSENT},
    // The weapon's selector.
    {.name = "SelectorFindsTheAssetTree",
     .items = {{}},
     .script = TAP_A,
     .match = Match::Tap,
     .expected = 0,
     .tested = {0},
     .source = Source::Asset},
    {.name = "SelectorWithoutItsAssetTakesNoPart",
     .items = {{}},
     .script = TAP_A,
     .match = Match::Tap,
     .source = Source::MissingAsset},
};

class ComboMatchTest : public MeleeFixture, public ::testing::WithParamInterface<MatchCase> {
protected:
    // Builds the row's tree where its source says, each item with a logging condition.
    ComboTree& Build(const MatchCase& c) {
        // Both asset sources build into m_Combos. For MissingAsset that tree is filled but stays
        // out of the selector's reach, so a match there would mean it came from the wrong place.
        ComboTree& tree = c.source == Source::Embedded ? m_Selector.CombosEmbed() : m_Combos->Get();
        m_Selector.SetCombosFrom(c.source == Source::Embedded ? ComboSelector::CombosFrom::Embedded
                                                              : ComboSelector::CombosFrom::Asset);
        if (c.source == Source::Asset) m_Selector.SetCombosAsset(m_Combos);
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            const ItemSpec& entry = c.items[i];
            ComboItem item;
            item.SetKey(entry.key);
            item.SetMode(entry.mode);
            item.SetWhen(entry.when);
            item.SetDisabled(entry.disabled);
            // A negative value leaves the item's own default delay untouched, and that default is
            // switched off.
            if (entry.delay >= 0.0f) item.SetDelay({true, entry.delay});
            item.SetTimeout(framework::GetNumberConstant::Create(entry.timeout));
            if (entry.skill) item.SetSkill(m_Skill);
            // Logs the row index, not the tree's id, so `tested` can be written down without
            // knowing which ids the tree hands out.
            item.Conditions().Add(
                std::make_unique<LoggingCondition>(entry.passes, static_cast<int>(i), m_Tested));
            // Ids are stored in row order, which makes m_Ids[i] the id of item i and lets a later
            // child look up its parent here.
            m_Ids.push_back(entry.parent < 0 ? tree.AddRoot(std::move(item))
                                             : tree.AddChild(m_Ids[entry.parent], std::move(item)));
        }
        return tree;
    }

    // Returns void because the ASSERT macros inside need it. A failed one ends only this function,
    // not the test that called it.
    void Run(const std::vector<Action>& script) {
        for (const Action& action : script) {
            switch (action.kind) {
                case Action::Kind::PressCharge:
                    m_Stance.InputCharge(action.key);
                    break;
                case Action::Kind::PressExecute:
                    m_Stance.InputExecute(action.key);
                    break;
                case Action::Kind::UseCharge:
                    // The charge must be consumed in the frame of the match: with a wait of 0.25 s
                    // in between, the row "ChargeConsumedInAnEarlierFrameDoesNotMatch" expects
                    // nothing.
                    ASSERT_TRUE(m_Input.ConsumeCharge());
                    break;
                case Action::Kind::UseExecute:
                    // Also writes the hold time into m_ChargeDuration, which the release match
                    // reads after the script has ended.
                    ASSERT_TRUE(m_Input.ConsumeExecute(m_ChargeDuration));
                    break;
                case Action::Kind::Wait:
                    // One single frame of the given length, so even the shortest wait makes
                    // earlier presses and uses belong to a past frame.
                    Step(1, action.seconds);
                    break;
            }
        }
    }

    // Maps -1 to -1, so "no chain" and "no match" pass through unchanged. ABSENT becomes 1000, an
    // id far above those of these small trees.
    int IdOf(int index) const {
        if (index < 0) return -1;
        return index == ABSENT ? 1000 : m_Ids[static_cast<std::size_t>(index)];
    }

    // Shared by the row's items: the matching rows only need a skill to be there, not a particular
    // one.
    std::shared_ptr<Skill> m_Skill = std::make_shared<Skill>();
    std::shared_ptr<Combos> m_Combos = std::make_shared<Combos>();
    ComboSelector m_Selector;
    std::vector<int> m_Ids;
    std::vector<int> m_Tested;
    float m_ChargeDuration = 0.0f;
};

TEST_P(ComboMatchTest, Matches) {
    const MatchCase& c = GetParam();
    Build(c);
    Step();  // presses start at a positive time
    Run(c.script);
    const ScriptArgs args(m_Object, nullptr);
    const int previous = IdOf(c.previous);

    int matched = -1;
    // Without its asset the selector returns null. No tree is asked, `matched` stays -1 and no
    // condition is logged, which is what that row expects.
    if (const ComboTree* tree = m_Selector.Get()) {
        switch (c.match) {
            case Match::Tap:
                matched = tree->MatchExecuteTap(previous, m_Input, args);
                break;
            case Match::Charge: {
                // The delay of a charge item is read from execute presses too. Two of them 0.25 s
                // apart block a delay of 0.5 although there was one charge press, while a single
                // execute press 0.25 s before the charge does not.
                const ChargeMatch match = tree->MatchCharge(previous, m_Input, args);
                EXPECT_EQ(match.PreviousComboId(), previous);
                matched = match.ChargeId();
                break;
            }
            case Match::Release:
                // Both limits apply to a release. With a timeout of 0.25 and a delay of 0.5, a
                // release 0.375 s after the previous execute press was held long enough but is
                // still refused; at 0.5 s it matches.
                matched = tree->MatchExecuteCharge(previous, m_Input, m_ChargeDuration, args);
                break;
        }
    }
    EXPECT_EQ(matched, IdOf(c.expected));
    // Compares order as well as content, so a tree that finds the right item but tests conditions
    // in another order, or tests one too many, still fails.
    EXPECT_EQ(m_Tested, c.tested);
}

INSTANTIATE_TEST_SUITE_P(Table, ComboMatchTest, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<MatchCase>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
}  // namespace riposte::melee::test
