#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "melee/trails/edge_segment.h"
#include "melee/trails/trail_arc.h"
#include "melee/trails/trail_mesh.h"
#include "melee/trails/trail_overrides.h"
#include "platform/framework/characters/character_host.h"
#include "platform/runtime/math/color.h"
#include "platform/runtime/rendering/debug_draw.h"
#include "platform/runtime/rendering/material.h"
#include "platform/runtime/rendering/material_property_block.h"
#include "platform/runtime/rendering/property_id.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::melee {

class Striker;

// The ribbon that follows a striker's blade while it strikes: a settings object held by its
// Striker (one trail per striker, living as long as it). From Begin on, each per-frame update
// (the striker's late update) samples the blade edge (m_PointA to m_PointB on the striker) into
// a knot, resamples the newest Length of the path at even steps (TrailArc), rebuilds the strip
// mesh (TrailMesh) and draws it in world space with the material and its colour faded through
// a property block. Stop fades the ribbon out over FADE_TIME seconds of the character's clock.
// The resampling and the rebuild wait until the segments or the mesh are read, and give then
// what they would have given at the update.
//
// Materials are named resources of the striker's World, resolved once per Begin.
class Trail {
public:
    static constexpr int DEFAULT_QUADS = 32;
    static constexpr float DEFAULT_LENGTH = 2.0f;
    // The effective length never drops below this.
    static constexpr float MIN_LENGTH = 0.001f;
    // Seconds of fading after the strike ends.
    static constexpr float FADE_TIME = 0.15f;
    // The colour slot set on every draw.
    static constexpr runtime::PropertyId PROPERTY_COLOR = runtime::PropertyToID("_Color");
    // Editor drawing of the output segments and of the blade edge with its end markers.
    inline static const runtime::Color GIZMOS_TRAIL_COLOR{0.0f, 1.0f, 0.0f, 1.0f};
    inline static const runtime::Color GIZMOS_EDGE_COLOR{1.0f, 1.0f, 0.0f, 1.0f};
    static constexpr float GIZMOS_EDGE_RADIUS = 0.02f;

    // Inactive, then Running from a Begin with an active skill trail, Fading after Stop, and
    // Inactive again once the fade is over.
    enum class State { Inactive = 0, Running = 1, Fading = 2 };

    // The trail of `striker`, for the striker's lifetime (its set-up).
    explicit Trail(const Striker& striker);
    Trail(const Trail&) = delete;
    Trail& operator=(const Trail&) = delete;

    // The striker's enable hook: the trail becomes Inactive. Disabling the striker leaves the
    // trail as it is.
    void OnEnable() { m_State = State::Inactive; }
    // Starts a strike by `character`: keeps the character and the skill's overrides (none when
    // no skill plays), resolves the material, forgets the previous path, and runs unless the
    // skill hides the trail.
    void Begin(framework::CharacterHost& character, const TrailOverrides* skill);
    // Ends the strike: a running trail starts fading now; otherwise nothing changes.
    void Stop();
    // The per-frame update (see the class comment); does nothing while Inactive.
    void Update();
    // Editor drawing: the blade edge and, while there are any, the output segments.
    void OnDrawGizmos(runtime::DebugDraw& draw) const;

    // The blade edge's ends in world space, through the striker's transform.
    glm::vec3 EdgeA() const;
    glm::vec3 EdgeB() const;
    // False only while a skill hides the trail.
    bool IsActive() const { return !m_Skill.has_value() || m_Skill->isActive; }
    // The skill's override when it has one, else the trail's own, never below 0.
    int Quads() const;
    // The skill's override when it has one, else the trail's own, never below MIN_LENGTH.
    float Length() const;
    // The name of the material: the skill's override when it has one, else the trail's own.
    const std::string& MaterialName() const;
    // Seconds on the character's clock (the World's game time once it is gone).
    float Time() const;
    // 1 while Running, 0 while Inactive, shrinking from 1 to 0 over the fade.
    float Visibility() const;
    // The output segments of the latest update, oldest first.
    const std::vector<EdgeSegment>& Segments() const { return m_TrailArc.Output(); }
    State GetState() const { return m_State; }
    // The strip mesh drawn each frame.
    const std::shared_ptr<runtime::Mesh>& GetMesh() const { return m_TrailMesh.Mesh(); }

    // Authoring.
    void SetPoints(const glm::vec3& pointA, const glm::vec3& pointB);
    void SetQuads(int quads) { m_Quads = quads; }
    void SetLength(float length) { m_Length = length; }
    void SetMaterial(std::string name) { m_Material = std::move(name); }

    // "m_PointA", "m_PointB", "m_Quads", "m_Length", "m_Material" (a resource name).
    void Fields(runtime::FieldVisitor& visitor);

private:
    // What every draw of the trail uses: layer 0 and the material resolved at Begin.
    struct DrawParams {
        std::shared_ptr<const runtime::Material> material;
        int layer = 0;
    };

    const Striker& m_Striker;
    glm::vec3 m_PointA{0.25f, 0.0f, 0.0f};
    glm::vec3 m_PointB{-0.25f, 0.0f, 0.0f};
    int m_Quads = DEFAULT_QUADS;
    float m_Length = DEFAULT_LENGTH;
    std::string m_Material;

    runtime::Ref<framework::CharacterHost> m_Character;
    std::optional<TrailOverrides> m_Skill;
    State m_State = State::Inactive;
    DrawParams m_Params;
    float m_FadeTime = 0.0f;
    float m_FadeDuration = 0.0f;
    TrailArc m_TrailArc{*this};
    TrailMesh m_TrailMesh{*this};
    runtime::MaterialPropertyBlock m_PropertyBlock;
};

}  // namespace riposte::melee
