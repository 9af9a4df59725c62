#include "platform/runtime/world/world.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/core/prefetch.h"

namespace riposte::runtime {
namespace {

// Where a walk over `children` goes on once it has visited `visited`, found at `index`: the
// visit's hooks may have moved that child away (a pooled effect returning to its pool) or
// elsewhere among its siblings, and the walk must still reach every sibling that stayed.
std::size_t NextChild(const std::vector<Transform*>& children, std::size_t index,
                      const Transform* visited) {
    if (index < children.size() && children[index] == visited) return index + 1;
    const auto found = std::find(children.begin(), children.end(), visited);
    if (found == children.end()) return std::min(index, children.size());
    return static_cast<std::size_t>(found - children.begin()) + 1;
}

}  // namespace

World::World(std::uint64_t seed) : m_Random(seed) {
    // A routine nobody awaits has no one else to tell about its failure.
    m_Tasks.SetUnobservedErrorHandler([this](const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            m_Log.Error(std::string("Task failed: ") + e.what());
        } catch (...) {
            m_Log.Error("Task failed: unknown error");
        }
    });
}

World::~World() {
    for (std::size_t i = 0; i < m_Objects.size(); ++i) {
        SceneObject& object = *m_Objects[i];
        if (!object.IsDestroyed() && object.GetTransform().GetParent() == nullptr) Destroy(object);
    }
}

void World::Register(WorldObject& object) {
    object.m_World = this;
    object.m_Registry = &m_Registry;
    object.m_Handle = m_Registry.Add(&object);
    object.m_InstanceId = m_NextInstanceId++;
}

SceneObject& World::CreateObject(std::string name, Transform* parent) {
    if (parent != nullptr && parent->GetSceneObject().IsDestroyed()) {
        throw ArgumentError("World::CreateObject: the parent is destroyed");
    }
    auto created = std::make_unique<SceneObject>(std::move(name));
    SceneObject& object = *created;
    Register(object);
    m_Objects.push_back(std::move(created));
    if (parent != nullptr) {
        object.GetTransform().SetParent(parent, false);
    } else {
        object.m_ActiveInHierarchy = true;
    }
    return object;
}

void World::RegisterComponent(Component& component) {
    Register(component);
    component.m_OwnerActive = component.m_Owner->ActiveInHierarchy();
    m_FixedUpdates.push_back(&component);
    m_Updates.push_back(&component);
    m_LateUpdates.push_back(&component);
    m_PendingStart.push_back(&component);
    if (component.m_Owner->ActiveInHierarchy()) ActivateComponent(component);
}

void World::ActivateComponent(Component& component) {
    if (!component.m_Awoken) {
        component.m_Awoken = true;
        component.Awake();
    }
    if (component.m_Enabled && !component.m_Live && !component.IsDestroyed() &&
        component.m_Owner->ActiveInHierarchy()) {
        component.m_Live = true;
        component.OnEnable();
    }
}

void World::DeactivateComponent(Component& component) {
    if (!component.m_Live) return;
    component.m_Live = false;
    component.OnDisable();
}

void World::RefreshComponent(Component& component) {
    if (component.IsDestroyed() || !component.m_Owner->ActiveInHierarchy()) return;
    if (component.m_Enabled) {
        ActivateComponent(component);
    } else {
        DeactivateComponent(component);
    }
}

void World::RefreshActivation(SceneObject& object) {
    if (object.IsDestroyed()) return;
    const Transform* parent = object.GetTransform().GetParent();
    UpdateActivation(object, parent == nullptr || parent->GetSceneObject().ActiveInHierarchy());
}

// Parents change state before their children. Hooks may change the hierarchy, so children are
// walked by index (see NextChild) and every step re-checks what it reads.
void World::UpdateActivation(SceneObject& object, bool parentActive) {
    const bool active = parentActive && object.m_ActiveSelf && !object.IsDestroyed();
    if (active == object.m_ActiveInHierarchy) return;
    object.m_ActiveInHierarchy = active;
    auto& components = object.m_Components;
    // Every component sees the new state before the first hook runs.
    for (const auto& component : components)
        component->m_OwnerActive = active;
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.IsDestroyed()) continue;
        if (active) {
            ActivateComponent(component);
        } else {
            DeactivateComponent(component);
        }
    }
    const auto& children = object.GetTransform().Children();
    for (std::size_t i = 0; i < children.size();) {
        Transform* child = children[i];
        UpdateActivation(child->GetSceneObject(), object.m_ActiveInHierarchy);
        i = NextChild(children, i, child);
    }
}

void World::Destroy(SceneObject& object) {
    if (object.IsDestroyed()) return;
    object.GetTransform().Detach();
    MarkDestroyed(object);
}

