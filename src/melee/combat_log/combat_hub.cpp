/*
 * Turns moments of combat into event values and hands them to the attached logs. The recording
 * methods stamp an event, fill in what its kind needs and publish it; publishing delivers at once,
 * or queues while a hold is open or the queue is being flushed. Holds let an event go out ahead of
 * the consequences recorded before it was complete: Land places it first, Abandon drops what was
 * queued since the hold began. Logs are not owned, and may attach or detach even during a
 * delivery.
 */
#include "melee/combat_log/combat_hub.h"

#include <algorithm>
#include <cstddef>

#include "melee/combat_log/combat_log.h"
#include "melee/combat_log/press_diagnosis.h"
#include "melee/combos/combo_tree.h"
#include "melee/stance/input/input.h"
#include "platform/framework/characters/character_host.h"
#include "platform/runtime/assets/asset.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/world/world.h"

namespace riposte::melee {

CombatHub::CombatHub(runtime::World& world) : m_World(world) {}

// Must not run during a delivery, since the loop expects no emptied slots.
CombatHub::~CombatHub() {
    for (CombatLog* log : m_Logs)
        log->WorldGone();
}

void CombatHub::Attach(CombatLog& log) {
    m_Logs.push_back(&log);
    ++m_AttachedCount;
}

// The log must be attached: the search result below is used unchecked. The count drops at once,
// even when the slot itself stays until the delivery ends.
void CombatHub::Detach(CombatLog& log) {
    --m_AttachedCount;
    if (m_Delivering == 0) {
        std::erase(m_Logs, &log);
        return;
    }
    // A delivery is walking the list: the slot is emptied now and dropped when it ends.
    *std::find(m_Logs.begin(), m_Logs.end(), &log) = nullptr;
    m_HasDetached = true;
}

// Events carry interned ids instead of pointers, so they stay readable after the asset or object
// is gone.
NameId CombatHub::Name(const runtime::Asset* asset) {
    return asset != nullptr ? m_Names->Intern(asset->Name()) : NO_NAME;
}

NameId CombatHub::Name(const runtime::SceneObject* object) {
    return object != nullptr ? m_Names->Intern(object->GetName()) : NO_NAME;
}

// Fills only what every kind shares; the caller sets the rest, and untouched fields keep their
// defaults. The time comes from the character's own clock, the frame from the world.
CombatEvent CombatHub::Stamp(CombatEventKind kind, const framework::CharacterHost& who) {
    CombatEvent event;
    event.frame = m_World.GetTime().FrameCount();
    event.time = who.CurrentTime();
    event.kind = kind;
    event.character = who.GetSceneObject().GetInstanceID();
    event.characterName = Name(&who.GetSceneObject());
    return event;
}

void CombatHub::Publish(const CombatEvent& event) {
    // Events raised during a flush queue up too, or they would overtake older ones still waiting.
    if (m_Holding > 0 || m_Flushing) {
        m_Held.push_back(event);
        return;
    }
    Deliver(event);
}

void CombatHub::Deliver(const CombatEvent& event) {
    // A listener may destroy a log (it is not called from then on) or make one (it records
    // from the next event on).
    ++m_Delivering;
    // The count is fixed before the loop, and slots are read by index because an attach may
    // reallocate the list.
    const std::size_t count = m_Logs.size();
    try {
        for (std::size_t i = 0; i < count; ++i) {
            if (CombatLog* log = m_Logs[i]) log->Record(event);
        }
    } catch (...) {
        // Without this, a throwing log would leave the delivery count raised, and emptied slots
        // would never be dropped again.
        EndDelivery();
        throw;
    }
    EndDelivery();
}

void CombatHub::EndDelivery() {
    // Deliveries can nest when a listener causes another event. Only the last one to end compacts
    // the list, because erasing earlier would shift the indices of the outer loops.
    if (--m_Delivering == 0 && m_HasDetached) {
        std::erase(m_Logs, nullptr);
        m_HasDetached = false;
    }
}

// Closes a hold with its finished event; `start` is the queue position where that hold's events
// begin. In a nested hold the event is put in front of them: with a, b, c queued and start 1, the
// queue becomes a, event, b, c. The outermost hold delivers the event and then empties the queue.
void CombatHub::Land(const CombatEvent& event, std::size_t start) {
    if (!IsOutermost()) {
        --m_Holding;
        m_Held.insert(m_Held.begin() + static_cast<std::ptrdiff_t>(start), event);
        return;
    }
    --m_Holding;
    Deliver(event);
    m_Flushing = true;
    // By index and by copy: what a listener causes is appended behind.
    for (std::size_t i = 0; i < m_Held.size(); ++i) {
        // The copy matters: an append during delivery may reallocate the queue and would leave a
        // reference dangling.
        const CombatEvent held = m_Held[i];
        Deliver(held);
    }
    m_Held.clear();
    m_Flushing = false;
}

// Closes a hold without an event of its own. Entries before `start` belong to enclosing holds and
// stay: with five queued and start 2, the first two remain.
void CombatHub::Abandon(std::size_t start) {
    --m_Holding;
    m_Held.erase(m_Held.begin() + static_cast<std::ptrdiff_t>(start), m_Held.end());
}

void CombatHub::Press(const framework::CharacterHost& who, PressChannel channel, MeleeKey key,
                      double pressTime, PressOutcome outcome, MeleePhase phase) {
    CombatEvent event = Stamp(CombatEventKind::Press, who);
    event.channel = channel;
    event.key = key;
    event.pressTime = pressTime;
    event.press = outcome;
    event.from = phase;
    Publish(event);
}

void CombatHub::PressMatched(const framework::CharacterHost& who, const Input& input,
                             PressChannel channel, const runtime::Asset* weapon,
                             const ComboTree& tree, int comboId) {
    const bool charge = channel == PressChannel::Charge;
    CombatEvent event = Stamp(CombatEventKind::Press, who);
    event.channel = channel;
    event.key = charge ? input.ChargeKey() : input.ExecuteKey();
    event.pressTime = charge ? input.ChargeInputTime() : input.ExecuteInputTime();
    event.press = PressOutcome::Matched;
    event.weapon = Name(weapon);
    event.comboId = comboId;
    // An id the tree does not know leaves the skill at NO_NAME, but the press is still recorded.
    if (const ComboItem* item = tree.Get(comboId)) event.skill = Name(item->Skill().get());
    Publish(event);
}

// The reason is worked out from the input and combo state passed in, before the event is stamped.
// The phase stays None, as it is recorded only for busy presses.
void CombatHub::ChargeMissed(const framework::CharacterHost& who, const Input& input,
                             int previousComboId, const framework::ScriptArgs& args) {
    Press(who, PressChannel::Charge, input.ChargeKey(), input.ChargeInputTime(),
          DiagnoseChargeMiss(who, input, previousComboId, args), MeleePhase::None);
}

void CombatHub::ExecuteMissed(const framework::CharacterHost& who, const Input& input,
                              const ComboTree* current, int previousChargeId, int previousComboId,
                              float chargeDuration, const framework::ScriptArgs& args) {
    const PressOutcome outcome = DiagnoseExecuteMiss(who, input, current, previousChargeId,
                                                     previousComboId, chargeDuration, args);
    Press(who, PressChannel::Execute, input.ExecuteKey(), input.ExecuteInputTime(), outcome,
          MeleePhase::None);
}

void CombatHub::PressLeft(const framework::CharacterHost& who, const InputControl& control,
                          PressChannel channel, PressOutcome outcome, MeleePhase phase,
                          bool reading) {
    // The given outcome stands only while the press is still queued, as when it is replaced or
    // cleared. Once it has dropped out, its window ran out, and `reading` decides between
    // WindowClosed and Busy.
    if (!control.HasInQueue()) outcome = reading ? PressOutcome::WindowClosed : PressOutcome::Busy;
    Press(who, channel, control.PendingKey(), control.InputTime(), outcome,
          outcome == PressOutcome::Busy ? phase : MeleePhase::None);
}

void CombatHub::Item(CombatEventKind kind, const framework::CharacterHost& who,
                     const runtime::Asset* weapon, const runtime::Asset* skill, int comboId) {
    CombatEvent event = Stamp(kind, who);
    event.weapon = Name(weapon);
    event.skill = Name(skill);
    event.comboId = comboId;
    Publish(event);
}

void CombatHub::PhaseChange(const framework::CharacterHost& who, const runtime::Asset* skill,
                            MeleePhase from, MeleePhase to) {
    // A phase value of 0 counts as None. This comes before the comparison, so going from 0 to None
    // records nothing.
    if (from == static_cast<MeleePhase>(0)) from = MeleePhase::None;
    if (from == to) return;
    CombatEvent event = Stamp(CombatEventKind::PhaseChange, who);
    event.skill = Name(skill);
    event.from = from;
    event.to = to;
    Publish(event);
}

// Returned rather than published, so the caller decides when it goes out.
CombatEvent CombatHub::CancelEvent(const framework::CharacterHost& who, MeleePhase phase,
                                   CancelMode mode, bool succeeded) {
    CombatEvent event = Stamp(CombatEventKind::Cancel, who);
    event.from = phase;
    event.cancel = mode;
    event.succeeded = succeeded;
    return event;
}

void CombatHub::Reaction(const framework::CharacterHost& who, const runtime::Asset* reaction,
                         const runtime::SceneObject* from, bool started) {
    CombatEvent event =
        Stamp(started ? CombatEventKind::ReactionStart : CombatEventKind::ReactionEnd, who);
    event.reaction = Name(reaction);
    // Without a source object the event carries id 0 and NO_NAME.
    event.other = from != nullptr ? from->GetInstanceID() : 0;
    event.otherName = Name(from);
    Publish(event);
}

void CombatHub::Guard(const framework::CharacterHost& who, const runtime::Asset* shield,
                      bool raised) {
    CombatEvent event =
        Stamp(raised ? CombatEventKind::GuardRaise : CombatEventKind::GuardLower, who);
    event.shield = Name(shield);
    Publish(event);
}

void CombatHub::ChargeRelease(const framework::CharacterHost& who, const runtime::Asset* skill,
                              float held) {
    CombatEvent event = Stamp(CombatEventKind::ChargeRelease, who);
    event.skill = Name(skill);
    event.held = held;
    Publish(event);
}

}  // namespace riposte::melee
