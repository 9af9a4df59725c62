// One weapon-trail update with a 200-knot path: the knot is sampled, the whole path walked for
// its arc lengths, the visible stretch resampled along the spline, the strip mesh rebuilt and
// drawn. Each iteration swings the blade through 199 frames of an arc from a new begin, then
// times the 200th update alone (manual time). Reports allocations per update (counted by the
// replaced global operator new), which must be 0 once the lists have grown.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>

#include "allocation_counter.h"
#include "melee/striker/striker.h"
#include "platform/framework/characters/character_host.h"
#include "platform/runtime/rendering/material.h"
#include "platform/runtime/rendering/shader.h"
#include "platform/runtime/world/world.h"

namespace riposte::melee {
namespace {

constexpr int KNOTS = 200;
constexpr float FRAME_SECONDS = 1.0f / 60.0f;

// A character swinging a striker's blade around itself.
struct Swing {
    runtime::World world;
    runtime::SceneObject& character = world.CreateObject("character");
    framework::CharacterHost& host = character.AddComponent<framework::CharacterHost>();
    runtime::SceneObject& blade = world.CreateObject("blade", &character.GetTransform());
    Striker& striker = blade.AddComponent<Striker>();
    int frame = 0;

    Swing() {
        auto material =
            std::make_shared<runtime::Material>(std::make_shared<runtime::Shader>("Trail"));
        world.Resources().Add<runtime::Material>("Trail", material);
        striker.GetTrail().SetMaterial("Trail");
        world.Step(FRAME_SECONDS);
    }

    // Places the blade on the next point of its arc.
    void MoveBlade() {
        const float angle = 0.05f * static_cast<float>(frame++);
        blade.GetTransform().SetPosition({std::sin(angle), 1.0f, std::cos(angle)});
    }
};

// Swings the blade through KNOTS - 1 frames from a new begin, then returns the allocations
// and seconds of the KNOTS-th update.
std::int64_t SwingAndUpdate(Swing& swing, double& seconds) {
    swing.striker.GetTrail().Begin(swing.host, nullptr);
    for (int knot = 1; knot < KNOTS; ++knot) {
        swing.MoveBlade();
        swing.world.Step(FRAME_SECONDS);
    }
    swing.MoveBlade();
    const std::int64_t before = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    swing.striker.GetTrail().Update();
    const auto end = std::chrono::steady_clock::now();
    const std::int64_t allocations = bench::AllocationCount() - before;
    seconds = std::chrono::duration<double>(end - start).count();
    return allocations;
}

void TrailUpdate(benchmark::State& state) {
    Swing swing;
    double seconds = 0.0;
    SwingAndUpdate(swing, seconds);  // one pass grows the reused lists
    std::int64_t allocations = 0;
    for (auto _ : state) {
        allocations += SwingAndUpdate(swing, seconds);
        state.SetIterationTime(seconds);
    }
    benchmark::DoNotOptimize(swing.striker.GetTrail().GetMesh()->GetVertexCount());
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["segments"] = static_cast<double>(swing.striker.GetTrail().Segments().size());
}

BENCHMARK(TrailUpdate)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace riposte::melee
