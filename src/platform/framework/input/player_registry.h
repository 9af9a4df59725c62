#pragma once

#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::runtime {
class World;
}

namespace riposte::framework {

class CharacterHost;

// Which scene object is the player. One per World, a framework service (see
// FrameworkServices) made on first use; the registration reads none once the player object is
// destroyed.
class PlayerRegistry : public runtime::Component {
public:
    // The World's registry.
    static PlayerRegistry& Get(runtime::World& world);

    // Registers `player` (nullptr clears).
    void SetPlayer(runtime::SceneObject* player) { m_Player = player; }
    // The registered live player object, or nullptr.
    runtime::SceneObject* Player() const { return m_Player.Get(); }
    // The player's character, or nullptr when no player is registered or it has none.
    CharacterHost* PlayerCharacter() const;

private:
    runtime::Ref<runtime::SceneObject> m_Player;
};

}  // namespace riposte::framework
