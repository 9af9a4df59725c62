/*
 * Runs a weapon trail through its states and draws it with a fading colour. Begin stores the
 * character and the skill's overrides, which the getters for quads, length and material consult
 * before the trail's own settings. Update advances the arc and the mesh and submits a draw; Stop
 * records when the fade began, and a later Update ends it. Fade times are differences of Time(),
 * so they follow the character's clock while it exists.
 */
#include "melee/trails/trail.h"

#include <algorithm>
#include <string>

#include "melee/striker/striker.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/scene/transform.h"
#include "platform/runtime/world/world.h"

namespace riposte::melee {

Trail::Trail(const Striker& striker) : m_Striker(striker) {}

void Trail::Begin(framework::CharacterHost& character, const TrailOverrides* skill) {
    m_Character = character;
    // Drops the previous skill's overrides, which would otherwise carry over into a strike without
    // any.
    m_Skill.reset();
    if (skill != nullptr) m_Skill = *skill;
    // Has to follow the override assignment, because MaterialName reads m_Skill.
    const std::string& name = MaterialName();
    m_Params.material =
        name.empty() ? nullptr : m_Striker.GetWorld().Resources().Find<runtime::Material>(name);
    m_TrailArc.Begin();
    if (IsActive()) m_State = State::Running;
}

void Trail::Stop() {
    // A second Stop during the fade must not restart it; the striker is stopped both at recovery
    // and at the skill's end.
    if (m_State != State::Running) return;
    m_FadeDuration = FADE_TIME;
    m_FadeTime = Time();
    m_State = State::Fading;
}

void Trail::Update() {
    if (m_State == State::Inactive) return;
    m_TrailArc.Update();
    m_TrailMesh.Update();

    float alpha = 1.0f;
    if (m_State == State::Fading) {
        const float elapsed = Time() - m_FadeTime;
        // With a fade of 0.15 s, 0.05 s elapsed gives an alpha of about 0.67. The update that
        // reaches the end sets Inactive but still submits its draw.
        alpha = 1.0f - elapsed / m_FadeDuration;
        if (m_FadeDuration <= elapsed) m_State = State::Inactive;
    }
    if (m_Params.material != nullptr) {
        // Starting from the material's own colour each time keeps the fade from compounding, and
        // the property block leaves the material itself unchanged.
        runtime::Color color = m_Params.material->GetColor(PROPERTY_COLOR);
        color.a *= alpha;
        m_PropertyBlock.SetColor(PROPERTY_COLOR, color);
    }
    // The identity matrix fits because the edge points are already in world space.
    m_Striker.GetWorld().GetDrawList().DrawMesh(GetMesh(), glm::mat4(1.0f), m_Params.material,
                                                m_Params.layer, &m_PropertyBlock, 0);
}

void Trail::OnDrawGizmos(runtime::DebugDraw& draw) const {
    const glm::vec3 a = EdgeA();
    const glm::vec3 b = EdgeB();
    draw.DrawLine(a, b, GIZMOS_EDGE_COLOR);
    draw.DrawSphere(a, GIZMOS_EDGE_RADIUS, GIZMOS_EDGE_COLOR);
    draw.DrawSphere(b, GIZMOS_EDGE_RADIUS, GIZMOS_EDGE_COLOR);
    for (const EdgeSegment& segment : Segments())
        draw.DrawLine(segment.A, segment.B, GIZMOS_TRAIL_COLOR);
}

glm::vec3 Trail::EdgeA() const { return m_Striker.GetTransform().TransformPoint(m_PointA); }

glm::vec3 Trail::EdgeB() const { return m_Striker.GetTransform().TransformPoint(m_PointB); }

int Trail::Quads() const {
    // An override of 0 still wins over the trail's own value; the clamp applies to either source.
    const int quads = m_Skill.has_value() && m_Skill->quads.has_value() ? *m_Skill->quads : m_Quads;
    return std::max(quads, 0);
}

float Trail::Length() const {
    const float length =
        m_Skill.has_value() && m_Skill->length.has_value() ? *m_Skill->length : m_Length;
    return std::max(length, MIN_LENGTH);
}

const std::string& Trail::MaterialName() const {
    return m_Skill.has_value() && m_Skill->material.has_value() ? *m_Skill->material : m_Material;
}

float Trail::Time() const {
    if (const framework::CharacterHost* character = m_Character.Get())
        return static_cast<float>(character->CurrentTime());
    return static_cast<float>(m_Striker.GetWorld().GetTime().GameTime());
}

float Trail::Visibility() const {
    switch (m_State) {
        case State::Inactive:
            return 0.0f;
        case State::Running:
            return 1.0f;
        case State::Fading:
            // Stop sets the duration before entering Fading, so the divisor is not zero here.
            return std::clamp(1.0f - (Time() - m_FadeTime) / m_FadeDuration, 0.0f, 1.0f);
    }
    throw runtime::ArgumentOutOfRangeError("Trail: state " +
                                           std::to_string(static_cast<int>(m_State)) +
                                           " is not Inactive, Running or Fading");
}

void Trail::SetPoints(const glm::vec3& pointA, const glm::vec3& pointB) {
    m_PointA = pointA;
    m_PointB = pointB;
}

void Trail::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_PointA", m_PointA);
    visitor.Visit("m_PointB", m_PointB);
    visitor.Visit("m_Quads", m_Quads);
    visitor.Visit("m_Length", m_Length);
    visitor.Visit("m_Material", m_Material);
}

}  // namespace riposte::melee
