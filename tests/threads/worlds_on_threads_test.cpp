#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "customizer/ui/customization_scene.h"
#include "melee/duel_fixture.h"
#include "support/temporary_folder.h"

namespace riposte {
namespace {

// A fight in a World of its own: the attacker slashes three times with hit pauses on (the
// World's time-scale layers) while its blade sweeps the defender's body (the strikers' hit
// buffer). Its outcome is the text of every hit and the defender's state, frame by frame.
class Fight final : public melee::test::DuelScene {
public:
    std::string Play() {
        AddStriker(m_AttackerObject, "blade", {0.0f, 0.0f, 1.25f});
        AddBody(m_DefenderObject);
        m_Slash->OnHitInstructions().Add(std::make_unique<testing::RecordingInstruction>("hit"));
        std::ostringstream out;
        for (int round = 0; round < 3; ++round) {
            StartSlash();
            for (int frame = 0; frame < 96; ++frame) {
                Step();
                out << static_cast<int>(m_AttackerStance.CurrentPhase()) << ' '
                    << m_Defender.GetCombat().GetPoise().Current() << ' '
                    << m_World.GetTime().GameTime() << ';';
            }
        }
        for (const std::string& label : m_AttackerJournal.Labels())
            out << label << ',';
        return out.str();
    }
};

struct Outcome {
    std::string fight;
    customizer::test::CustomizationSceneOutcome scene;

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome PlayAlone() {
    Outcome outcome;
    outcome.fight = Fight().Play();
    testing::TemporaryFolder folder;
    outcome.scene = customizer::test::PlayCustomizationScene(folder.Path());
    return outcome;
}

// Worlds never share state: four Worlds played at once on four threads (several times over)
// come out exactly as one World played alone.
TEST(WorldsOnThreadsTest, WorldsSteppedAtOnceOnSeveralThreadsMatchOneWorldAlone) {
    const Outcome alone = PlayAlone();
    ASSERT_NE(alone.fight.find("hit"), std::string::npos);
    ASSERT_FLOAT_EQ(alone.scene.sliderValue, -1.0f);

    constexpr int THREADS = 4;
    constexpr int ROUNDS = 3;
    std::vector<Outcome> outcomes(THREADS * ROUNDS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([&outcomes, t] {
            for (int round = 0; round < ROUNDS; ++round)
                outcomes[static_cast<std::size_t>(t * ROUNDS + round)] = PlayAlone();
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (const Outcome& outcome : outcomes)
        EXPECT_EQ(outcome, alone);
}

}  // namespace
}  // namespace riposte
