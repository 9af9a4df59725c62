/*
 * Keeps a limited value and lays out a fill and a handle to match it. Every value change goes
 * through Set, which applies the rules, refreshes the visuals and then notifies. Pointer input
 * takes the reverse path: UpdateDrag turns a screen point into a fraction of the click rectangle
 * and hands it to SetNormalizedValue. The anchors are derived from the value and are not read
 * back.
 */
#include "platform/runtime/ui/slider.h"

#include <cmath>

#include <glm/glm.hpp>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/math/interpolation.h"
#include "platform/runtime/math/rounding.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/ui/image.h"

namespace riposte::runtime {

float Slider::ClampValue(float value) const {
    float clamped = value < m_MinValue ? m_MinValue : (value > m_MaxValue ? m_MaxValue : value);
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    if (m_WholeNumbers) clamped = RoundHalfToEven(clamped);
    return clamped;
}

void Slider::Set(float value, bool notify) {
    // NaN fails both comparisons in ClampValue and would come through unchanged, so it is stopped
    // here.
    if (std::isnan(value)) throw ArgumentError("Slider: the value is NaN");
    const float clamped = ClampValue(value);
    // Compares after clamping: at value 1 with maximum 1, setting 5 changes nothing and notifies
    // nobody.
    if (clamped == m_Value) return;
    m_Value = clamped;
    // Runs before the event, so listeners find the rectangles already matching the new value.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(m_Value);
}

float Slider::NormalizedValue() const {
    if (m_MinValue == m_MaxValue) return 0.0f;
    return InverseLerp(m_MinValue, m_MaxValue, m_Value);
}

void Slider::SetNormalizedValue(float normalized) {
    // Whole-number rounding still applies in SetValue: on 0 to 10, a fraction of 0.37 gives 3.7
    // and ends as 4.
    SetValue(LerpUnclamped(m_MinValue, m_MaxValue, Clamp01(normalized)));
}

void Slider::SetMinValue(float minValue) {
    if (minValue == m_MinValue) return;
    m_MinValue = minValue;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float maxValue) {
    if (maxValue == m_MaxValue) return;
    m_MaxValue = maxValue;
    Set(m_Value, true);
    // Needed even when Set returns early: value 5 on 0 to 10 sits at 0.5, but raising the maximum
    // to 20 moves it to 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    if (wholeNumbers == m_WholeNumbers) return;
    m_WholeNumbers = wholeNumbers;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    // The range test relies on the enumerators being contiguous, with these two as first and last.
    if (direction < Direction::LeftToRight || direction > Direction::TopToBottom) {
        ThrowOutOfRange("Slider::Direction", static_cast<long long>(direction));
    }
    m_Direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fillRect) {
    m_FillRect = fillRect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handleRect) {
    m_HandleRect = handleRect;
    UpdateVisuals();
}

bool Slider::Reversed() const {
    return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
}

RectTransform::Axis Slider::GetAxis() const {
    return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft
               ? RectTransform::Axis::Horizontal
               : RectTransform::Axis::Vertical;
}

void Slider::UpdateVisuals() {
    const float normalized = NormalizedValue();
    // Measured from the left or bottom edge, so a normalized 0.25 on a RightToLeft slider lies at
    // 0.75.
    const float position = Reversed() ? 1.0f - normalized : normalized;
    const auto axis = static_cast<glm::length_t>(GetAxis());
    if (RectTransform* fill = m_FillRect.Get()) {
        glm::vec2 anchorMin(0.0f);
        glm::vec2 anchorMax(1.0f);
        Image* image = fill->GetSceneObject().GetComponent<Image>();
        if (image != nullptr && image->GetType() == Image::Type::Filled) {
            image->SetFillAmount(normalized);
        } else if (Reversed()) {
            // A reversed fill grows from the far edge: at position 0.75 it spans 0.75 to 1.
            anchorMin[axis] = position;
        } else {
            anchorMax[axis] = position;
        }
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = m_HandleRect.Get()) {
        glm::vec2 anchorMin(0.0f);
        glm::vec2 anchorMax(1.0f);
        // Equal anchors pin the handle to one point along the axis, while on the other axis they
        // span the whole parent.
        anchorMin[axis] = position;
        anchorMax[axis] = position;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

RectTransform* Slider::ClickRect() const {
    // The parent is used because the handle itself moves with the value and could not serve as a
    // fixed scale.
    if (const RectTransform* handle = m_HandleRect.Get()) {
        if (RectTransform* area = handle->ParentRectTransform()) return area;
    }
    if (const RectTransform* fill = m_FillRect.Get()) {
        if (RectTransform* area = fill->ParentRectTransform()) return area;
    }
    return GetSceneObject().GetComponent<RectTransform>();
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActiveAndEnabled() && IsInteractable() && eventData.button == MouseButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    const RectTransform* area = ClickRect();
    glm::vec2 local;
    if (area == nullptr || !area->ScreenPointToLocalPoint(eventData.position, local)) return;
    const Rect rect = area->GetRect();
    const auto axis = static_cast<glm::length_t>(GetAxis());
    if (rect.size[axis] <= 0.0f) return;
    // For a rectangle starting at -50 with size 200, pointer 20 and offset 10 give (20 - 10 + 50)
    // / 200 = 0.3.
    const float along =
        Clamp01((local[axis] - m_Offset[axis] - rect.position[axis]) / rect.size[axis]);
    SetNormalizedValue(Reversed() ? 1.0f - along : along);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // Clears the offset of an earlier grab, which would otherwise shift a press outside the
    // handle.
    m_Offset = glm::vec2(0.0f);
    const RectTransform* handle = m_HandleRect.Get();
    const RectTransform* area = ClickRect();
    glm::vec2 local;
    if (handle != nullptr && area != nullptr && handle->ContainsScreenPoint(eventData.position) &&
        area->ScreenPointToLocalPoint(eventData.position, local)) {
        const glm::vec3 centre =
            handle->GetTransform().TransformPoint(glm::vec3(handle->GetRect().Center(), 0.0f));
        glm::vec2 handleCentre;
        if (area->ScreenPointToLocalPoint(glm::vec2(centre), handleCentre)) {
            m_Offset = local - handleCentre;
        }
        // A press on the handle leaves the value alone; only a following drag changes it.
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (MayDrag(eventData)) UpdateDrag(eventData);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value within the rules without notifying. The visuals are refreshed
    // separately because Set skips them when the value is unchanged.
    Set(m_Value, false);
    UpdateVisuals();
}

}  // namespace riposte::runtime
