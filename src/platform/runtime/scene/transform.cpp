/*
 * Links transforms into a tree and converts between local and world space. Only local values are
 * stored as truth; world matrix, rotation and scale sit in a cache that MarkChanged invalidates
 * down the tree and Recompute refills on demand, pulling from the parent first. World setters
 * convert their input through the parent's current world values and store the local result.
 * Reparenting combines both halves: it reads the world pose, relinks, then writes the pose back
 * under the new parent.
 */
#include "platform/runtime/scene/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/world/world.h"

namespace riposte::runtime {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Setting the current parent again is a no-op, so the sibling order is kept.
    if (parent == m_Parent) return;
    if (parent != nullptr && parent->IsChildOf(*this)) {
        throw ArgumentError("Transform::SetParent: a transform cannot be parented under itself");
    }
    // Read before Detach, because these values derive from the old parent chain.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();
    Detach();
    m_Parent = parent;
    if (parent != nullptr) parent->m_Children.push_back(this);
    // Detach does nothing for a root, so the cache has to be marked here too; a valid cache under
    // a stale parent would stop later walks too early.
    MarkChanged();
    if (worldPositionStays) {
        SetPositionAndRotation(position, rotation);
        const glm::vec3 parentScale = parent != nullptr ? parent->LossyScale() : glm::vec3(1.0f);
        // Divides out the new parent's scale per axis: world scale 6 under a parent scale of 2
        // gives local 3. A zero parent axis takes the world value as it is.
        SetLocalScale(glm::vec3(parentScale.x != 0.0f ? scale.x / parentScale.x : scale.x,
                                parentScale.y != 0.0f ? scale.y / parentScale.y : scale.y,
                                parentScale.z != 0.0f ? scale.z / parentScale.z : scale.z));
    }
    // Comes last, so that activation sees the finished link and pose.
    m_Owner->GetWorld().RefreshActivation(*m_Owner);
}

void Transform::Detach() {
    if (m_Parent == nullptr) return;
    auto& siblings = m_Parent->m_Children;
    // Relies on the two-way link: a transform with a parent is listed in that parent's children,
    // so the search finds it.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    m_Parent = nullptr;
    MarkChanged();
}

void Transform::MarkChanged() {
    // PhysicsWorld therefore hears of a move once per valid-to-stale change, not on each setter
    // call.
    if (!m_World.valid) return;
    m_World.valid = false;
    if (m_DynamicColliders != nullptr) m_Owner->GetWorld().GetPhysics().PoseChanged(*this);
    for (Transform* child : m_Children)
        child->MarkChanged();
}

void Transform::Recompute() const {
    if (m_Parent == nullptr) {
        m_World.matrix = LocalMatrix();
        m_World.rotation = m_LocalRotation;
        m_World.lossyScale = m_LocalScale;
    } else {
        // Recurses up through stale ancestors until it meets a valid one or the root.
        const WorldValues& parent = m_Parent->World();
        m_World.matrix = parent.matrix * LocalMatrix();
        m_World.rotation = parent.rotation * m_LocalRotation;
        m_World.lossyScale = parent.lossyScale * m_LocalScale;
    }
    m_World.valid = true;
}

std::size_t Transform::GetSiblingIndex() const {
    if (m_Parent == nullptr) return 0;
    const auto& siblings = m_Parent->m_Children;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) -
                                    siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (m_Parent == nullptr) return;
    auto& siblings = m_Parent->m_Children;
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(GetSiblingIndex()));
    // The size is taken after the erase: with four siblings, index 9 becomes 3, the last place.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

// Walks one name per pass: "Hips/Spine" looks up "Hips", then "Spine" among its children. An empty
// path returns this transform. Among siblings of equal name the first wins, with no return to the
// others if the rest of the path fails.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const auto& children = current->m_Children;
        auto found = std::find_if(children.begin(), children.end(), [&](const Transform* child) {
            return child->m_Owner->GetName() == name;
        });
        if (found == children.end()) return nullptr;
        current = *found;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->m_Parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->m_Parent != nullptr)
        t = t->m_Parent;
    return *t;
}

glm::vec3 Transform::Position() const {
    // Needs only the parent's matrix, so this transform's own cache may stay stale.
    return m_Parent == nullptr ? m_LocalPosition : m_Parent->TransformPoint(m_LocalPosition);
}

void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(m_Parent == nullptr ? position : m_Parent->InverseTransformPoint(position));
}

void Transform::SetRotation(const glm::quat& rotation) {
    const glm::quat world = glm::normalize(rotation);
    // Solves parent * local = world for local: with a parent turned 90 degrees and a target of 120
    // about the same axis, local is 30.
    m_LocalRotation =
        m_Parent == nullptr ? world : glm::normalize(glm::inverse(m_Parent->Rotation()) * world);
    MarkChanged();
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// Scales first, then rotates, then translates: with scale 2, no rotation and position (5, 0, 0),
// the point (1, 0, 0) maps to (7, 0, 0).
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), m_LocalPosition);
    matrix *= glm::mat4_cast(m_LocalRotation);
    return glm::scale(matrix, m_LocalScale);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(World().matrix * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformVector(const glm::vec3& vector) const {
    // A w of 0 drops the matrix's translation, which the 1 in TransformPoint lets in.
    return glm::vec3(World().matrix * glm::vec4(vector, 0.0f));
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& vector) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(vector, 0.0f));
}

}  // namespace riposte::runtime
