/*
 * Checks which ad network FindAdMediation picks from a scene's object tree, and that it returns
 * null when there is none.
 */
#include <gtest/gtest.h>

#include "platform/ads/ad_mediation.h"
#include "platform/ads/stand_in_ad_network.h"
#include "platform/runtime/world/world.h"

namespace riposte::ads {
namespace {

using runtime::World;

TEST(FindAdMediationTest, NoneInASceneWithoutOne) {
    World world;
    world.CreateObject("menu");
    EXPECT_EQ(FindAdMediation(world), nullptr);
}

TEST(FindAdMediationTest, FindsTheFirstActiveOneInRootOrderDepthFirst) {
    World world;
    world.CreateObject("menu");
    runtime::SceneObject& services = world.CreateObject("services");
    runtime::SceneObject& hidden = world.CreateObject("hidden", &services.GetTransform());
    hidden.AddComponent<StandInAdNetwork>();
    hidden.SetActive(false);
    runtime::SceneObject& child = world.CreateObject("ads", &services.GetTransform());
    auto& first = child.AddComponent<StandInAdNetwork>();
    auto& later = world.CreateObject("later").AddComponent<StandInAdNetwork>();

    // The search passes menu, enters services, skips the inactive hidden and finds ads before it
    // reaches the root later.
    EXPECT_EQ(FindAdMediation(world), &first);
    // With ads destroyed, services has no active network left, so the next root wins, with no
    // frame stepped in between.
    world.Destroy(child);
    EXPECT_EQ(FindAdMediation(world), &later);
}

}  // namespace
}  // namespace riposte::ads
