/*
 * Fills a type registry with the melee classes, pairing each class with the base it is created as
 * and the text that authored documents use for it. RegisterMeleeTypes is the single entry point:
 * it registers assets, tracks and clips itself, then hands the registry to the variable value
 * types and to one function per remaining family. Nothing is kept here between calls; all the
 * results live in the registry passed in.
 */
#include "melee/melee_types.h"

#include "melee/combos/combos.h"
#include "melee/properties/get_bool_melee_is_blocking.h"
#include "melee/properties/get_direction_melee_character_target.h"
#include "melee/properties/get_location_melee.h"
#include "melee/properties/get_melee_weapon_variables.h"
#include "melee/properties/get_shield_melee.h"
#include "melee/properties/get_shield_variables.h"
#include "melee/properties/get_skill_variables.h"
#include "melee/properties/get_weapon_melee.h"
#include "melee/properties/property_get_skill.h"
#include "melee/properties/property_set_skill.h"
#include "melee/properties/set_melee_weapon_variables.h"
#include "melee/properties/set_skill_variables.h"
#include "melee/sequence/clips/clip_melee_motion_warping.h"
#include "melee/sequence/clips/melee_clips.h"
#include "melee/sequence/tracks/melee_tracks.h"
#include "melee/shield/shield.h"
#include "melee/skill/melee_reaction.h"
#include "melee/skill/skill.h"
#include "melee/striker/striker_types.h"
#include "melee/variables/value_melee_weapon.h"
#include "melee/variables/value_shield.h"
#include "melee/variables/value_skill.h"
#include "melee/visual_scripting/conditions/condition_types.h"
#include "melee/visual_scripting/events/event_types.h"
#include "melee/visual_scripting/instructions/instruction_types.h"
#include "melee/weapon/melee_weapon.h"
#include "melee/weapon/weapon_prop.h"

