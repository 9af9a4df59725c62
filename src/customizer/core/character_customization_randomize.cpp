/*
 * Applies random looks and whole outfits to the character, either at once or spread over frames.
 * Each public call checks the tables it needs, cancels the routine in m_RunningRoutine and passes
 * a new one to RunRoutine, which keeps it only while it is unfinished. Randomize can end by
 * calling setRandomOutfit, which in turn starts Dress.
 */
#include "customizer/core/character_customization.h"

#include <exception>
#include <utility>

#include "customizer/randomizer/scr_obj_outfits.h"
#include "customizer/randomizer/scr_obj_randomizer.h"
#include "platform/runtime/tasks/awaitables.h"
#include "platform/runtime/world/world.h"

namespace riposte::customizer {

void CharacterCustomization::randomizeAll() {
    if (Randomizer == nullptr) return;
    m_RunningRoutine.Cancel();
    RunRoutine(Randomize(Randomizer, false));
    // Without LoadAsync the randomization has finished by now.
    RefreshUI();
}

void CharacterCustomization::setRandomOutfit() {
    if (Outfits == nullptr) return;
    std::optional<std::vector<std::string>> names;
    std::optional<std::vector<int>> materials;
    // The outfit is drawn before the cancel, so a draw that yields nothing leaves the running
    // routine alone.
    if (!Outfits->GetRandomOutfit(*this, names, materials) || !names || !materials) return;
    m_RunningRoutine.Cancel();
    RunRoutine(Dress(std::move(*names), std::move(*materials)));
}

void CharacterCustomization::randomizeCharacterAndOutfit() {
    if (Randomizer == nullptr || Outfits == nullptr) return;
    m_RunningRoutine.Cancel();
    RunRoutine(Randomize(Randomizer, true));
}

void CharacterCustomization::RunRoutine(runtime::Task<> routine) {
    // An exception from a routine's first stretch is held in the task, and rethrowing it here
    // hands it to the caller.
    if (routine.IsFaulted()) std::rethrow_exception(routine.Error());
    // A routine that finished at once may have started its successor (the outfit after a
    // randomization), which then stays the running one.
    if (!routine.IsDone()) m_RunningRoutine = StartRoutine(std::move(routine));
}

runtime::Task<> CharacterCustomization::Randomize(
    std::shared_ptr<const scrObj_Randomizer> randomizer, bool thenDress) {
    co_await randomizer->randomizeAll(*this);
    if (thenDress) setRandomOutfit();
}

runtime::Task<> CharacterCustomization::Dress(std::vector<std::string> names,
                                              std::vector<int> materials) {
    for (std::size_t slot = 0; slot < names.size(); ++slot) {
        // A slot without a material entry uses material 0: with three names and one material,
        // slots 1 and 2 get 0.
        const int material = slot < materials.size() ? materials[slot] : 0;
        setApparelByName(names[slot], static_cast<int>(slot), material);
        if (LoadAsync) co_await runtime::NextFrame(GetWorld().GetTasks());
    }
}

}  // namespace riposte::customizer
