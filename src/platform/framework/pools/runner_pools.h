#pragma once

#include <cstddef>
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
// root object "Runner Pools", created with it on first use; each pool keeps its runners as
// children of one object named after its template. Nothing global: another World has its own.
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

    // How many runners the pool of `runnerTemplate` holds, and how many of them are idle; 0 for
    // a template never picked.
    std::size_t RunnerCount(const runtime::ObjectTemplate& runnerTemplate) const {
        return CountRunners(runnerTemplate, false);
    }
    std::size_t IdleCount(const runtime::ObjectTemplate& runnerTemplate) const {
        return CountRunners(runnerTemplate, true);
    }

private:
    struct Pool {
        std::shared_ptr<const runtime::ObjectTemplate> runnerTemplate;
        runtime::Ref<runtime::SceneObject> container;
    };

    // The pool of the template with its container, made (and prewarmed) when missing.
    runtime::SceneObject& Container(
        const std::shared_ptr<const runtime::ObjectTemplate>& runnerTemplate, int prewarm);
    const runtime::SceneObject* FindContainer(const runtime::ObjectTemplate& runnerTemplate) const;
    std::size_t CountRunners(const runtime::ObjectTemplate& runnerTemplate, bool idleOnly) const;
    // A new idle runner in `container`; null (and nothing left behind) when the template makes
    // no Runner.
    Runner* CreateRunner(const runtime::ObjectTemplate& runnerTemplate,
                         runtime::SceneObject& container);

    std::vector<Pool> m_Pools;
};

}  // namespace riposte::framework