namespace riposte::melee {
namespace {

// The melee getter and setter kinds, each under its class name.
void RegisterMeleeProperties(runtime::TypeRegistry& types) {
    using Skills = PropertyTypeGetSkill;
    using SkillSetters = PropertyTypeSetSkill;
    using Weapons = framework::ValueGetterKind<std::shared_ptr<framework::Weapon>>;
    using WeaponSetters = framework::ValueSetterKind<std::shared_ptr<framework::Weapon>>;
    using Shields = framework::ValueGetterKind<std::shared_ptr<const framework::IShield>>;
    using Locations = framework::ValueGetterKind<framework::LocationRef>;

    // The second template argument is the base a kind is registered under, so it has to agree with
    // the kind of getter or setter that a field holds. The text is the name found in authored
    // documents: changing it would leave documents that use the old name without a match, even if
    // the class itself is unchanged.
    types.Register<GetSkillInstance, Skills>("GetSkillInstance");
    types.Register<GetSkillLocalName, Skills>("GetSkillLocalName");
    types.Register<GetSkillLocalList, Skills>("GetSkillLocalList");
    types.Register<GetSkillGlobalName, Skills>("GetSkillGlobalName");
    types.Register<GetSkillGlobalList, Skills>("GetSkillGlobalList");
    // The one setter kind in this function whose name gives no variable as its target; the weapon
    // setters below have no counterpart.
    types.Register<SetSkillNone, SkillSetters>("SetSkillNone");
    types.Register<SetSkillLocalName, SkillSetters>("SetSkillLocalName");
    types.Register<SetSkillLocalList, SkillSetters>("SetSkillLocalList");
    types.Register<SetSkillGlobalName, SkillSetters>("SetSkillGlobalName");
    types.Register<SetSkillGlobalList, SkillSetters>("SetSkillGlobalList");

    // These are registered as getters of the framework's Weapon, not of MeleeWeapon, so they fit
    // fields that take a weapon in general. The word order differs within the group, "WeaponMelee"
    // in the first two names and "MeleeWeapon" in the rest, and documents have to use it exactly
    // as written.
    types.Register<GetWeaponMeleeInstance, Weapons>("GetWeaponMeleeInstance");
    types.Register<GetWeaponMeleeCharacter, Weapons>("GetWeaponMeleeCharacter");
    types.Register<GetMeleeWeaponLocalName, Weapons>("GetMeleeWeaponLocalName");
    types.Register<GetMeleeWeaponLocalList, Weapons>("GetMeleeWeaponLocalList");
    types.Register<GetMeleeWeaponGlobalName, Weapons>("GetMeleeWeaponGlobalName");
    types.Register<GetMeleeWeaponGlobalList, Weapons>("GetMeleeWeaponGlobalList");
    types.Register<SetMeleeWeaponLocalName, WeaponSetters>("SetMeleeWeaponLocalName");
    types.Register<SetMeleeWeaponLocalList, WeaponSetters>("SetMeleeWeaponLocalList");
    types.Register<SetMeleeWeaponGlobalName, WeaponSetters>("SetMeleeWeaponGlobalName");
    types.Register<SetMeleeWeaponGlobalList, WeaponSetters>("SetMeleeWeaponGlobalList");

    // Shield getters yield a pointer to a const IShield, and unlike skills and weapons, shields
    // get no setter kinds here.
    types.Register<GetShieldMeleeInstance, Shields>("GetShieldMeleeInstance");
    types.Register<GetShieldMeleeCurrentWeapon, Shields>("GetShieldMeleeCurrentWeapon");
    types.Register<GetShieldLocalName, Shields>("GetShieldLocalName");
    types.Register<GetShieldLocalList, Shields>("GetShieldLocalList");
    types.Register<GetShieldGlobalName, Shields>("GetShieldGlobalName");
    types.Register<GetShieldGlobalList, Shields>("GetShieldGlobalList");

    // The remaining kinds yield plain framework values, a bool, a vector and locations, so they
    // fit fields that know nothing of melee.
    types.Register<GetBoolMeleeIsBlocking, framework::ValueGetterKind<bool>>(
        "GetBoolMeleeIsBlocking");
    types.Register<GetDirectionMeleeCharacterTarget, framework::ValueGetterKind<glm::vec3>>(
        "GetDirectionMeleeCharacterTarget");
    types.Register<GetLocationMeleeSelfToTarget, Locations>("GetLocationMeleeSelfToTarget");
    types.Register<GetLocationMeleeTargetToSelf, Locations>("GetLocationMeleeTargetToSelf");
}

}  // namespace

void RegisterMeleeTypes(runtime::TypeRegistry& types) {
    // Data assets share the base runtime::Asset. A class derived from it that is to be named in
    // documents needs its own line here, since deriving alone does not enter it in the registry.
    types.Register<Skill, runtime::Asset>("Skill");
    types.Register<Combos, runtime::Asset>("Combos");
    types.Register<MeleeWeapon, runtime::Asset>("MeleeWeapon");
    types.Register<MeleeReaction, runtime::Asset>("MeleeReaction");
    types.Register<Shield, runtime::Asset>("Shield");
    types.Register<WeaponProp, runtime::Asset>("WeaponProp");

    // Tracks and clips come in pairs with the same ending, such as TrackMeleeCancel and
    // ClipMeleeCancel. A new kind of track with its own clip therefore needs a line in both
    // groups.
    types.Register<TrackMeleePhases, framework::TimelineTrack>("TrackMeleePhases");
    types.Register<TrackMeleeCancel, framework::TimelineTrack>("TrackMeleeCancel");
    types.Register<TrackMeleeRootMotionPosition, framework::TimelineTrack>(
        "TrackMeleeRootMotionPosition");
    types.Register<TrackMeleeRootMotionRotation, framework::TimelineTrack>(
        "TrackMeleeRootMotionRotation");
    types.Register<TrackMeleeMotionWarping, framework::TimelineTrack>("TrackMeleeMotionWarping");

    // Clips use a different base from the tracks above, TimelineClip instead of TimelineTrack; the
    // two are not interchangeable, although the class names differ only in their first word.
    types.Register<ClipMeleePhases, framework::TimelineClip>("ClipMeleePhases");
    types.Register<ClipMeleeCancel, framework::TimelineClip>("ClipMeleeCancel");
    types.Register<ClipMeleeRootMotionPosition, framework::TimelineClip>(
        "ClipMeleeRootMotionPosition");
    types.Register<ClipMeleeRootMotionRotation, framework::TimelineClip>(
        "ClipMeleeRootMotionRotation");
    types.Register<ClipMeleeMotionWarping, framework::TimelineClip>("ClipMeleeMotionWarping");

    // The variable value types register themselves, so the names they go by are kept with those
    // classes and not in this list.
    ValueMeleeWeapon::RuntimeInit(types);
    ValueShield::RuntimeInit(types);
    ValueSkill::RuntimeInit(types);

    // Each of these functions covers one family of types. A new instruction, condition or event
    // belongs in its family's function, and a new getter or setter kind in RegisterMeleeProperties
    // above, which leaves this list unchanged.
    RegisterStrikerTypes(types);
    RegisterMeleeProperties(types);
    RegisterInstructionTypes(types);
    RegisterConditionTypes(types);
    RegisterEventTypes(types);
}

}  // namespace riposte::melee
