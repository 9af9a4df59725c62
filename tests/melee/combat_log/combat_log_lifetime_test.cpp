#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>

#include "melee/combat_log/combat_hub.h"
#include "melee/combat_log/combat_log.h"
#include "melee/stance/melee_stance.h"
#include "platform/framework/characters/character_host.h"
#include "platform/runtime/world/world.h"

namespace riposte::melee::test {
namespace {

// A World with one melee character, "hero", that presses a key no weapon answers.
struct Arena {
    std::unique_ptr<runtime::World> world = std::make_unique<runtime::World>();
    framework::CharacterHost& hero =
        world->CreateObject("hero").AddComponent<framework::CharacterHost>();
    MeleeStance& stance = hero.GetCombat().GetStance<MeleeStance>();

    void PressAndStep() {
        stance.InputExecute(MeleeKey::C);
        world->Step(0.25f);
    }
};

TEST(CombatLogLifetimeTest, ALogDestroyedBeforeTheWorldDetaches) {
    Arena arena;
    {
        CombatLog log(*arena.world);
        arena.PressAndStep();
        EXPECT_EQ(log.Events().size(), 1u);
        EXPECT_NE(arena.stance.Recording(), nullptr);
    }
    EXPECT_EQ(arena.stance.Recording(), nullptr);
    EXPECT_FALSE(arena.world->Services().Get<CombatHub>().IsRecording());
    arena.PressAndStep();  // reports to no one
    arena.world.reset();
}

TEST(CombatLogLifetimeTest, TheWorldGoingFirstLeavesTheLogItsEventsAndNames) {
    Arena arena;
    CombatLog log(*arena.world);
    arena.PressAndStep();
    arena.world->Destroy(arena.hero.GetSceneObject());
    arena.world.reset();
    EXPECT_FALSE(log.IsAttached());
    ASSERT_EQ(log.Events().size(), 1u);
    EXPECT_EQ(log.FormatLine(log.Events()[0]),
              "f1 t0.250 hero press C execute -> no node for that key (pressed t0.000)");
    log.Clear();
    EXPECT_TRUE(log.Events().empty());
}

// Three logs; the second one's listener, on the first event it hears, attaches a fourth log
// when `attaches` and ends log `destroyed` (none for -1). What each log holds after one
// press, then after a second (-1: the log is gone).
struct EditDuringDelivery {
    const char* name;
    int destroyed;
    bool attaches;
    std::array<int, 4> afterOne;
    std::array<int, 4> afterTwo;
};

TEST(CombatLogLifetimeTest, ListenersMayAttachAndDestroyLogsWhileAnEventIsDelivered) {
    const EditDuringDelivery cases[] = {
        {"an earlier log", 0, false, {-1, 1, 1, -1}, {-1, 2, 2, -1}},
        {"a later log", 2, false, {1, 1, -1, -1}, {2, 2, -1, -1}},
        {"its own log", 1, false, {1, -1, 1, -1}, {2, -1, 2, -1}},
        {"a new log", -1, true, {1, 1, 1, 0}, {2, 2, 2, 1}},
        {"an earlier log and a new one", 0, true, {-1, 1, 1, 0}, {-1, 2, 2, 1}},
    };
    for (const EditDuringDelivery& test : cases) {
        SCOPED_TRACE(test.name);
        Arena arena;
        std::array<std::unique_ptr<CombatLog>, 4> logs;
        for (int i = 0; i < 3; ++i)
            logs[i] = std::make_unique<CombatLog>(*arena.world);
        bool acted = false;
        const runtime::Subscription listening =
            logs[1]->OnEvent().Subscribe([&](const CombatEvent& /*event*/) {
                if (std::exchange(acted, true)) return;
                if (test.attaches) logs[3] = std::make_unique<CombatLog>(*arena.world);
                // Last: ending its own log ends this listener too.
                if (test.destroyed >= 0) logs[test.destroyed].reset();
            });
        const auto held = [&logs] {
            std::array<int, 4> counts{};
            for (std::size_t i = 0; i < logs.size(); ++i)
                counts[i] = logs[i] ? static_cast<int>(logs[i]->Events().size()) : -1;
            return counts;
        };
        arena.PressAndStep();
        EXPECT_EQ(held(), test.afterOne);
        arena.PressAndStep();
        EXPECT_EQ(held(), test.afterTwo);
    }
}

}  // namespace
}  // namespace riposte::melee::test
