#pragma once

#include <memory>
#include <utility>

#include "platform/runtime/ui/graphic.h"
#include "platform/runtime/ui/layout_element.h"
#include "platform/runtime/ui/sprite.h"

namespace riposte::runtime {

// A graphic showing a sprite (or a plain colour without one). Its preferred size is the
// sprite's size (zero without a sprite).
class Image : public Graphic, public ILayoutElement {
public:
    // How the sprite covers the rectangle. Only Filled changes what fillAmount means.
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    // The direction a Filled image reveals itself in.
    enum class FillMethod {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };

    const std::shared_ptr<const Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_Sprite = std::move(sprite); }
    // Stray values are an ArgumentOutOfRangeError.
    Type GetType() const { return m_Type; }
    void SetType(Type type);
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method);
    // The shown fraction of a Filled image, clamped to [0, 1]; NaN is an ArgumentError.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);

    // Sizes the rectangle to the sprite, keeping the anchors; nothing without a sprite.
    void SetNativeSize();

    float GetPreferredWidth() const override;
    float GetPreferredHeight() const override;

private:
    std::shared_ptr<const Sprite> m_Sprite;
    Type m_Type = Type::Simple;
    FillMethod m_FillMethod = FillMethod::Radial360;
    float m_FillAmount = 1.0f;
};

}  // namespace riposte::runtime
