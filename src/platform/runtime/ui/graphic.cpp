/*
 * Computes a graphic's tint and drawn colour on demand from a stored fade start, duration and
 * clock.
 */
#include "platform/runtime/ui/graphic.h"

#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/ui/canvas_group.h"
#include "platform/runtime/ui/rect_transform.h"
#include "platform/runtime/world/world.h"

namespace riposte::runtime {

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale) {
    // Must come before the fields below change, since it is computed from them; a fade interrupted
    // midway then continues without a jump.
    m_FadeFrom = GetCrossFadeColor();
    m_FadeTo = target;
    m_FadeClock = ignoreTimeScale ? TimeMode::Unscaled : TimeMode::Game;
    m_FadeStart = GetWorld().GetTime().Now(m_FadeClock);
    m_FadeDuration = duration > 0.0f ? duration : 0.0f;
}

Color Graphic::GetCrossFadeColor() const {
    // Also avoids dividing by zero below. Halfway through, 0.1 of 0.2 seconds gives a factor of
    // 0.5.
    if (m_FadeDuration <= 0.0f) return m_FadeTo;
    const double elapsed = GetWorld().GetTime().Now(m_FadeClock) - m_FadeStart;
    return Color::Lerp(m_FadeFrom, m_FadeTo, static_cast<float>(elapsed / m_FadeDuration));
}

Color Graphic::GetDrawnColor() const {
    const Color tint = GetCrossFadeColor();
    const float groupAlpha = CanvasGroup::Combined(GetSceneObject()).alpha;
    return {m_Color.r * tint.r, m_Color.g * tint.g, m_Color.b * tint.b,
            m_Color.a * tint.a * groupAlpha};
}

RectTransform* Graphic::GetRectTransform() const {
    return GetSceneObject().GetComponent<RectTransform>();
}

void Graphic::Awake() { RectTransform::Require(GetSceneObject()); }

}  // namespace riposte::runtime
