/*
 * Turns the movement of a section object into strike contacts. The section getter names the object
 * whose transform drives the shape, and the shape collects what it touches on the layer mask.
 * OnBegin, OnUpdate and OnStop cover one strike; each asks for the section and does nothing when
 * there is none.
 */
#include "melee/striker/striker.h"

#include "melee/striker/striker_shapes.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::melee {

Striker::Striker()
    : m_Section(std::make_unique<framework::GetSceneObjectSelf>()),
      m_Shape(std::make_unique<StrikerSphere>()) {}

void Striker::SetShape(std::unique_ptr<TStrikerShape> shape) {
    // The strike methods dereference m_Shape unchecked, so null is refused before the current
    // shape is replaced.
    if (shape == nullptr) throw runtime::ArgumentError("Striker::SetShape: the shape is none");
    m_Shape = std::move(shape);
}

// Binds the section to this striker's own object directly, so the getter yields it whatever args
// it is given.
void Striker::Reset() {
    m_Section = framework::ValueGetter<runtime::Ref<runtime::SceneObject>>(
        std::make_unique<framework::GetSceneObjectInstance>(GetSceneObject()));
}

void Striker::OnBegin(framework::CharacterHost& character, const TrailOverrides* skillTrail) {
    runtime::SceneObject* section = Section();
    if (section == nullptr) return;
    m_Shape->Start(section->GetTransform());
    m_Trail.Begin(character, skillTrail);
}

const std::vector<StrikeOutput>& Striker::OnUpdate(int predictions) {
    // The result is a reference, so the early exits return the lasting EMPTY list; a temporary
    // would dangle.
    if (!m_CanUpdate) return EMPTY;
    runtime::SceneObject* section = Section();
    if (section == nullptr) return EMPTY;
    return m_Shape->Collect(section->GetTransform(), m_LayerMask, predictions);
}

void Striker::OnStop() {
    runtime::SceneObject* section = Section();
    if (section == nullptr) return;
    m_Shape->Stop(section->GetTransform());
    m_Trail.Stop();
}

void Striker::OnDrawGizmos(runtime::DebugDraw& draw, bool isPlaying) const {
    runtime::SceneObject* section = nullptr;
    if (isPlaying) {
        section = Section();
    } else {
        // Outside play the args are built on the spot, with this object as self and no target, and
        // a missing section falls back to this object so the shape can still be drawn.
        section = m_Section.Get(framework::ScriptArgs(GetSceneObject(), nullptr)).Get();
        if (section == nullptr) section = &GetSceneObject();
    }
    if (section != nullptr) m_Shape->OnDrawGizmos(draw, section->GetTransform(), isPlaying);
    m_Trail.OnDrawGizmos(draw);
}

void Striker::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_ID", m_ID);
    std::int32_t layerMask = m_LayerMask.Value();
    visitor.Visit("m_LayerMask", layerMask);
    // The mask is visited through a plain integer copy, which is stored back only when reading, so
    // writing leaves the mask untouched.
    if (visitor.IsReading()) m_LayerMask = runtime::LayerMask::FromValue(layerMask);
    visitor.Visit("m_Section", m_Section);
    visitor.Visit("m_Shape", m_Shape);
    // A striker always has a shape: authored null reads as the default sphere.
    if (m_Shape == nullptr) m_Shape = std::make_unique<StrikerSphere>();
    visitor.Visit("m_Trail", m_Trail);
}

void Striker::Start() {
    const auto* character = GetSceneObject().GetComponentInParent<framework::CharacterHost>();
    // Self is the striker's own object, not the character's; the target is the character found in
    // the parents, or none.
    m_Args = framework::ScriptArgs(GetSceneObject(),
                                   character != nullptr ? &character->GetSceneObject() : nullptr);
}

void Striker::OnEnable() {
    m_CanUpdate = true;
    m_Trail.OnEnable();
}

// Only collecting stops here: OnBegin and OnStop do not test the flag.
void Striker::OnDisable() { m_CanUpdate = false; }

}  // namespace riposte::melee