void World::MarkDestroyed(SceneObject& object) {
    auto& components = object.m_Components;
    for (std::size_t i = 0; i < components.size(); ++i)
        MarkDestroyed(*components[i]);
    // A hook that moved the object under a live parent does not keep it there: a destroyed
    // object is a root or lies under a destroyed one, so it is freed with it or alone.
    if (const Transform* parent = object.GetTransform().GetParent();
        parent != nullptr && !parent->GetSceneObject().IsDestroyed()) {
        object.GetTransform().Detach();
    }
    object.m_Destroyed = true;
    object.m_ActiveInHierarchy = false;
    for (const auto& component : components)
        component->m_OwnerActive = false;
    m_Registry.Remove(object.m_Handle);
    ++m_DestroyedObjectCount;
    const auto& children = object.GetTransform().Children();
    for (std::size_t i = 0; i < children.size();) {
        Transform* child = children[i];
        MarkDestroyed(child->GetSceneObject());
        i = NextChild(children, i, child);
    }
}

void World::Destroy(Component& component) { MarkDestroyed(component); }

void World::MarkDestroyed(Component& component) {
    if (component.IsDestroyed()) return;
    DeactivateComponent(component);
    component.m_Destroyed = true;
    m_Registry.Remove(component.m_Handle);
    m_DestroyedComponents.push_back(&component);
    component.m_Routines.CancelAll();
    if (component.m_Awoken) component.OnDestroy();
}

void World::Step(float seconds) {
    m_Time.BeginFrame(seconds);
    m_Input.Update();
    m_DrawList.BeginFrame();
    m_EventSystem.Process();
    StartPending();

    m_FixedAccumulator += m_Time.FixedCatchUp();
    const double fixedStep = m_Time.FixedDeltaTime();
    if (m_FixedAccumulator >= fixedStep) {
        m_Time.EnterFixedStep();
        while (m_FixedAccumulator >= fixedStep) {
            RunPass(m_FixedUpdates, Component::FIXED_UPDATE, [](Component& c) { c.FixedUpdate(); });
            m_Physics.FixedStep();
            m_FixedAccumulator -= fixedStep;
        }
        m_Time.LeaveFixedStep();
    }

    RunPass(m_Updates, Component::UPDATE, [](Component& c) { c.Update(); });
    m_Tasks.ResumeWaiting(m_Time);
    RunPass(m_LateUpdates, Component::LATE_UPDATE, [](Component& c) { c.LateUpdate(); });
    m_DrawList.RecordRenderers();
    FreeDestroyed();
}

// Components added while this runs (for instance in another's Start) start in the same pass.
void World::StartPending() {
    for (std::size_t i = 0; i < m_PendingStart.size(); ++i) {
        Component& component = *m_PendingStart[i];
        if (component.IsDestroyed() || !component.IsActiveAndEnabled()) continue;
        component.m_Started = true;
        component.Start();
    }
    std::erase_if(m_PendingStart,
                  [](const Component* c) { return c->m_Started || c->IsDestroyed(); });
}

// Components added during the pass are not visited: they have not started. A component whose
// call reached the base hook has no hook for the pass and leaves its list (a destroyed one is
// still readable until the end of the frame). The components lie apart on the heap, so each
// one's flags are fetched a few components ahead.
template <class Hook>
void World::RunPass(std::vector<Component*>& visited, std::uint8_t pass, Hook hook) {
    constexpr std::size_t AHEAD = 4;
    const std::size_t count = visited.size();
    bool left = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + AHEAD < count) Prefetch(visited[i + AHEAD]);
        Component& component = *visited[i];
        if (!component.m_Started || !component.IsActiveAndEnabled()) continue;
        hook(component);
        left = left || (component.m_Passes & pass) == 0;
    }
    if (left)
        std::erase_if(visited, [pass](const Component* c) { return (c->m_Passes & pass) == 0; });
}

void World::FreeDestroyed() {
    if (m_DestroyedComponents.empty() && m_DestroyedObjectCount == 0) return;
    const auto destroyed = [](const Component* c) { return c->IsDestroyed(); };
    std::erase_if(m_FixedUpdates, destroyed);
    std::erase_if(m_Updates, destroyed);
    std::erase_if(m_LateUpdates, destroyed);
    std::erase_if(m_PendingStart, destroyed);
    for (Component* component : m_DestroyedComponents) {
        SceneObject& owner = *component->m_Owner;
        if (owner.IsDestroyed()) continue;  // freed with its object below
        std::erase_if(owner.m_Components, [&](const auto& c) { return c.get() == component; });
    }
    m_DestroyedComponents.clear();
    if (m_DestroyedObjectCount > 0) {
        std::erase_if(m_Objects, [](const auto& object) { return object->IsDestroyed(); });
        m_DestroyedObjectCount = 0;
    }
}

SceneObject* World::FindRoot(std::string_view name) const {
    for (const auto& object : m_Objects) {
        if (!object->IsDestroyed() && object->GetTransform().GetParent() == nullptr &&
            object->GetName() == name) {
            return object.get();
        }
    }
    return nullptr;
}

void World::GetRootObjects(std::vector<SceneObject*>& out) const {
    for (const auto& object : m_Objects) {
        if (!object->IsDestroyed() && object->GetTransform().GetParent() == nullptr) {
            out.push_back(object.get());
        }
    }
}

}  // namespace riposte::runtime
