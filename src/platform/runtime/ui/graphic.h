#pragma once

#include "platform/runtime/core/time.h"
#include "platform/runtime/math/color.h"
#include "platform/runtime/scene/component.h"

namespace riposte::runtime {

class RectTransform;

// Base of the visible elements of a canvas (images, text). Nothing is rendered; a graphic holds
// what a renderer would need and is what pointer rays hit: while active and enabled, with
// raycastTarget set and every canvas group above letting rays through, a pointer inside its
// RectTransform hits it (see EventSystem for the order). A Graphic adds a RectTransform to its
// object when it wakes without one.
//
// Besides its own colour a graphic carries a tint that selectables fade between their state
// colours (CrossFadeColor). The fade is computed from the clock when read, so it needs no update.
class Graphic : public Component {
public:
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool raycastTarget) { m_RaycastTarget = raycastTarget; }

    // Fades the tint from its current value to `target` over `duration` seconds, starting now,
    // on unscaled time when `ignoreTimeScale`, otherwise on game time. A non-positive duration
    // sets the tint at once.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale);
    // The tint now (white until a fade is started).
    Color GetCrossFadeColor() const;
    // What would be drawn: colour × tint channel by channel, with the alpha also multiplied by
    // the canvas groups above.
    Color GetDrawnColor() const;

    // The element's rectangle, or nullptr when its object has none.
    RectTransform* GetRectTransform() const;

protected:
    void Awake() override;

private:
    Color m_Color = Color::WHITE;
    bool m_RaycastTarget = true;
    Color m_FadeFrom = Color::WHITE;
    Color m_FadeTo = Color::WHITE;
    double m_FadeStart = 0.0;
    float m_FadeDuration = 0.0f;
    TimeMode m_FadeClock = TimeMode::Unscaled;
};

}  // namespace riposte::runtime
