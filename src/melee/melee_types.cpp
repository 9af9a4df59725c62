#include "melee/melee_types.h"

#include "melee/combos/combos.h"
#include "melee/properties/get_direction_melee_character_target.h"
#include "melee/sequence/clips/clip_melee_motion_warping.h"
#include "melee/sequence/clips/melee_clips.h"
#include "melee/sequence/tracks/melee_tracks.h"
#include "melee/shield/shield.h"
#include "melee/skill/melee_reaction.h"
#include "melee/skill/skill.h"
#include "melee/striker/striker_types.h"
#include "melee/visual_scripting/instructions/instruction_types.h"
#include "melee/weapon/melee_weapon.h"

namespace riposte::melee {

void RegisterMeleeTypes(runtime::TypeRegistry& types) {
    types.Register<Skill, runtime::Asset>("Skill");
    types.Register<Combos, runtime::Asset>("Combos");
    types.Register<MeleeWeapon, runtime::Asset>("MeleeWeapon");
    types.Register<MeleeReaction, runtime::Asset>("MeleeReaction");
    types.Register<Shield, runtime::Asset>("Shield");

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
    RegisterInstructionTypes(types);
}

}  // namespace riposte::melee
