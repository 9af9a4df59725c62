/*
 * Brings a character to life in the scene, applies appearance records to it, and runs
 * randomization and outfits. Start prepares the model, hooks up the pointer events and initializes
 * once; Initialize readies the meshes, sizes the slot lists, loads saved data if asked and then
 * builds the panel. Applying a record, randomizing and dressing are coroutines that either finish
 * within the call or spread over frames. The spread ones share m_RunningRoutine, and a new one
 * cancels the one before it so that two do not change the character at the same time.
 */
#include "customizer/core/character_customization.h"

#include <exception>
#include <utility>

#include "customizer/core/blendshape_manager.h"
#include "customizer/core/delete_on_start.h"
#include "customizer/randomizer/scr_obj_outfits.h"
#include "customizer/randomizer/scr_obj_randomizer.h"
#include "customizer/rig/physics_manager.h"
#include "customizer/ui/tailor_ui_manager.h"
#include "customizer/ui/tailor_ui_util.h"
#include "platform/runtime/core/log.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/tasks/awaitables.h"
#include "platform/runtime/world/world.h"

namespace riposte::customizer {

namespace {

// The local keyword of the character shaders' customization features (the hover highlight).
constexpr std::string_view CUSTOMIZATION_KEYWORD = "_CUSTOMIZATION";

// Blendshapes applied per frame by the frame-spread apply: a wait follows entries 0, 5, 10, ...
constexpr std::size_t BLENDSHAPES_PER_FRAME = 5;

template <class T>
void PadTo(std::vector<T>& list, std::size_t count) {
    // Lists only grow. Added elements are value-initialized, so a new slot holds an empty name or
    // index 0, and longer lists keep their extra entries.
    if (list.size() < count) list.resize(count);
}

}  // namespace

void CharacterCustomization::Start() {
    // Runs before Initialize because it activates the mesh objects, which the later search for
    // active meshes depends on.
    PrepareModel();
    if (Tailor_UI_Manager* manager = Tailor_UI_Manager::instance(GetWorld())) {
        // The handlers capture this object, so OnDestroy has to remove them; passing it as the
        // subscriber is what lets Unsubscribe find them.
        manager->onHover.Subscribe(this, [this](const std::string& part) { OnPartHovered(part); });
        manager->onDrag.Subscribe(this, [this](const std::string& partX, const std::string& partY,
                                               float deltaX, float deltaY, bool first, bool last) {
            OnPartDragged(partX, partY, deltaX, deltaY, first, last);
        });
    }
    if (!m_Initialized) Initialize();
}

void CharacterCustomization::OnDestroy() {
    if (Tailor_UI_Manager* manager = Tailor_UI_Manager::instance(GetWorld())) {
        manager->onHover.Unsubscribe(this);
        manager->onDrag.Unsubscribe(this);
    }
}

void CharacterCustomization::OnEnable() {
    if (UI_Instance) UI_Instance->SetActive(true);
}

void CharacterCustomization::OnDisable() {
    if (UI_Instance) UI_Instance->SetActive(false);
}

void CharacterCustomization::PrepareModel() {
    if (m_Prepared) return;
    m_Prepared = true;
    std::vector<runtime::SkinnedMeshRenderer*> meshes;
    GetSceneObject().GetComponentsInChildren(meshes, true);
    for (runtime::SkinnedMeshRenderer* mesh : meshes)
        mesh->GetSceneObject().SetActive(true);
    SaveFilePath();
}

void CharacterCustomization::Initialize() {
    m_Initialized = true;
    std::vector<DeleteOnStart*> marked;
    GetSceneObject().GetComponentsInChildren(marked);
    for (DeleteOnStart* marker : marked)
        GetWorld().Destroy(marker->GetSceneObject());

    std::vector<runtime::SkinnedMeshRenderer*> meshes;
    GetSceneObject().GetComponentsInChildren(meshes);
    for (runtime::SkinnedMeshRenderer* mesh : meshes) {
        runtime::SceneObject& object = mesh->GetSceneObject();
        // A mesh that already has a manager keeps it together with its map; only newly added ones
        // are parsed here.
        if (object.GetComponent<BlendshapeManager>() == nullptr) {
            object.AddComponent<BlendshapeManager>().parseBlendshapes();
        }
        // The highlight feature is switched on only for characters that have a panel to customize
        // them, and only in shaders that declare the keyword.
        if (UI == nullptr) continue;
        for (const std::shared_ptr<runtime::Material>& material : mesh->GetMaterials()) {
            if (material != nullptr &&
                material->GetShader()->HasLocalKeyword(CUSTOMIZATION_KEYWORD)) {
                material->EnableKeyword(CUSTOMIZATION_KEYWORD);
            }
        }
    }

    // One slot per table. This must precede loading, because PadSlots takes its counts from these
    // two lists.
    HairObjects.assign(HairTables.size(), {});
    ApparelObjects.assign(ApparelTables.size(), {});
    if (Autoload) LoadFromJSON();
    if (UI == nullptr) return;
    if (auto* physics = GetSceneObject().GetComponentInChildren<PhysicsManager>()) {
        physics->customizationSetup();
    }
    CreateUI();
}

void CharacterCustomization::CreateUI() {
    Tailor_UI_Manager* manager = Tailor_UI_Manager::instance(GetWorld());
    if (manager == nullptr) return;
    runtime::SceneObject& panel = UI->Instantiate(GetWorld(), &manager->GetTransform());
    // Assigned before the script check, so a panel without the script still exists and is shown
    // and hidden along with the character.
    UI_Instance = panel;
    auto* util = panel.GetComponent<Tailor_UI_Util>();
    if (util == nullptr) {
        LogError("UI is missing Tailor_UI_Util script");
        return;
    }
    util->Initialize(*this);
}

void CharacterCustomization::RefreshUI() {
    if (!UI_Instance) return;
    if (auto* util = UI_Instance->GetComponent<Tailor_UI_Util>()) util->refreshUI();
}

void CharacterCustomization::ApplyCharacterVars(const Tailor_CharacterData& characterData) {
    if (LoadAsync) {
        // Cancelled before the new routine is created, so that the older one cannot go on writing
        // its entries over the new record.
        m_RunningRoutine.Cancel();
        m_RunningRoutine = ApplyCharacterVarsAsync(characterData);
        return;
    }
    // Without waits the routine runs to its end within this call.
    const runtime::Task<> applied = ApplyRecord(characterData, IsStored(characterData), false);
    // A failure inside the routine is held in its task, so it is rethrown here to reach the caller
    // as an ordinary exception.
    if (applied.IsFaulted()) std::rethrow_exception(applied.Error());
}

runtime::Task<> CharacterCustomization::ApplyCharacterVarsAsync(
    const Tailor_CharacterData& characterData) {
    // The question is asked here because IsStored compares addresses; inside ApplyRecord the data
    // is already a copy and would never match.
    return StartRoutine(ApplyRecord(characterData, IsStored(characterData), true));
}

// The record is taken by value because the routine can outlive the caller's object and must not
// see changes made to the stored record between frames.
runtime::Task<> CharacterCustomization::ApplyRecord(Tailor_CharacterData data, bool isStored,
                                                    bool spread) {
    runtime::TaskScheduler& tasks = GetWorld().GetTasks();
    if (spread) {
        CollectRenderers();
        // Waits one frame for each material slot of all the renderers before applying anything:
        // three renderers with two materials each make six frames.
        int slots = 0;
        for (const runtime::Renderer* renderer : m_Renderers)
            slots += renderer->GetMaterialCount();
        for (int slot = 0; slot < slots; ++slot)
            co_await runtime::NextFrame(tasks);
    }

    // The stored record gets a slot for every table; so does the record applied when it is the
    // stored record itself, so that every slot is applied.
    PadSlots(Record());
    // The copy was made before the stored record was padded, so it needs padding of its own. Any
    // other record is left unpadded and touches only the slots it lists.
    if (isStored) PadSlots(data);

    for (std::size_t i = 0; i < data.Blendshapes.size(); ++i) {
        setBlendshapeByName(data.Blendshapes[i].propertyName, data.Blendshapes[i].floatValue,
                            false);
        if (spread && i % BLENDSHAPES_PER_FRAME == 0) co_await runtime::NextFrame(tasks);
    }
    for (std::size_t slot = 0; slot < data.HairNames.size(); ++slot) {
        setHairByName(data.HairNames[slot], static_cast<int>(slot));
        if (spread) co_await runtime::NextFrame(tasks);
    }
    for (std::size_t slot = 0; slot < data.ApparelNames.size(); ++slot) {
        // A record with fewer material indices than items dresses the rest in variant 0.
        const int material = slot < data.ApparelMaterials.size() ? data.ApparelMaterials[slot] : 0;
        setApparelByName(data.ApparelNames[slot], static_cast<int>(slot), material);
        if (spread) co_await runtime::NextFrame(tasks);
    }
    for (Tailor_Property& entry : data.TextureProperties) {
        setTextureProperty(entry, false, nullptr);
        if (spread) co_await runtime::NextFrame(tasks);
    }
    for (const Tailor_Property& entry : data.FloatProperties) {
        setFloatProperty(entry, false);
        if (spread) co_await runtime::NextFrame(tasks);
    }
    for (const Tailor_Property& entry : data.ColorProperties) {
        setColorProperty(entry, false);
        if (spread) co_await runtime::NextFrame(tasks);
    }
    // The panel and the listeners are told once, after the last entry, so they see the finished
    // character and not a partial one.
    RefreshUI();
    onCharacterLoaded.Invoke(*this);
}

// Creates the stored record on first use, so callers can rely on getting one; the name is copied
// in only at that moment.
Tailor_CharacterData& CharacterCustomization::Record() {
    if (!StoredCharacterData) StoredCharacterData.emplace().CharacterName = CharacterName;
    return *StoredCharacterData;
}

bool CharacterCustomization::IsStored(const Tailor_CharacterData& data) const {
    // This tests identity, not content: an equal copy of the stored record is not the stored
    // record.
    return StoredCharacterData && &data == &*StoredCharacterData;
}

// The counts come from Initialize; before it has sized the object lists, this may add nothing.
// Apparel names and materials are padded to the same count so that each slot has both.
void CharacterCustomization::PadSlots(Tailor_CharacterData& data) const {
    PadTo(data.HairNames, HairObjects.size());
    PadTo(data.ApparelNames, ApparelObjects.size());
    PadTo(data.ApparelMaterials, ApparelObjects.size());
}

void CharacterCustomization::LogError(const std::string& message) {
    GetWorld().GetLog().Error(message);
}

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
    // Checked before the cancel below, so a pick that yields no outfit leaves a running routine
    // undisturbed.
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
    // The task has already run up to its first wait when it arrives here, so an early failure can
    // be thrown straight to the caller.
    if (routine.IsFaulted()) std::rethrow_exception(routine.Error());
    // A routine that finished at once may have started its successor (the outfit after a
    // randomization), which then stays the running one.
    if (!routine.IsDone()) m_RunningRoutine = StartRoutine(std::move(routine));
}

// Holding the randomizer by value keeps it alive across the waits, even if the Randomizer member
// is replaced meanwhile.
runtime::Task<> CharacterCustomization::Randomize(
    std::shared_ptr<const scrObj_Randomizer> randomizer, bool thenDress) {
    co_await randomizer->randomizeAll(*this);
    // Has to stay the last step: setRandomOutfit cancels the running routine, which may be this
    // very one, and then starts the outfit as its successor.
    if (thenDress) setRandomOutfit();
}

// The lists are owned by the routine, since the caller's locals are gone by the time a later frame
// resumes it.
runtime::Task<> CharacterCustomization::Dress(std::vector<std::string> names,
                                              std::vector<int> materials) {
    for (std::size_t slot = 0; slot < names.size(); ++slot) {
        // Missing materials fall back to variant 0: three names with two materials dress the third
        // slot in variant 0.
        const int material = slot < materials.size() ? materials[slot] : 0;
        setApparelByName(names[slot], static_cast<int>(slot), material);
        // One item per frame with LoadAsync; without it there is no wait, and the whole outfit is
        // on before the call returns.
        if (LoadAsync) co_await runtime::NextFrame(GetWorld().GetTasks());
    }
}

}  // namespace riposte::customizer
