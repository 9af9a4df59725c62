/*
 * Covers a store that keeps shared objects by name and type, a template that builds an object tree
 * by running a callback on a new root, and application settings whose defaults can be overridden.
 * Each test makes its own store, world or settings, so nothing carries over between them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/runtime/resources/object_template.h"
#include "platform/runtime/world/world.h"

namespace riposte::runtime {
namespace {

struct Texture {
    std::string pixels;
};

TEST(ResourceStore, FindsByNameAndTypeAndReplaces) {
    ResourceStore store;
    store.Add("skin", std::make_shared<Texture>(Texture{"a"}));
    // The type is part of the key, so this entry lives beside the texture of the same name instead
    // of replacing it.
    store.Add("skin", std::make_shared<std::string>("not a texture"));
    EXPECT_EQ(store.Find<Texture>("skin")->pixels, "a");
    EXPECT_EQ(*store.Find<std::string>("skin"), "not a texture");
    EXPECT_EQ(store.Find<Texture>("Skin"), nullptr);  // names are case-sensitive

    store.Add("skin", std::make_shared<Texture>(Texture{"b"}));
    EXPECT_EQ(store.Find<Texture>("skin")->pixels, "b");
    EXPECT_TRUE(store.Remove<Texture>("skin"));
    EXPECT_EQ(store.Find<Texture>("skin"), nullptr);
    EXPECT_FALSE(store.Remove<Texture>("skin"));
}

TEST(ObjectTemplate, InstantiatesAFreshTreeUnderTheParentEachTime) {
    struct Awoken : Component {
        bool awoken = false;
        void Awake() override { awoken = true; }
    };
    World world;
    SceneObject& holder = world.CreateObject("holder");
    const ObjectTemplate sword("Sword", [](SceneObject& root) {
        root.AddComponent<Awoken>();
        // The child is made in the root's own world, so the callback captures nothing and works
        // for whichever world is passed to Instantiate.
        root.GetWorld().CreateObject("Blade", &root.GetTransform());
    });

    SceneObject& first = sword.Instantiate(world, &holder.GetTransform());
    SceneObject& second = sword.Instantiate(world);
    EXPECT_EQ(first.GetName(), "Sword");
    EXPECT_EQ(first.GetTransform().GetParent(), &holder.GetTransform());
    EXPECT_EQ(second.GetTransform().GetParent(), nullptr);
    // Two failed lookups would both be null and compare equal, so this also fails when neither
    // tree has a blade.
    EXPECT_NE(first.GetTransform().Find("Blade"), second.GetTransform().Find("Blade"));
    ASSERT_NE(first.GetComponent<Awoken>(), nullptr);
    // Awake has run by the time Instantiate returns; no world step was needed.
    EXPECT_TRUE(first.GetComponent<Awoken>()->awoken);
}

TEST(ApplicationSettings, DefaultsAndOverrides) {
    ApplicationSettings settings;
    EXPECT_FALSE(settings.IsEditor());
    EXPECT_EQ(settings.TargetFrameRate(), ApplicationSettings::DEFAULT_TARGET_FRAME_RATE);
    EXPECT_EQ(settings.PersistentDataPath().filename(), "riposte");
    settings.SetPersistentDataPath("/tmp/save-here");
    EXPECT_EQ(settings.PersistentDataPath(), std::filesystem::path("/tmp/save-here"));
}

}  // namespace
}  // namespace riposte::runtime
