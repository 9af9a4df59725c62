#include "platform/framework/characters/character_host.h"

#include "platform/runtime/core/errors.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {

double CharacterHost::CurrentTime() const {
    const runtime::Time& time = GetWorld().GetTime();
    switch (m_TimeMode) {
        case runtime::TimeMode::Game:
            return time.GameTime();
        case runtime::TimeMode::Unscaled:
            return time.UnscaledTime();
    }
    runtime::ThrowOutOfRange("TimeMode", static_cast<long long>(m_TimeMode));
}

}  // namespace riposte::framework
