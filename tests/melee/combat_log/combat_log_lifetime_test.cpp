#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
}  // namespace riposte::melee::test
