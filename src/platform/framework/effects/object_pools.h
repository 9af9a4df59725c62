#pragma once

#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/runtime/resources/object_template.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::framework {

// The World's object pools (a framework service, see FrameworkServices): one pool per object
// template, of instances that are reused instead of being created and destroyed (hit effects,
// sparks). Instances live under the services object; an inactive instance is free. A picked
// instance is activated at the requested pose and, after its lifetime in seconds of game
// time, deactivated again by the pools' Update, which returns it to its pool. An instance
// deactivated by its user is free at once; one destroyed by its user leaves its pool.
class ObjectPools : public runtime::Component {
public:
    // Fills the pool of `prefab` up to `count` free or picked instances. Instances are built
    // inactive: their components awake when they are first picked.
    // Nothing without a template.
    void Prewarm(const std::shared_ptr<runtime::ObjectTemplate>& prefab, int count);

    // An instance of `prefab`, activated at `position` and `rotation` (world): a free one of
    // its pool, else a new one while the pool holds fewer than `count`, else the one picked
    // longest ago, deactivated and activated again. It is returned after `duration` seconds
    // (never, for 0 or less). nullptr without a template.
    runtime::SceneObject* Pick(const std::shared_ptr<runtime::ObjectTemplate>& prefab,
                               const glm::vec3& position, const glm::quat& rotation, int count,
                               float duration);

    // The number of live instances in the pool of `prefab`, free or picked.
    int Count(const runtime::ObjectTemplate& prefab) const;

protected:
    void Update() override;

private:
    struct Instance {
        runtime::Ref<runtime::SceneObject> object;
        double pickTime;    // game time
        double returnTime;  // game time; infinite when it is never returned
    };
    struct Pool {
        std::shared_ptr<runtime::ObjectTemplate> prefab;
        std::vector<Instance> instances;
    };

    // The pool of `prefab`, created empty on first use; its destroyed instances are dropped
    // (outside Update's walk).
    Pool& PoolOf(const std::shared_ptr<runtime::ObjectTemplate>& prefab);
    Instance& Create(Pool& pool);
    runtime::Transform& Nursery();
    static Instance* Choose(Pool& pool);

    std::vector<Pool> m_Pools;
    // An inactive child that new instances are built under, so that none of their hooks run.
    runtime::Ref<runtime::SceneObject> m_Nursery;
    // True while Update returns instances whose lifetime is over (their hooks may pick).
    bool m_Returning = false;
};

}  // namespace riposte::framework
