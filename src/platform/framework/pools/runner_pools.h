#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/framework/pools/runner.h"
#include "platform/runtime/resources/object_template.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::runtime {
class World;
}

namespace riposte::framework {

// A World's pools of runners, one pool per runner template. Lives as a component on the World's
// root object "Runner Pools", created with it on first use and found again through the World's
// services (no search by name per use); each pool keeps its runners as children of one object
// named after its template, and its idle runners in a free list ordered by creation, so a pick
// takes the earliest-made idle runner without scanning the busy ones. Runners return to the
// list through Runner::Restore. Nothing global: another World has its own.
class RunnerPools final : public runtime::Component {
public:
    // The name of the root object that holds the pools.
    static constexpr std::string_view OBJECT_NAME = "Runner Pools";

    // The pools of `world`, found on its "Runner Pools" root object or created there.
    static RunnerPools& Of(runtime::World& world);

    // An idle runner of `runnerTemplate`, configured with `config` and active until restored
    // (Runner::Restore). The first pick of a template fills its pool with `prewarm` runners
    // (at least one); when every runner is busy one more is made. Null when the template makes
    // objects without a Runner (those are destroyed) or is null.
    Runner* Pick(const std::shared_ptr<const runtime::ObjectTemplate>& runnerTemplate, int prewarm,
                 const RunnerConfig& config);
    // Fills the pool of `runnerTemplate` as its first Pick would (`prewarm` idle runners, at
    // least one), without picking one, so that the first Pick makes nothing. A pool already
    // made is left as it is; a null template does nothing.
    void Prewarm(const std::shared_ptr<const runtime::ObjectTemplate>& runnerTemplate, int prewarm);

    // How many runners the pool of `runnerTemplate` holds, and how many of them are idle; 0 for
    // a template never picked.
    std::size_t RunnerCount(const runtime::ObjectTemplate& runnerTemplate) const {
        return CountRunners(runnerTemplate, false);
    }
    std::size_t IdleCount(const runtime::ObjectTemplate& runnerTemplate) const {
        return CountRunners(runnerTemplate, true);
    }

private:
    friend class Runner;

    // An idle runner and its place in its pool's creation order.
    struct Idle {
        std::int64_t sequence;
        runtime::Ref<Runner> runner;
    };
    struct Pool {
        std::shared_ptr<const runtime::ObjectTemplate> runnerTemplate;
        runtime::Ref<runtime::SceneObject> container;
        std::vector<Idle> idle;  // a min-heap by sequence
        std::int64_t made = 0;
    };

    Pool& PoolOf(const std::shared_ptr<const runtime::ObjectTemplate>& runnerTemplate);
    // Lists a restored runner of these pools as idle again.
    void Returned(Runner& runner);
    // The earliest-made idle runner of `pool`, taken off its list; null when none is idle.
    static Runner* TakeIdle(Pool& pool);

    // The pool's container, made (and the pool prewarmed) when missing.
    runtime::SceneObject& Container(Pool& pool, int prewarm);
    void PushIdle(Pool& pool, Runner& runner);
    // The idle list's heap order: the earliest-made runner on top.
    static bool LaterMade(const Idle& a, const Idle& b) { return a.sequence > b.sequence; }
    const runtime::SceneObject* FindContainer(const runtime::ObjectTemplate& runnerTemplate) const;
    std::size_t CountRunners(const runtime::ObjectTemplate& runnerTemplate, bool idleOnly) const;
    // A new idle runner in the pool's container; null (and nothing left behind) when the
    // template makes no Runner. `listed` puts it on the pool's idle list.
    Runner* CreateRunner(Pool& pool, runtime::SceneObject& container, bool listed);

    std::vector<Pool> m_Pools;
};

}  // namespace riposte::framework
