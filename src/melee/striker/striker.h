#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "melee/striker/io/strike_output.h"
#include "melee/striker/striker_shape.h"
#include "melee/trails/trail.h"
#include "melee/trails/trail_overrides.h"
#include "platform/framework/characters/character_host.h"
#include "platform/framework/scripting/script_args.h"
#include "platform/framework/values/scene_object_getters.h"
#include "platform/framework/values/value_getter.h"
#include "platform/runtime/physics/layer_mask.h"
#include "platform/runtime/rendering/debug_draw.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::melee {

// A weapon's or a body part's hit detector: one sweeping shape carried by a section's transform
// (the striker's own object, or a bone or blade chosen by the designer), a layer mask, an
// identifier skills select it by, and the weapon trail that follows it.
//
// The skill state drives it through a strike: OnBegin when the strike phase starts, OnUpdate on
// every strike update, OnStop when recovery starts and again when the skill ends.
//
// Frame: Start builds the args every section read uses (self = this object, target = the
// nearest character on it or its ancestors, fixed from then on); OnEnable sets CanUpdate and
// makes the trail Inactive, OnDisable clears CanUpdate; LateUpdate runs the trail's per-frame
// update.
class Striker : public runtime::Component {
public:
    // The shared result of a striker that cannot update: always empty.
    inline static const std::vector<StrikeOutput> EMPTY{};

    // Identifier "striker-id", every layer, the own object as section, a StrikerSphere.
    Striker();

    // The hash of the identifier, as skills compare it (the runtime's string hash, as int).
    int Id() const { return static_cast<std::int32_t>(runtime::StringHash(m_ID)); }
    const std::string& GetID() const { return m_ID; }
    void SetID(std::string id) { m_ID = std::move(id); }
    runtime::LayerMask GetLayerMask() const { return m_LayerMask; }
    void SetLayerMask(runtime::LayerMask mask) { m_LayerMask = mask; }
    // The getter of the scene object whose transform carries the shape.
    const framework::ValueGetter<runtime::Ref<runtime::SceneObject>>& GetSection() const {
        return m_Section;
    }
    void SetSection(framework::ValueGetter<runtime::Ref<runtime::SceneObject>> section) {
        m_Section = std::move(section);
    }
    // The detection shape; setting none is an ArgumentError.
    TStrikerShape& GetShape() const { return *m_Shape; }
    void SetShape(std::unique_ptr<TStrikerShape> shape);
    Trail& GetTrail() { return m_Trail; }
    const Trail& GetTrail() const { return m_Trail; }
    // True while the component is enabled.
    bool CanUpdate() const { return m_CanUpdate; }

    // The editor's reset of a new component: the section becomes a fixed link to this object.
    void Reset();

    // Starts a strike by `character`: starts the shape at the section and begins the trail with
    // the playing skill's trail overrides (none when no skill plays). Does nothing without a
    // section.
    void OnBegin(framework::CharacterHost& character, const TrailOverrides* skillTrail);
    // The objects the shape touched since the previous update, sweeping `predictions`
    // intervals; EMPTY while the striker cannot update or has no section. Valid until the next
    // OnUpdate of this striker.
    const std::vector<StrikeOutput>& OnUpdate(int predictions);
    // Ends the strike: the shape stops collecting and the trail fades. Does nothing without a
    // section.
    void OnStop();

    // Editor drawing: the shape at the section (while playing, the section read as at run
    // time; in the editor, read with this object as self, or this object when it yields none),
    // then the trail.
    void OnDrawGizmos(runtime::DebugDraw& draw, bool isPlaying) const;

    // "m_ID", "m_LayerMask", "m_Section", "m_Shape", "m_Trail".
    void Fields(runtime::FieldVisitor& visitor);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { m_Trail.Update(); }

private:
    // The section's live object read against m_Args, or nullptr.
    runtime::SceneObject* Section() const { return m_Section.Get(m_Args).Get(); }

    std::string m_ID = "striker-id";
    runtime::LayerMask m_LayerMask = runtime::LayerMask::Everything();
    framework::ValueGetter<runtime::Ref<runtime::SceneObject>> m_Section;
    std::unique_ptr<TStrikerShape> m_Shape;
    Trail m_Trail{*this};
    framework::ScriptArgs m_Args;
    bool m_CanUpdate = false;
};

}  // namespace riposte::melee
