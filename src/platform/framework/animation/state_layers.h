#pragma once

#include <vector>

#include "platform/framework/animation/animation_configs.h"
#include "platform/framework/animation/state_data.h"

namespace riposte::framework {

class CharacterHost;

// What one numbered animation state layer holds: the state set on it, how, and its stop.
// Times are seconds on the character's clock. A reference is valid until the layers' next
// change or update.
class StateLayerPlay {
public:
    // The layer's number, and what plays there with which blend mode and configuration.
    int Layer() const { return m_Layer; }
    const StateData& State() const { return m_State; }
    BlendMode Mode() const { return m_Mode; }
    const StateConfig& Config() const { return m_Config; }
    // True once a stop was requested; then the stop's delay and fade-out.
    bool IsStopping() const { return m_IsStopping; }
    float StopDelay() const { return m_StopDelay; }
    float StopTransitionOut() const { return m_StopTransitionOut; }

private:
    friend class StateLayers;

    int m_Layer = 0;
    StateData m_State;
    BlendMode m_Mode = BlendMode::Blend;
    StateConfig m_Config;
    bool m_IsStopping = false;
    float m_StopDelay = 0.0f;
    float m_StopTransitionOut = 0.0f;
    // When the stop's delay and fade-out are over and the layer is empty again.
    double m_EndTime = 0.0;
};

// A character's numbered animation state layers (weapon poses, charge poses, guard poses): at
// most one state per layer, a later state replacing the earlier one. Nothing is posed: each
// layer keeps a record of its state. A stopped layer keeps its record, still playing, for the
// stop's delay and fade-out, and is emptied by the first update after them. Owned by its
// CharacterHost, which updates it once per frame in its Update. Pinned.
class StateLayers {
public:
    explicit StateLayers(const CharacterHost& character) : m_Character(character) {}
    StateLayers(const StateLayers&) = delete;
    StateLayers& operator=(const StateLayers&) = delete;

    // Plays `state` on `layer` with `mode` and `config`, replacing what the layer held. Nothing
    // happens when the state has nothing to play (StateData::IsValid).
    void SetState(const StateData& state, int layer, BlendMode mode, const StateConfig& config);
    // Stops the layer's state, unless it is already stopping: after `delay` seconds it fades
    // out over `transitionOut` seconds. Nothing for an empty layer.
    void Stop(int layer, float delay, float transitionOut);

    // True while `layer` holds a state whose stop, if any, has not ended.
    bool IsPlaying(int layer) const { return Find(layer) != nullptr; }
    // The record of `layer`, or nullptr when it is empty.
    const StateLayerPlay* Find(int layer) const;

    // Empties the layers whose stop has ended. Called by the character once per frame.
    void Update();

private:
    StateLayerPlay* FindMutable(int layer);

    const CharacterHost& m_Character;
    // One record per layer that holds a state, in no particular order.
    std::vector<StateLayerPlay> m_Layers;
};

}  // namespace riposte::framework
