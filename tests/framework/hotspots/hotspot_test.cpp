/*
 * Moves a player around a Hotspot and checks when it switches on and off. The fixture subscribes
 * to both of its events and appends a word for each, so a test can compare the order and number of
 * changes as well as the current state. Each move is followed by a world step before the state is
 * read.
 */
#include "platform/framework/hotspots/hotspot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {
namespace {

// A hotspot of radius 2 at the origin watching a player, journaling its changes.
class HotspotTest : public ::testing::Test {
protected:
    HotspotTest() {
        hotspot.SetRadius(2.0f);
        hotspot.SetTarget(&player);
        hotspot.onActivate.Subscribe(this, [this] { changes.push_back("on"); });
        hotspot.onDeactivate.Subscribe(this, [this] { changes.push_back("off"); });
        // Distance 5 is outside the radius of 2, so the first "on" comes from a move made by the
        // test itself.
        player.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    }
    void MovePlayer(float x) {
        player.GetTransform().SetPosition({x, 0.0f, 0.0f});
        world.Step(0.02f);
    }

    std::vector<std::string> changes;  // outlives the world, whose tear-down disables the hotspot
    runtime::World world;
    Hotspot& hotspot = world.CreateObject("Hotspot").AddComponent<Hotspot>();
    runtime::SceneObject& player = world.CreateObject("Player");
};

TEST_F(HotspotTest, TurnsOnWithinTheRadiusAndOffOutside) {
    MovePlayer(3.0f);
    EXPECT_FALSE(hotspot.IsActive());
    MovePlayer(2.0f);  // the edge counts
    EXPECT_TRUE(hotspot.IsActive());
    MovePlayer(1.0f);
    MovePlayer(2.5f);
    EXPECT_FALSE(hotspot.IsActive());
    // Going from 2 to 1 stays inside, so it adds no second "on".
    EXPECT_EQ(changes, (std::vector<std::string>{"on", "off"}));
}

TEST_F(HotspotTest, TurnsOffWhenTheTargetGoesOrTheHotspotIsDisabled) {
    MovePlayer(0.0f);
    player.SetActive(false);
    world.Step(0.02f);
    EXPECT_FALSE(hotspot.IsActive());
    player.SetActive(true);
    world.Step(0.02f);
    // No step follows: disabling must turn the hotspot off, and report it, at once.
    hotspot.SetEnabled(false);
    EXPECT_FALSE(hotspot.IsActive());
    EXPECT_EQ(changes, (std::vector<std::string>{"on", "off", "on", "off"}));
}

TEST_F(HotspotTest, ANegativeRadiusIsAnArgumentError) {
    EXPECT_THROW(hotspot.SetRadius(-1.0f), runtime::ArgumentError);
}

}  // namespace
}  // namespace riposte::framework
