// Load the shipped content, put two characters in a World, attack, and read the combat log.
#include <iostream>

#include <riposte/customizer/customizer_types.h>  // customization tables
#include <riposte/melee/combat_log/combat_log.h>  // melee::CombatLog
#include <riposte/melee/melee_types.h>            // skills, combos, weapons, shields
#include <riposte/melee/stance/melee_stance.h>    // melee::MeleeStance
#include <riposte/melee/striker/striker.h>        // melee::Striker
#include <riposte/melee/weapon/melee_weapon.h>    // melee::MeleeWeapon
#include <riposte/platform/framework/characters/character_host.h>
#include <riposte/platform/framework/framework_types.h>      // getters, reactions, clips
#include <riposte/platform/runtime/assets/content_folder.h>  // runtime::LoadContentFolder
#include <riposte/platform/runtime/physics/sphere_collider.h>
#include <riposte/platform/runtime/world/world.h>

using namespace riposte;

int main(int argc, char** argv) {
    runtime::World world;
    framework::RegisterFrameworkTypes(world.Types());
    melee::RegisterMeleeTypes(world.Types());
    customizer::RegisterCustomizerTypes(world.Types());
    const auto report = runtime::LoadContentFolder(argc > 1 ? argv[1] : "assets/content",
                                                   world.Assets(), world.Types());
    for (const auto& problem : report.diagnostics)
        std::cerr << problem.ToString() << '\n';
    if (report.HasErrors()) return 1;

    melee::CombatLog log(world);
    auto& hero = world.CreateObject("Hero");
    auto& foe = world.CreateObject("Foe");
    foe.GetTransform().SetPosition({0.0f, 0.0f, 1.6f});
    foe.AddComponent<runtime::SphereCollider>();  // what strikers hit
    auto& host = hero.AddComponent<framework::CharacterHost>();
    foe.AddComponent<framework::CharacterHost>();
    auto& blade = world.CreateObject("Blade", &hero.GetTransform());
    blade.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.9f});
    blade.AddComponent<melee::Striker>();  // a sphere of 0.5 m, the default shape
    (void)host.GetCombat().Equip(world.Assets().Find<melee::MeleeWeapon>("Sword"));
    host.GetCombat().SetPrimaryTarget(&foe);

    auto& stance = host.GetCombat().GetStance<melee::MeleeStance>();
    stance.InputExecute(melee::MeleeKey::A);  // a tap of A: the first slash of the chain
    for (int frame = 0; frame < 90; ++frame)
        world.Step(1.0f / 60.0f);
    for (const melee::CombatEvent& event : log.Events())
        std::cout << log.FormatLine(event) << '\n';
}
