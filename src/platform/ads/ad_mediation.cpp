/*
 * Searches one root's subtree after another and stops at the first hit, so with several mediations
 * the root order decides which is returned.
 */
#include "platform/ads/ad_mediation.h"

#include <vector>

#include "platform/runtime/world/world.h"

namespace riposte::ads {

AdMediation* FindAdMediation(const runtime::World& world) {
    std::vector<runtime::SceneObject*> roots;
    world.GetRootObjects(roots);
    for (const runtime::SceneObject* root : roots) {
        if (AdMediation* found = root->GetComponentInChildren<AdMediation>()) return found;
    }
    return nullptr;
}

}  // namespace riposte::ads
