#include "melee/melee_types.h"

#include "melee/combos/combos.h"
#include "melee/properties/get_direction_melee_character_target.h"
#include "melee/sequence/clips/clip_melee_motion_warping.h"
#include "melee/sequence/clips/melee_clips.h"
#include "melee/sequence/tracks/melee_tracks.h"
#include "melee/skill/melee_reaction.h"
#include "melee/skill/skill.h"
#include "melee/striker/striker_types.h"
#include "melee/visual_scripting/conditions/condition_melee_compare_time_last_block.h"
#include "melee/visual_scripting/conditions/condition_melee_compare_time_last_break.h"
#include "melee/visual_scripting/conditions/condition_melee_compare_time_last_parry.h"
#include "melee/visual_scripting/conditions/condition_melee_has_equipped.h"
#include "melee/visual_scripting/conditions/condition_melee_in_phase.h"
#include "melee/visual_scripting/conditions/condition_melee_input_against_target.h"
#include "melee/visual_scripting/conditions/condition_melee_input_to_target.h"
#include "melee/visual_scripting/conditions/condition_melee_is_blocking.h"
#include "melee/visual_scripting/conditions/condition_melee_was_canceled.h"
#include "melee/visual_scripting/events/event_melee_hit.h"
#include "melee/weapon/melee_weapon.h"

namespace riposte::melee {

void RegisterMeleeTypes(runtime::TypeRegistry& types) {
    types.Register<Skill, runtime::Asset>("Skill");
    types.Register<Combos, runtime::Asset>("Combos");
    types.Register<MeleeWeapon, runtime::Asset>("MeleeWeapon");
    types.Register<MeleeReaction, runtime::Asset>("MeleeReaction");

    types.Register<TrackMeleePhases, framework::TimelineTrack>("TrackMeleePhases");
    types.Register<TrackMeleeCancel, framework::TimelineTrack>("TrackMeleeCancel");
    types.Register<TrackMeleeRootMotionPosition, framework::TimelineTrack>(
        "TrackMeleeRootMotionPosition");
    types.Register<TrackMeleeRootMotionRotation, framework::TimelineTrack>(
        "TrackMeleeRootMotionRotation");
    types.Register<TrackMeleeMotionWarping, framework::TimelineTrack>("TrackMeleeMotionWarping");

    types.Register<ClipMeleePhases, framework::TimelineClip>("ClipMeleePhases");
    types.Register<ClipMeleeCancel, framework::TimelineClip>("ClipMeleeCancel");
    types.Register<ClipMeleeRootMotionPosition, framework::TimelineClip>(
        "ClipMeleeRootMotionPosition");
    types.Register<ClipMeleeRootMotionRotation, framework::TimelineClip>(
        "ClipMeleeRootMotionRotation");
    types.Register<ClipMeleeMotionWarping, framework::TimelineClip>("ClipMeleeMotionWarping");

    RegisterStrikerTypes(types);
    types.Register<GetDirectionMeleeCharacterTarget, framework::ValueGetterKind<glm::vec3>>(
        "GetDirectionMeleeCharacterTarget");

    using framework::ScriptCondition;
    types.Register<ConditionMeleeCompareTimeLastBlock, ScriptCondition>(
        "ConditionMeleeCompareTimeLastBlock");
    types.Register<ConditionMeleeCompareTimeLastBreak, ScriptCondition>(
        "ConditionMeleeCompareTimeLastBreak");
    types.Register<ConditionMeleeCompareTimeLastParry, ScriptCondition>(
        "ConditionMeleeCompareTimeLastParry");
    types.Register<ConditionMeleeHasEquipped, ScriptCondition>("ConditionMeleeHasEquipped");
    types.Register<ConditionMeleeInPhase, ScriptCondition>("ConditionMeleeInPhase");
    types.Register<ConditionMeleeIsBlocking, ScriptCondition>("ConditionMeleeIsBlocking");
    types.Register<ConditionMeleeWasCanceled, ScriptCondition>("ConditionMeleeWasCanceled");
    types.Register<ConditionMeleeInputToTarget, ScriptCondition>("ConditionMeleeInputToTarget");
    types.Register<ConditionMeleeInputAgainstTarget, ScriptCondition>(
        "ConditionMeleeInputAgainstTarget");

    types.Register<EventMeleeHit, framework::ScriptEvent>("EventMeleeHit");
}

}  // namespace riposte::melee
