/*
 * Keeps reusable runners for each template and lends them out. Pick finds the pool, makes sure its
 * container exists, takes an idle runner or creates one, and configures it; Runner::Restore later
 * leads to Returned, which lists it again. The idle heap and the runners' m_Listed flags must
 * change together, or a runner could be listed twice or not at all. Counts come from the
 * container's children, not from the heap.
 */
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

// The World's pools once found, so that later uses need no search by name.
struct PoolsLink {
    runtime::Ref<RunnerPools> pools;
};

}  // namespace

RunnerPools& RunnerPools::Of(runtime::World& world) {
    // This is a reference into the World's services, so the assignment below is what spares the
    // next call the search.
    runtime::Ref<RunnerPools>& link = world.Services().Get<PoolsLink>().pools;
    if (RunnerPools* pools = link.Get()) return *pools;
    runtime::SceneObject* root = world.FindRoot(OBJECT_NAME);
    RunnerPools* pools = nullptr;
    if (root != nullptr) pools = root->GetComponent<RunnerPools>();
    if (root == nullptr) root = &world.CreateObject(std::string(OBJECT_NAME));
    // An existing root of that name is reused and given the component if it lacks one.
    if (pools == nullptr) pools = &root->AddComponent<RunnerPools>();
    link = pools;
    return *pools;
}

Runner* RunnerPools::CreateRunner(Pool& pool, runtime::SceneObject& container, bool listed) {
    runtime::SceneObject& object =
        pool.runnerTemplate->Instantiate(GetWorld(), &container.GetTransform());
    Runner* runner = object.GetComponent<Runner>();
    if (runner == nullptr) {
        // A template may add no Runner, as TRun's does when its copy fails; the object is then
        // removed so the container holds no leftovers.
        GetWorld().Destroy(object);
        return nullptr;
    }
    object.SetActive(false);
    runner->m_Pools = this;
    // The number stays with the runner for life, so an early runner, once restored, again goes
    // ahead of later ones.
    runner->m_Sequence = pool.made++;
    if (listed) PushIdle(pool, *runner);
    return runner;
}

RunnerPools::Pool& RunnerPools::PoolOf(
    const std::shared_ptr<const runtime::ObjectTemplate>& runnerTemplate) {
    // Templates match by identity, not content. The returned reference points into m_Pools, and
    // inserting another pool may invalidate it.
    auto found = std::find_if(m_Pools.begin(), m_Pools.end(), [&](const Pool& pool) {
        return pool.runnerTemplate == runnerTemplate;
    });
    if (found == m_Pools.end())
        found = m_Pools.insert(m_Pools.end(), Pool{runnerTemplate, {}, {}, 0});
    return *found;
}

runtime::SceneObject& RunnerPools::Container(Pool& pool, int prewarm) {
    if (runtime::SceneObject* container = pool.container.Get()) return *container;

    runtime::SceneObject& container =
        GetWorld().CreateObject(pool.runnerTemplate->GetName(), &GetTransform());
    pool.container = container;
    // Entries still here belong to an earlier container that is gone. The `made` counter is not
    // reset, so new numbers carry on from the old.
    pool.idle.clear();
    // A prewarm of 0 or less still makes one runner, and the first failure ends the loop.
    for (int i = 0; i < std::max(prewarm, 1); ++i) {
        if (CreateRunner(pool, container, true) == nullptr) break;
    }
    return container;
}

void RunnerPools::PushIdle(Pool& pool, Runner& runner) {
    runner.m_Listed = true;
    pool.idle.push_back({runner.m_Sequence, runner});
    // Standard heaps keep the greatest element on top, and LaterMade reverses that: of sequences
    // 3, 1 and 2, 1 comes out first.
    std::push_heap(pool.idle.begin(), pool.idle.end(), LaterMade);
}

Runner* RunnerPools::TakeIdle(Pool& pool) {
    // Entries can be out of date: a runner may have been destroyed, or activated by other means
    // while listed. Both are skipped, and clearing m_Listed lets the active one be listed again
    // when restored.
    while (!pool.idle.empty()) {
        std::pop_heap(pool.idle.begin(), pool.idle.end(), LaterMade);
        Runner* runner = pool.idle.back().runner.Get();
        pool.idle.pop_back();
        if (runner == nullptr) continue;
        runner->m_Listed = false;
        if (runner->IsIdle()) return runner;
    }
    return nullptr;
}

void RunnerPools::Returned(Runner& runner) {
    // Restoring a runner that is already listed stops here, which keeps a second entry out of the
    // heap.
    if (runner.m_Listed) return;
    const runtime::Transform* parent = runner.GetTransform().GetParent();
    for (Pool& pool : m_Pools) {
        // The pool is recognised by its container being the runner's direct parent, so a runner
        // moved elsewhere is not listed again.
        if (parent != nullptr && pool.container.Get() == &parent->GetSceneObject()) {
            PushIdle(pool, runner);
            return;
        }
    }
}

Runner* RunnerPools::Pick(const std::shared_ptr<const runtime::ObjectTemplate>& runnerTemplate,
                          int prewarm, const RunnerConfig& config) {
    if (runnerTemplate == nullptr) return nullptr;
    Pool& pool = PoolOf(runnerTemplate);
    runtime::SceneObject& container = Container(pool, prewarm);
    Runner* picked = TakeIdle(pool);
    // Created unlisted because it goes straight into use; its first Restore lists it.
    if (picked == nullptr) picked = CreateRunner(pool, container, false);
    if (picked != nullptr) picked->Configure(config);
    return picked;
}

void RunnerPools::Prewarm(const std::shared_ptr<const runtime::ObjectTemplate>& runnerTemplate,
                          int prewarm) {
    if (runnerTemplate != nullptr) Container(PoolOf(runnerTemplate), prewarm);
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
