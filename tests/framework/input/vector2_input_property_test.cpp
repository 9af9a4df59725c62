/*
 * Checks the input pieces that framework code reads from: a property that passes its hooks on to
 * an owned source, the two mouse sources, and the per-world registry of the player. A recording
 * source journals the calls it receives, which shows that each hook arrives once and in the order
 * it was made. The mouse and registry tests use a real world instead.
 */
#include "platform/framework/input/vector2_input_property.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/framework/characters/character_host.h"
#include "platform/framework/input/player_registry.h"
#include "platform/framework/input/pointer_input_sources.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework::test {
namespace {

// Journals each hook and reads a fixed vector.
class RecordingSource final : public Vector2InputSource {
public:
    // The journal is borrowed, not owned, so it must outlive the source.
    explicit RecordingSource(std::vector<std::string>& journal) : m_Journal(&journal) {}
    void OnStartup(runtime::World&) override { m_Journal->push_back("Startup"); }
    void OnDispose(runtime::World&) override { m_Journal->push_back("Dispose"); }
    void OnUpdate(runtime::World&) override { m_Journal->push_back("Update"); }
    glm::vec2 Read(runtime::World&) override {
        m_Journal->push_back("Read");
        return {1.0f, 2.0f};
    }

private:
    std::vector<std::string>* m_Journal;
};

TEST(Vector2InputProperty, ForwardsEveryHookToItsSource) {
    runtime::World world;
    std::vector<std::string> journal;
    Vector2InputProperty property(std::make_unique<RecordingSource>(journal));
    property.OnStartup(world);
    property.OnUpdate(world);
    EXPECT_EQ(property.Read(world), glm::vec2(1.0f, 2.0f));
    property.OnDispose(world);
    EXPECT_EQ(journal, (std::vector<std::string>{"Startup", "Update", "Read", "Dispose"}));
}

TEST(Vector2InputProperty, WithoutASourceReadsZero) {
    runtime::World world;
    Vector2InputProperty property;
    // With no source the hooks must do nothing, and reading still gives a value.
    property.OnStartup(world);
    EXPECT_EQ(property.Read(world), glm::vec2(0.0f));
}

TEST(PointerInputSources, ReadTheMouseMovementAndPosition) {
    runtime::World world;
    world.GetInput().GetMouse().MoveTo({10.0f, 20.0f});
    // This step closes the first move, so the next frame's movement is (13 - 10, 16 - 20) = (3,
    // -4) and not a distance from the starting position.
    world.Step(0.25f);
    world.GetInput().GetMouse().MoveTo({13.0f, 16.0f});
    world.Step(0.25f);
    InputVector2MotionSecondary motion;
    InputVector2MousePosition position;
    EXPECT_EQ(motion.Read(world), glm::vec2(3.0f, -4.0f));
    EXPECT_EQ(position.Read(world), glm::vec2(13.0f, 16.0f));
}

TEST(PlayerRegistry, ReadsNoneOnceThePlayerIsDestroyed) {
    runtime::World world;
    PlayerRegistry& players = PlayerRegistry::Get(world);
    EXPECT_EQ(&PlayerRegistry::Get(world), &players);
    EXPECT_EQ(players.Player(), nullptr);
    runtime::SceneObject& player = world.CreateObject("player");
    CharacterHost& character = player.AddComponent<CharacterHost>();
    players.SetPlayer(&player);
    EXPECT_EQ(players.Player(), &player);
    // Only the object was registered; the character is found through it.
    EXPECT_EQ(players.PlayerCharacter(), &character);
    world.Destroy(player);
    // No step runs after the destruction, so the registry must stop giving the player immediately.
    EXPECT_EQ(players.Player(), nullptr);
    EXPECT_EQ(players.PlayerCharacter(), nullptr);
}

}  // namespace
}  // namespace riposte::framework::test
