/*
 * Measures an object by asking its layout elements and keeping the largest answer for the axis.
 */
#include "platform/runtime/ui/layout_element.h"

#include <algorithm>

#include "platform/runtime/scene/scene_object.h"

namespace riposte::runtime {

float GetPreferredSize(const SceneObject& object, RectTransform::Axis axis) {
    // Starting from 0 also keeps a negative preference from winning; elements wanting 40 and 60
    // give 60.
    float size = 0.0f;
    for (const auto& component : object.Components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (element == nullptr || !component->IsActiveAndEnabled()) continue;
        size =
            std::max(size, axis == RectTransform::Axis::Horizontal ? element->GetPreferredWidth()
                                                                   : element->GetPreferredHeight());
    }
    return size;
}

}  // namespace riposte::runtime
