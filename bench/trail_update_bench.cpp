// Weapon-trail updates over whole swings: each iteration begins the trail and updates it once a
// frame for a swing of range(0) frames along an arc, stopping it for the last 8 (it still fades
// when the next swing begins); the begin, the stop and every update are timed (manual time per
// swing; "us/frame" is the same per frame). With range(1) = 1 a renderer reads the whole mesh
// after each update, so every frame resamples the path and rebuilds the strip; with 0 nobody
// reads it, as in a crowd whose trails are drawn but not looked at, and the trail pays only for
// its knots. The world steps between frames (untimed; the striker is disabled, so the world does
// not update the trail itself). Reports allocations per frame (counted by the replaced global
// operator new), which must be 0 once the lists have grown, and the segments of the last update.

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

constexpr float FRAME_SECONDS = 1.0f / 60.0f;
constexpr int FADING_FRAMES = 8;

// A character swinging a striker's blade around itself.
struct Swing {
    runtime::World world;
    runtime::SceneObject& character = world.CreateObject("character");
    framework::CharacterHost& host = character.AddComponent<framework::CharacterHost>();
    runtime::SceneObject& blade = world.CreateObject("blade", &character.GetTransform());
    Striker& striker = blade.AddComponent<Striker>();
    Trail& trail = striker.GetTrail();
    int frame = 0;

    Swing() {
        auto material =
            std::make_shared<runtime::Material>(std::make_shared<runtime::Shader>("Trail"));
        world.Resources().Add<runtime::Material>("Trail", material);
        trail.SetMaterial("Trail");
        world.Step(FRAME_SECONDS);
        striker.SetEnabled(false);
    }

    // Steps the world and places the blade on the next point of its arc.
    void NextFrame() {
        world.Step(FRAME_SECONDS);
        const float angle = 0.05f * static_cast<float>(frame++);
        blade.GetTransform().SetPosition({std::sin(angle), 1.0f, std::cos(angle)});
    }

    // What a renderer reads of the mesh.
    void ReadMesh() const {
        const runtime::Mesh& mesh = *trail.GetMesh();
        benchmark::DoNotOptimize(mesh.GetVertices().data());
        benchmark::DoNotOptimize(mesh.GetNormals().data());
        benchmark::DoNotOptimize(mesh.GetUVs().data());
        benchmark::DoNotOptimize(mesh.GetTriangles(0).data());
        benchmark::DoNotOptimize(mesh.GetBounds());
    }
};

// Begins the trail and swings the blade for `frames` frames; returns the allocations and adds
// the seconds of the begin and the updates (with the reads when `read`).
std::int64_t SwingOnce(Swing& swing, int frames, bool read, double& seconds) {
    std::int64_t allocations = 0;
    for (int i = 0; i < frames; ++i) {
        swing.NextFrame();
        const std::int64_t before = bench::AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        if (i == 0) swing.trail.Begin(swing.host, nullptr);
        if (i == frames - FADING_FRAMES) swing.trail.Stop();
        swing.trail.Update();
        if (read) swing.ReadMesh();
        const auto end = std::chrono::steady_clock::now();
        allocations += bench::AllocationCount() - before;
        seconds += std::chrono::duration<double>(end - start).count();
    }
    return allocations;
}

void TrailSwing(benchmark::State& state) {
    const auto frames = static_cast<int>(state.range(0));
    const bool read = state.range(1) != 0;
    Swing swing;
    double seconds = 0.0;
    SwingOnce(swing, frames, read, seconds);  // one swing grows the reused lists
    std::int64_t allocations = 0;
    double total = 0.0;
    for (auto _ : state) {
        seconds = 0.0;
        allocations += SwingOnce(swing, frames, read, seconds);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["us/frame"] =
        benchmark::Counter(total * 1e6 / frames, benchmark::Counter::kAvgIterations);
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / frames,
                                                        benchmark::Counter::kAvgIterations);
    state.counters["segments"] = static_cast<double>(swing.trail.Segments().size());
}

// Swings of a crowd's strike (16 frames) and of a long one (200 frames), unread and read.
BENCHMARK(TrailSwing)
    ->ArgsProduct({{16, 200}, {0, 1}})
    ->ArgNames({"frames", "read"})
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace riposte::melee
