#include "platform/framework/pools/runner_pools.h"

#include <algorithm>
#include <string>

#include "platform/runtime/world/world.h"

namespace riposte::framework {
namespace {

// The Runner of a pooled object, or nullptr.
Runner* RunnerOf(const runtime::Transform& child) {
    return child.GetSceneObject().GetComponent<Runner>();
}

}  // namespace

RunnerPools& RunnerPools::Of(runtime::World& world) {
    runtime::SceneObject* root = world.FindRoot(OBJECT_NAME);
    if (root != nullptr) {
        if (auto* pools = root->GetComponent<RunnerPools>()) return *pools;
    } else {
        root = &world.CreateObject(std::string(OBJECT_NAME));
    }
    return root->AddComponent<RunnerPools>();
}

Runner* RunnerPools::CreateRunner(const runtime::ObjectTemplate& runnerTemplate,
                                  runtime::SceneObject& container) {
    runtime::SceneObject& object =
        runnerTemplate.Instantiate(GetWorld(), &container.GetTransform());
    Runner* runner = object.GetComponent<Runner>();
    if (runner == nullptr) {
        GetWorld().Destroy(object);
        return nullptr;
    }
    object.SetActive(false);
    return runner;
}

runtime::SceneObject& RunnerPools::Container(
    const std::shared_ptr<const runtime::ObjectTemplate>& runnerTemplate, int prewarm) {
    auto found = std::find_if(m_Pools.begin(), m_Pools.end(), [&](const Pool& pool) {
        return pool.runnerTemplate == runnerTemplate;
    });
    if (found == m_Pools.end()) found = m_Pools.insert(m_Pools.end(), Pool{runnerTemplate, {}});
    if (runtime::SceneObject* container = found->container.Get()) return *container;

    runtime::SceneObject& container =
        GetWorld().CreateObject(runnerTemplate->GetName(), &GetTransform());
    found->container = container;
    for (int i = 0; i < std::max(prewarm, 1); ++i) {
        if (CreateRunner(*runnerTemplate, container) == nullptr) break;
    }
    return container;
}

Runner* RunnerPools::Pick(const std::shared_ptr<const runtime::ObjectTemplate>& runnerTemplate,
                          int prewarm, const RunnerConfig& config) {
    if (runnerTemplate == nullptr) return nullptr;
    runtime::SceneObject& container = Container(runnerTemplate, prewarm);
    Runner* picked = nullptr;
    for (const runtime::Transform* child : container.GetTransform().Children()) {
        Runner* runner = RunnerOf(*child);
        if (runner != nullptr && runner->IsIdle()) {
            picked = runner;
            break;
        }
    }
    if (picked == nullptr) picked = CreateRunner(*runnerTemplate, container);
    if (picked != nullptr) picked->Configure(config);
    return picked;
}

const runtime::SceneObject* RunnerPools::FindContainer(
    const runtime::ObjectTemplate& runnerTemplate) const {
    for (const Pool& pool : m_Pools) {
        if (pool.runnerTemplate.get() == &runnerTemplate) return pool.container.Get();
    }
    return nullptr;
}

std::size_t RunnerPools::CountRunners(const runtime::ObjectTemplate& runnerTemplate,
                                      bool idleOnly) const {
    const runtime::SceneObject* container = FindContainer(runnerTemplate);
    if (container == nullptr) return 0;
    const auto& children = container->GetTransform().Children();
    return static_cast<std::size_t>(std::count_if(
        children.begin(), children.end(), [idleOnly](const runtime::Transform* child) {
            const Runner* runner = RunnerOf(*child);
            return runner != nullptr && (!idleOnly || runner->IsIdle());
        }));
}

}  // namespace riposte::framework
