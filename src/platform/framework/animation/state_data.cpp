/*
 * Builds tagged descriptions of what a state layer plays and tells whether they are complete. The
 * three factories share one private constructor; each fills either the clip or the asset slot and
 * leaves the other null, so IsValid only has to look at the slot that m_Type selects.
 */
#include "platform/framework/animation/state_data.h"

#include <utility>

#include "platform/runtime/core/errors.h"

namespace riposte::framework {

StateData::StateData(StateType type, std::shared_ptr<runtime::AnimationClip> clip,
                     std::shared_ptr<runtime::Asset> asset, std::shared_ptr<BoneMask> mask)
    : m_Type(type), m_Clip(std::move(clip)), m_Asset(std::move(asset)), m_Mask(std::move(mask)) {}

StateData StateData::FromClip(std::shared_ptr<runtime::AnimationClip> clip,
                              std::shared_ptr<BoneMask> mask) {
    return StateData(StateType::AnimationClip, std::move(clip), nullptr, std::move(mask));
}

StateData StateData::FromController(std::shared_ptr<runtime::Asset> controller,
                                    std::shared_ptr<BoneMask> mask) {
    return StateData(StateType::RuntimeController, nullptr, std::move(controller), std::move(mask));
}

StateData StateData::FromStateAsset(std::shared_ptr<runtime::Asset> state,
                                    std::shared_ptr<BoneMask> mask) {
    return StateData(StateType::State, nullptr, std::move(state), std::move(mask));
}

// A null clip or asset is accepted at construction and shows up only here: FromClip(nullptr) gives
// a state that is not valid. The mask has no say in the result.
bool StateData::IsValid() const {
    switch (m_Type) {
        case StateType::AnimationClip:
            return m_Clip != nullptr;
        case StateType::RuntimeController:
        case StateType::State:
            return m_Asset != nullptr;
    }
    // Reached only when m_Type holds a number outside the enumerators, such as 3. The call must
    // not return, since no value follows it.
    runtime::ThrowOutOfRange("StateData::StateType", static_cast<long long>(m_Type));
}

std::span<const runtime::EnumName> EnumNamesOf(StateData::StateType) {
    // Static storage keeps the returned span valid after the call.
    static constexpr runtime::EnumName NAMES[] = {
        runtime::Named(StateData::StateType::AnimationClip, "AnimationClip"),
        runtime::Named(StateData::StateType::RuntimeController, "RuntimeController"),
        runtime::Named(StateData::StateType::State, "State"),
    };
    return NAMES;
}

}  // namespace riposte::framework
