/*
 * Pins the editor-facing texts of the melee property kinds in one table: title, menu path,
 * description, and the text a default-constructed object gives for itself. A template collects the
 * four texts of a kind into one comparable value, and a single loop checks each value against the
 * strings written out beside it. The strings are compared exactly, so rewording a kind means
 * changing its row here as well. No world, asset or scene object is set up, so each kind must be
 * constructible and printable on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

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

namespace riposte::melee::test {
namespace {

// The field order matters: both the collecting template and the expected rows fill this struct by
// position. Three of the fields share a type, so two swapped strings would still compile and show
// up only as a failed comparison.
struct Texts {
    // The first three fields are views and own nothing. They stay in the table until the loop has
    // run, so what they point to must outlive the call that filled them, as static constants and
    // string literals do.
    std::string_view title;
    std::string_view category;
    std::string_view description;
    // Owned, unlike the views above, because the object whose text this is has gone by the time
    // the row is compared.
    std::string text;  // of a kind with its defaults

    // The defaulted operator compares the fields in declaration order and by content, not by
    // address, so a kind's constant and a literal in the table are equal when their characters
    // are.
    bool operator==(const Texts&) const = default;
};

// Works for any type with the three constants, a default constructor and a `ToString` method. A
// kind lacking one of these stops the build instead of failing a row.
template <class Kind>
Texts Of() {
    // The temporary lives only until the end of this statement, so its text must be in the
    // result's own string by then.
    return {Kind::TITLE, Kind::CATEGORY, Kind::DESCRIPTION, Kind().ToString()};
}

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as `Texts`. Without it a failed row would be printed as raw bytes. Each text is put in
// quotes so that an empty one, such as the default text of `GetSkillLocalName`, can still be seen
// in the message.
void PrintTo(const Texts& t, std::ostream* out) {
    *out << '"' << t.title << "\" \"" << t.category << "\" \"" << t.description << "\" \"" << t.text
         << '"';
}

// Some kinds share a title and menu path: `GetSkillLocalName` and `SetSkillLocalName` differ only
// in "Returns" and "Sets" in the description. Comparing all four texts together is what tells such
// a pair apart.
TEST(MeleePropertiesTextsTest, EveryKindHasItsTitleMenuPathDescriptionAndText) {
    struct Row {
        // Repeated as a string because the texts don't hold the type's name. It has to be kept in
        // step with the template argument next to it, since nothing checks that the two agree.
        const char* kind;
        Texts actual;
        Texts expected;
    };
    // In each row the last segment of the menu path equals the title, as in "Variables/Local List
    // Variable" with "Local List Variable"; a path without a slash is the title itself. The
    // default texts show what an unset reference looks like: "(none)/" is a missing asset followed
    // by an empty name, and "(none)[0]" a missing asset with index 0. All actual values are
    // computed while this array is built, so an exception from one kind ends the test before any
    // row is compared.
    const Row rows[] = {
        {"GetSkillInstance",
         Of<GetSkillInstance>(),
         {"Skill", "Skill", "A reference to an Skill asset", "(none)"}},
        {"GetSkillLocalName",
         Of<GetSkillLocalName>(),
         {"Local Name Variable", "Variables/Local Name Variable",
          "Returns the Skill value of a Local Name Variable", ""}},
        {"GetSkillLocalList",
         Of<GetSkillLocalList>(),
         {"Local List Variable", "Variables/Local List Variable",
          "Returns the Skill value of a Local List Variable", "Self[0]"}},
        {"GetSkillGlobalName",
         Of<GetSkillGlobalName>(),
         {"Global Name Variable", "Variables/Global Name Variable",
          "Returns the Skill value of a Global Name Variable", "(none)/"}},
        {"GetSkillGlobalList",
         Of<GetSkillGlobalList>(),
         {"Global List Variable", "Variables/Global List Variable",
          "Returns the Skill value of a Global List Variable", "(none)[0]"}},
        {"SetSkillNone", Of<SetSkillNone>(), {"None", "None", "Don't save on anything", "(none)"}},
        {"SetSkillLocalName",
         Of<SetSkillLocalName>(),
         {"Local Name Variable", "Variables/Local Name Variable",
          "Sets the Skill value of a Local Name Variable", ""}},
        {"SetSkillLocalList",
         Of<SetSkillLocalList>(),
         {"Local List Variable", "Variables/Local List Variable",
          "Sets the Skill value of a Local List Variable", "Self[0]"}},
        {"SetSkillGlobalName",
         Of<SetSkillGlobalName>(),
         {"Global Name Variable", "Variables/Global Name Variable",
          "Sets the Skill value of a Global Name Variable", "(none)/"}},
        {"SetSkillGlobalList",
         Of<SetSkillGlobalList>(),
         {"Global List Variable", "Variables/Global List Variable",
          "Sets the Skill value of a Global List Variable", "(none)[0]"}},
        {"GetWeaponMeleeInstance",
         Of<GetWeaponMeleeInstance>(),
         {"Melee Weapon", "Melee/Melee Weapon", "A reference to a Melee Weapon asset", "(none)"}},
        {"GetWeaponMeleeCharacter",
         Of<GetWeaponMeleeCharacter>(),
         {"Current Equipped", "Melee/Current Equipped",
          "A reference to a Melee Weapon asset equipped by the specified Character",
          "Self Melee Weapon"}},
        {"GetMeleeWeaponLocalName",
         Of<GetMeleeWeaponLocalName>(),
         {"Melee Local Name Variable", "Variables/Melee Local Name Variable",
          "Returns the Melee Weapon value of a Local Name Variable", ""}},
        {"GetMeleeWeaponLocalList",
         Of<GetMeleeWeaponLocalList>(),
         {"Melee Local List Variable", "Variables/Melee Local List Variable",
          "Returns the Melee Weapon value of a Local List Variable", "Self[0]"}},
        {"GetMeleeWeaponGlobalName",
         Of<GetMeleeWeaponGlobalName>(),
         {"Melee Global Name Variable", "Variables/Melee Global Name Variable",
          "Returns the Melee Weapon value of a Global Name Variable", "(none)/"}},
        {"GetMeleeWeaponGlobalList",
         Of<GetMeleeWeaponGlobalList>(),
         {"Melee Global List Variable", "Variables/Melee Global List Variable",
          "Returns the Melee Weapon value of a Global List Variable", "(none)[0]"}},
        {"SetMeleeWeaponLocalName",
         Of<SetMeleeWeaponLocalName>(),
         {"Local Name Variable", "Variables/Local Name Variable",
          "Sets the Melee Weapon value of a Local Name Variable", ""}},
        {"SetMeleeWeaponLocalList",
         Of<SetMeleeWeaponLocalList>(),
         {"Local List Variable", "Variables/Local List Variable",
          "Sets the Melee Weapon value of a Local List Variable", "Self[0]"}},
        {"SetMeleeWeaponGlobalName",
         Of<SetMeleeWeaponGlobalName>(),
         {"Global Name Variable", "Variables/Global Name Variable",
          "Sets the Melee Weapon value of a Global Name Variable", "(none)/"}},
        {"SetMeleeWeaponGlobalList",
         Of<SetMeleeWeaponGlobalList>(),
         {"Global List Variable", "Variables/Global List Variable",
          "Sets the Melee Weapon value of a Global List Variable", "(none)[0]"}},
        {"GetShieldMeleeInstance",
         Of<GetShieldMeleeInstance>(),
         {"Melee Shield", "Melee Shield", "A reference to a Melee Shield asset", "(none)"}},
        {"GetShieldMeleeCurrentWeapon",
         Of<GetShieldMeleeCurrentWeapon>(),
         {"Current Melee Weapon", "Melee/Current Melee Weapon",
          "A reference to the Shield from the current Melee Weapon asset", "Current Shield"}},
        {"GetShieldLocalName",
         Of<GetShieldLocalName>(),
         {"Local Name Variable", "Variables/Local Name Variable",
          "Returns the Shield value of a Local Name Variable", ""}},
        {"GetShieldLocalList",
         Of<GetShieldLocalList>(),
         {"Local List Variable", "Variables/Local List Variable",
          "Returns the Shield value of a Local List Variable", "Self[0]"}},
        {"GetShieldGlobalName",
         Of<GetShieldGlobalName>(),
         {"Global Name Variable", "Variables/Global Name Variable",
          "Returns the Shield value of a Global Name Variable", "(none)/"}},
        {"GetShieldGlobalList",
         Of<GetShieldGlobalList>(),
         {"Global List Variable", "Variables/Global List Variable",
          "Returns the Shield value of a Global List Variable", "(none)[0]"}},
        {"GetBoolMeleeIsBlocking",
         Of<GetBoolMeleeIsBlocking>(),
         {"Is Blocking", "Melee/Is Blocking",
          "Returns true if the specified Character is blocking Melee attacks", "Player Blocking"}},
        {"GetDirectionMeleeCharacterTarget",
         Of<GetDirectionMeleeCharacterTarget>(),
         {"Character Target", "Melee/Character Target",
          "A midpoint Vector3 offset between the chosen character and its combat target",
          "Player Target"}},
        {"GetLocationMeleeSelfToTarget",
         Of<GetLocationMeleeSelfToTarget>(),
         {"Self to Target Location", "Melee/Self to Target Location",
          "The position and rotation of Self towards the Target", "Self to Target"}},
        {"GetLocationMeleeTargetToSelf",
         Of<GetLocationMeleeTargetToSelf>(),
         {"Target to Self Location", "Melee/Target to Self Location",
          "The position and rotation of the Target towards Self", "Target to Self"}},
    };
    for (const Row& row : rows) {
        // `EXPECT_EQ` rather than `ASSERT_EQ` lets the loop go on after a mismatch, so one run
        // reports every row that differs.
        EXPECT_EQ(row.actual, row.expected) << row.kind;
    }
}

}  // namespace
}  // namespace riposte::melee::test
