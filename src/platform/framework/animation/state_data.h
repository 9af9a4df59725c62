#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/framework/animation/bone_mask.h"
#include "platform/runtime/animation/animation_clip.h"
#include "platform/runtime/assets/asset.h"
#include "platform/runtime/serialization/enum_name.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

// The description of something an animation state layer plays: an animation clip, an
// animation controller or an animation state asset, with an optional bone mask. Authored data,
// copied by value (the assets are shared).
class StateData {
public:
    // What the state plays.
    enum class StateType : std::int32_t { AnimationClip = 0, RuntimeController = 1, State = 2 };
    // The members by name, so authored data may name them.
    friend std::span<const runtime::EnumName> EnumNamesOf(StateType);

    // Of the state-asset kind, with no asset set.
    StateData() = default;
    // A state playing a clip, an animation controller or an animation state asset.
    static StateData FromClip(std::shared_ptr<runtime::AnimationClip> clip,
                              std::shared_ptr<BoneMask> mask = nullptr);
    static StateData FromController(std::shared_ptr<runtime::Asset> controller,
                                    std::shared_ptr<BoneMask> mask = nullptr);
    static StateData FromStateAsset(std::shared_ptr<runtime::Asset> state,
                                    std::shared_ptr<BoneMask> mask = nullptr);

    // The kind of state.
    StateType Type() const { return m_Type; }
    // The clip of an AnimationClip state; may be none.
    const std::shared_ptr<runtime::AnimationClip>& Clip() const { return m_Clip; }
    // The controller or state asset of the other kinds; may be none.
    const std::shared_ptr<runtime::Asset>& Asset() const { return m_Asset; }
    // The bones the state is limited to; none for the whole body.
    const std::shared_ptr<BoneMask>& Mask() const { return m_Mask; }

    // True when the state has something to play: the asset of its kind is set. A StateType
    // outside its members is an ArgumentOutOfRangeError.
    bool IsValid() const;

    // "m_Type", "m_Clip", "m_Asset", "m_Mask".
    void Fields(runtime::FieldVisitor& visitor) {
        visitor.Visit("m_Type", m_Type);
        visitor.Visit("m_Clip", m_Clip);
        visitor.Visit("m_Asset", m_Asset);
        visitor.Visit("m_Mask", m_Mask);
    }

private:
    StateData(StateType type, std::shared_ptr<runtime::AnimationClip> clip,
              std::shared_ptr<runtime::Asset> asset, std::shared_ptr<BoneMask> mask);

    StateType m_Type = StateType::State;
    std::shared_ptr<runtime::AnimationClip> m_Clip;
    std::shared_ptr<runtime::Asset> m_Asset;
    std::shared_ptr<BoneMask> m_Mask;
};

}  // namespace riposte::framework
