/*
 * Checks and stores how an image is drawn, and takes its native and preferred sizes from its
 * sprite.
 */
#include "platform/runtime/ui/image.h"

#include <cmath>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/math/interpolation.h"
#include "platform/runtime/ui/rect_transform.h"

namespace riposte::runtime {

void Image::SetType(Type type) {
    // A cast can put any integer into the enum, so both ends are tested before the value is
    // stored.
    if (type < Type::Simple || type > Type::Filled) {
        ThrowOutOfRange("Image::Type", static_cast<long long>(type));
    }
    m_Type = type;
}

void Image::SetFillMethod(FillMethod method) {
    if (method < FillMethod::Horizontal || method > FillMethod::Radial360) {
        ThrowOutOfRange("Image::FillMethod", static_cast<long long>(method));
    }
    m_FillMethod = method;
}

void Image::SetFillAmount(float amount) {
    // NaN compares false with both bounds, so it is refused before clamping; 1.5 is stored as 1.
    if (std::isnan(amount)) throw ArgumentError("Image::SetFillAmount: the amount is NaN");
    m_FillAmount = Clamp01(amount);
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (m_Sprite == nullptr || rect == nullptr) return;
    // Each call rewrites one axis of the size delta, so the two need no particular order.
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, m_Sprite->Size().x);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, m_Sprite->Size().y);
}

float Image::GetPreferredWidth() const { return m_Sprite != nullptr ? m_Sprite->Size().x : 0.0f; }

float Image::GetPreferredHeight() const { return m_Sprite != nullptr ? m_Sprite->Size().y : 0.0f; }

}  // namespace riposte::runtime
