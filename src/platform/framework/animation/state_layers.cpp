/*
 * Keeps the layer records in a flat vector and turns stop requests into end times on the
 * character's clock. SetState writes a record that never ends by itself, Stop gives it a finite
 * end time, and Update erases the records whose time has come.
 */
#include "platform/framework/animation/state_layers.h"

#include <algorithm>
#include <limits>

#include "platform/framework/characters/character_host.h"

namespace riposte::framework {

void StateLayers::SetState(const StateData& state, int layer, BlendMode mode,
                           const StateConfig& config) {
    if (!state.IsValid()) return;
    // Reusing the layer's record keeps layer numbers unique. Resetting it to defaults drops a
    // pending stop, so a state set during a fade-out does not end with the old one.
    StateLayerPlay* play = FindMutable(layer);
    if (play == nullptr) play = &m_Layers.emplace_back();
    *play = StateLayerPlay();
    play->m_Layer = layer;
    play->m_State = state;
    play->m_Mode = mode;
    play->m_Config = config;
    // No clock reading reaches infinity, so Update keeps the record until Stop changes this.
    play->m_EndTime = std::numeric_limits<double>::infinity();
}

void StateLayers::Stop(int layer, float delay, float transitionOut) {
    StateLayerPlay* play = FindMutable(layer);
    if (play == nullptr || play->m_IsStopping) return;
    play->m_IsStopping = true;
    play->m_StopDelay = delay;
    play->m_StopTransitionOut = transitionOut;
    // Stopping at time 10 with a delay of 0.5 and a fade of 0.25 gives 10.75.
    play->m_EndTime =
        m_Character.CurrentTime() + NonNegativeSeconds(delay) + NonNegativeSeconds(transitionOut);
}

namespace {

// The record of `layer` in `layers` (const or not), or nullptr.
template <class Layers>
auto* FindIn(Layers& layers, int layer) {
    const auto found =
        std::find_if(layers.begin(), layers.end(),
                     [layer](const StateLayerPlay& play) { return play.Layer() == layer; });
    return found == layers.end() ? nullptr : &*found;
}

}  // namespace

const StateLayerPlay* StateLayers::Find(int layer) const { return FindIn(m_Layers, layer); }

StateLayerPlay* StateLayers::FindMutable(int layer) { return FindIn(m_Layers, layer); }

void StateLayers::Update() {
    const double now = m_Character.CurrentTime();
    std::erase_if(m_Layers, [now](const StateLayerPlay& play) { return now >= play.m_EndTime; });
}

}  // namespace riposte::framework
