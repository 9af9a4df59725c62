#pragma once

#include "platform/runtime/ui/rect_transform.h"

namespace riposte::runtime {

class SceneObject;

// A component that knows the size its content would like (text, images, layout groups);
// ContentSizeFitter and layout groups read it. Preferred sizes are computed when asked, from the
// current content, so they never lag behind it.
class ILayoutElement {
public:
    virtual float GetPreferredWidth() const = 0;
    // The height the content would like at the element's current width.
    virtual float GetPreferredHeight() const = 0;

protected:
    ~ILayoutElement() = default;
};

// The largest preferred size along `axis` among the active and enabled layout elements on
// `object`; 0 when it has none.
float GetPreferredSize(const SceneObject& object, RectTransform::Axis axis);

}  // namespace riposte::runtime
