#include "platform/framework/effects/object_pools.h"

#include <algorithm>
#include <limits>

#include "platform/runtime/world/world.h"

namespace riposte::framework {

ObjectPools::Pool& ObjectPools::PoolOf(const std::shared_ptr<runtime::ObjectTemplate>& prefab) {
    auto found = std::find_if(m_Pools.begin(), m_Pools.end(),
                              [&](const Pool& pool) { return pool.prefab == prefab; });
    Pool& pool = found != m_Pools.end() ? *found : m_Pools.emplace_back(Pool{prefab, {}});
    // Update's walk keeps every index in place; the next pick after it drops them.
    if (!m_Returning) {
        std::erase_if(pool.instances, [](const Instance& instance) { return !instance.object; });
    }
    return pool;
}

runtime::Transform& ObjectPools::Nursery() {
    if (!m_Nursery) {
        runtime::SceneObject& nursery = GetWorld().CreateObject("Pool Nursery", &GetTransform());
        nursery.SetActive(false);
        m_Nursery = nursery;
    }
    return m_Nursery->GetTransform();
}

// Built under the inactive nursery, then moved out inactive itself: no hook runs.
ObjectPools::Instance& ObjectPools::Create(Pool& pool) {
    runtime::SceneObject& object = pool.prefab->Instantiate(GetWorld(), &Nursery());
    object.SetActive(false);
    object.GetTransform().SetParent(&GetTransform(), false);
    return pool.instances.emplace_back(Instance{object, 0.0, 0.0});
}

void ObjectPools::Prewarm(const std::shared_ptr<runtime::ObjectTemplate>& prefab, int count) {
    if (prefab == nullptr) return;
    Pool& pool = PoolOf(prefab);
    while (static_cast<int>(pool.instances.size()) < count)
        Create(pool);
}

// A free instance, or else the live one picked longest ago; nullptr when none is live.
ObjectPools::Instance* ObjectPools::Choose(Pool& pool) {
    Instance* oldest = nullptr;
    for (Instance& instance : pool.instances) {
        if (!instance.object) continue;
        if (!instance.object->ActiveSelf()) return &instance;
        if (oldest == nullptr || instance.pickTime < oldest->pickTime) oldest = &instance;
    }
    return oldest;
}

runtime::SceneObject* ObjectPools::Pick(const std::shared_ptr<runtime::ObjectTemplate>& prefab,
                                        const glm::vec3& position, const glm::quat& rotation,
                                        int count, float duration) {
    if (prefab == nullptr) return nullptr;
    Pool& pool = PoolOf(prefab);
    Instance* instance = Choose(pool);
    if (instance == nullptr ||
        (instance->object->ActiveSelf() && static_cast<int>(pool.instances.size()) < count)) {
        instance = &Create(pool);
    }
    const double now = GetWorld().GetTime().GameTime();
    instance->pickTime = now;
    instance->returnTime =
        duration > 0.0f ? now + duration : std::numeric_limits<double>::infinity();
    // From here on hooks run, which may pick too: the instance's entry is not read again.
    runtime::SceneObject& object = *instance->object;
    object.SetActive(false);  // a reused instance starts over
    object.GetTransform().SetPositionAndRotation(position, rotation);
    object.SetActive(true);
    return &object;
}

int ObjectPools::Count(const runtime::ObjectTemplate& prefab) const {
    for (const Pool& pool : m_Pools) {
        if (pool.prefab.get() == &prefab) {
            return static_cast<int>(
                std::count_if(pool.instances.begin(), pool.instances.end(),
                              [](const Instance& i) { return bool(i.object); }));
        }
    }
    return 0;
}

// The hooks of a returned instance may pick (growing a pool or the list of pools), so the walk
// goes by index over what there was when it began; what a hook picks is not due yet anyway.
void ObjectPools::Update() {
    const double now = GetWorld().GetTime().GameTime();
    m_Returning = true;
    const std::size_t poolCount = m_Pools.size();
    for (std::size_t p = 0; p < poolCount; ++p) {
        const std::size_t count = m_Pools[p].instances.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Instance& instance = m_Pools[p].instances[i];
            runtime::SceneObject* object = instance.object.Get();
            if (object != nullptr && object->ActiveSelf() && now >= instance.returnTime) {
                object->SetActive(false);
            }
        }
    }
    m_Returning = false;
}

}  // namespace riposte::framework
