#pragma once

#include <glm/vec2.hpp>

#include "platform/runtime/events/event.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/ui/rect_transform.h"
#include "platform/runtime/ui/selectable.h"

namespace riposte::runtime {

// A value between a minimum and a maximum, set by code or by pressing and dragging along it.
//
// Value rules: every value is limited to [minValue, maxValue] (below the minimum gives the
// minimum, otherwise above the maximum gives the maximum, so a minimum above the maximum wins),
// then, with wholeNumbers, rounded to the nearest integer (halves to even). Setting a value
// equal to the current one does nothing; a change invokes onValueChanged with the new value
// (SetValueWithoutNotify changes it silently); NaN is an ArgumentError. Changing the limits or
// wholeNumbers re-applies the rules to the current value, notifying a change.
//
// Visuals follow every change: the fill rectangle's anchors span from the start edge to the
// normalized value along the direction (a Filled image on it gets the normalized value as its
// fill amount instead, with full anchors), and the handle's anchors sit at the normalized value.
// A left press or drag while interactable sets the normalized value from the pointer's position
// inside the handle's parent rectangle (else the fill's parent, else the slider's own); a press
// on the handle keeps the handle's offset from the pointer, so the handle does not jump.
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    // Invoked with the new value whenever the value changes, except through
    // SetValueWithoutNotify.
    Event<float> onValueChanged;

    float Value() const { return m_Value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // Where the value lies between the limits, 0 to 1 (0 when they are equal).
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    float MinValue() const { return m_MinValue; }
    void SetMinValue(float minValue);
    float MaxValue() const { return m_MaxValue; }
    void SetMaxValue(float maxValue);
    bool WholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool wholeNumbers);

    Direction GetDirection() const { return m_Direction; }
    // Changes which way the value grows; the rectangles stay as laid out and only the visuals
    // follow. A stray direction is an ArgumentOutOfRangeError.
    void SetDirection(Direction direction);

    RectTransform* FillRect() const { return m_FillRect.Get(); }
    void SetFillRect(RectTransform* fillRect);
    RectTransform* HandleRect() const { return m_HandleRect.Get(); }
    void SetHandleRect(RectTransform* handleRect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    bool Reversed() const;
    RectTransform::Axis GetAxis() const;
    bool MayDrag(const PointerEventData& eventData) const;
    RectTransform* ClickRect() const;
    void UpdateDrag(const PointerEventData& eventData);
    void UpdateVisuals();

    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    float m_Value = 0.0f;
    bool m_WholeNumbers = false;
    Direction m_Direction = Direction::LeftToRight;
    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;
    // The pointer's offset from the handle's centre when pressed on the handle, in the click
    // rectangle's space.
    glm::vec2 m_Offset{0.0f};
};

}  // namespace riposte::runtime
