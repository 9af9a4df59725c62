/*
 * Builds a layer mask from a list of layer numbers, rejecting those out of range.
 */
#include "platform/runtime/physics/layer_mask.h"

#include "platform/runtime/core/errors.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::runtime {

LayerMask LayerMask::FromLayers(std::initializer_list<int> layers) {
    std::uint32_t bits = 0;
    for (const int layer : layers) {
        if (layer < 0 || layer >= SceneObject::LAYER_COUNT) {
            throw ArgumentError("LayerMask::FromLayers: layers are 0 to 31, not " +
                                std::to_string(layer));
        }
        // Layers 0 and 3 give 1 | 8 = 9; repeats change nothing, an empty list gives 0.
        bits |= 1u << layer;
    }
    return LayerMask(bits);
}

}  // namespace riposte::runtime
