/*
 * Finds the World's registry through the framework services and looks up the player's character
 * from the registered object.
 */
#include "platform/framework/input/player_registry.h"

#include "platform/framework/characters/character_host.h"
#include "platform/framework/effects/framework_services.h"

namespace riposte::framework {

PlayerRegistry& PlayerRegistry::Get(runtime::World& world) {
    return FrameworkServices::Get<PlayerRegistry>(world);
}

// Looked up on each call and not cached, so a changed player takes effect at once.
CharacterHost* PlayerRegistry::PlayerCharacter() const {
    runtime::SceneObject* player = Player();
    return player != nullptr ? player->GetComponent<CharacterHost>() : nullptr;
}

}  // namespace riposte::framework
