#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "customizer/core/save_file_cache.h"
#include "customizer/records/scr_obj_apparel.h"
#include "customizer/records/scr_obj_hair.h"
#include "customizer/records/scr_obj_presets.h"
#include "customizer/records/tailor_character_data.h"
#include "customizer/records/tailor_property.h"
#include "customizer/records/tailor_save_data.h"
#include "platform/runtime/animation/skinned_mesh_renderer.h"
#include "platform/runtime/events/event.h"
#include "platform/runtime/rendering/material.h"
#include "platform/runtime/rendering/renderer.h"
#include "platform/runtime/rendering/texture.h"
#include "platform/runtime/resources/object_template.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/tasks/task.h"

namespace riposte::customizer {

class BlendshapeManager;
class CharacterCustomization;
class scrObj_Outfits;
class scrObj_Randomizer;

// The mesh tag of the head's renderers (neck shrink, head materials, face hover).
inline constexpr std::string_view HEAD_TAG = "Head";

// Called after every completed apply with the customizer whose record was applied.
using OnCharacterLoaded = std::function<void(CharacterCustomization& script)>;

// The component on the root of a customizable character model: it owns the character's record
// (StoredCharacterData), applies records to the model, offers the edits the interface and the
// randomizer make, and saves and loads records in the save file.
//
// Lifecycle: created with its designer-set fields; in its Start it activates the character's
// skinned meshes, fixes SavePath and calls Initialize (unless InstantiateCharacter already did);
// records are then applied any number of times, at once or spread over frames by one running
// routine, which stops when the component is destroyed. "Under the character" means this scene
// object and its descendants that are active in the hierarchy.
class CharacterCustomization : public runtime::Component {
public:
    // The name this character loads under (and the interface saves under).
    std::string CharacterName;
    // The body mesh: hair and apparel bind to its skeleton and take its bounds.
    runtime::Ref<runtime::SkinnedMeshRenderer> MainMesh;
    // The character's customization interface; none in scenes without customization. When set,
    // Initialize enables the "_CUSTOMIZATION" keyword on the character's materials.
    std::shared_ptr<const runtime::ObjectTemplate> UI;
    // Load the saved record when initializing.
    bool Autoload = false;
    // Apply records spread over frames instead of at once.
    bool LoadAsync = false;
    // One hair table per hair slot, and one apparel table per apparel slot.
    std::vector<std::shared_ptr<scrObj_Hair>> HairTables;
    std::vector<std::shared_ptr<scrObj_Apparel>> ApparelTables;
    // The outfit picker and the character randomizer; none disables the random operations.
    std::shared_ptr<const scrObj_Outfits> Outfits;
    std::shared_ptr<const scrObj_Randomizer> Randomizer;
    std::shared_ptr<const scrObj_Presets> Presets;
    // The record being edited: as authored until a load replaces it; none after a load that
    // found neither a saved record nor a preset. An edit that records into a missing record
    // starts an empty one carrying CharacterName.
    std::optional<Tailor_CharacterData> StoredCharacterData;

    // Raised after every completed apply, immediate or spread.
    runtime::Event<CharacterCustomization&> onCharacterLoaded;

    // Destroys the objects marked DeleteOnStart, gives every skinned mesh a BlendshapeManager,
    // makes one empty hair and apparel slot per table, and loads when Autoload is set.
    void Initialize();

    // Writes an empty save document to SavePath, replacing any file there.
    void createSaveFile();
    // Saves a copy of StoredCharacterData under `name` (and this object's name as its prefab),
    // replacing the first saved entry of that name or appending. An empty name, or no stored
    // record, saves nothing. A save file that cannot be read or parsed is reported (file and
    // reason) and never overwritten; so is a record holding a number that is not finite. The
    // file replaced is kept as the backup (TailorStudio.json.bak).
    void SaveToJSON(const std::string& name);
    // Loads and applies the first saved record named CharacterName, else the preset of that name
    // (or the first preset); logs "Failed to load character: No save data or presets found" when
    // there is neither. An empty CharacterName loads nothing. A save file that is missing,
    // unreadable or malformed is reported and the backup read instead; neither is changed.
    void LoadFromJSON();
    // The first preset named `presetName`, else the first preset; false (and none) without
    // presets. The pointer is valid while Presets is kept.
    bool GetPresetData(std::string_view presetName, const Tailor_CharacterData*& preset) const;
    // Makes a copy of the preset found by GetPresetData the stored record, renamed CharacterName,
    // and applies it; false (nothing changed) when there is no preset.
    bool LoadFromPreset(std::string_view presetName);
    // Creates the character saved under `name` below `_transform` from the object template named
    // by its CharacterPrefab, and initializes its customizer under that name.
    void InstantiateCharacter(const std::string& name, runtime::Transform* _transform);
    // Sets CharacterName and the stored record's CharacterName.
    void setCharacterName(const std::string& newName);

    // Applies a record to the model: at once, or (LoadAsync) by starting ApplyCharacterVarsAsync
    // as the one running routine, stopping the one that runs. The record is read as it is now.
    void ApplyCharacterVars(const Tailor_CharacterData& characterData);
    // The routine that applies a record spread over frames: one frame per material slot of the
    // character, then blendshapes (a frame after entries 0, 5, 10, ...), one frame per hair slot,
    // per apparel slot and per texture, float and colour property; then onCharacterLoaded. It is
    // kept by this component (stopped when it is destroyed) but not made the running routine.
    runtime::Task<> ApplyCharacterVarsAsync(const Tailor_CharacterData& characterData);

    // Sets a blendshape on every mesh of the character, or hands a body-shaping key (a name
    // containing "BodyCustomization") to setBodyCustomization; `save` records it in Blendshapes,
    // and with it the keys a body-shaping key sets in turn (never while applying a record).
    void setBlendshapeByName(std::string_view name, float value, bool save);
    // Hands a body-shaping key to the first IBodyCustomization under the character, if any.
    void setBodyCustomization(std::string_view name, float value);
    // Sets a float, texture or colour property on the materials it addresses (those that have a
    // property of that name); `save` records it in the matching list. A texture comes from `t`
    // (whose name then becomes p.stringValue) or is loaded by p.stringValue from the resources.
    void setFloatProperty(const Tailor_Property& p, bool save);
    void setTextureProperty(Tailor_Property& p, bool save, std::shared_ptr<runtime::Texture> t);
    void setColorProperty(const Tailor_Property& p, bool save);
    // The renderers' own material instances a property addresses: every renderer (empty tag) or
    // those tagged `meshTag`; every slot (-1) or slot `materialIndex` where the renderer has it.
    std::vector<std::shared_ptr<runtime::Material>> getRelevantMaterials(int materialIndex,
                                                                         std::string_view meshTag);
    // The renderers under the character whose scene object carries `tag`. Valid for this frame.
    std::vector<runtime::Renderer*> getMeshByTag(std::string_view tag);
    // Finds the entry with the identity of `p`: true with that entry and its position, else false
    // with `p` and -1.
    static bool findProperty(const std::vector<Tailor_Property>& properties,
                             const Tailor_Property& p, Tailor_Property& pOut, int& index);
    // Records `p`: replaces the entry with its identity in place, or appends it.
    static void saveProperty(std::vector<Tailor_Property>& properties, const Tailor_Property& p);

    // Puts hairstyle `selection` of hair table `slot` into hair slot `slot`: the slot's old
    // object is destroyed, the hairstyle's object (if any) is created under this object with the
    // stored blendshapes and bound to MainMesh's skeleton (or given a CopyPose); the skin gets
    // the hairstyle's shadow map (when the table names a property and the hairstyle has one) and
    // the table's hair tint; HairNames records the name. A slot without a table logs "Tried to
    // set hair from non-existing hair table"; a selection beyond the table changes nothing.
    void setHair(int selection, int slot);
    // setHair with the first hairstyle named `name`; nothing for an unknown name or slot.
    void setHairByName(std::string_view name, int slot);
    // Puts item `selection` of apparel table `slot` into apparel slot `slot` like setHair, tinted
    // with material variant `materialSelection` when the item has it; then, whether or not the
    // item has an object, sends its foot posture to body shaping (HeightOffset 0 or more), sets
    // "_Neck_Shrink" to NeckShrink / 100 on slot 0 of the "Head" meshes (NeckShrink 0 or more)
    // and writes the table's skin mask (the item's mask, whose name the table property keeps, or
    // else the texture the property names); ApparelNames and ApparelMaterials record the choice.
    // A slot without a table logs "Tried to set apparel from non-existing apparel table".
    void setApparel(int selection, int slot, int materialSelection);
    // setApparel with the first item named `name`; nothing for an unknown name or slot.
    void setApparelByName(std::string_view name, int slot, int materialSelection);

    // Randomizes the character with Randomizer (nothing without one) as the running routine,
    // stopping the one that runs; without LoadAsync it has finished when this returns.
    void randomizeAll();
    // Dresses the character in an outfit drawn by Outfits as the running routine, one apparel
    // slot after the other (a frame after each with LoadAsync); nothing without Outfits or when
    // it draws no outfit.
    void setRandomOutfit();
    // randomizeAll, then setRandomOutfit, as one running routine; nothing unless both Randomizer
    // and Outfits are set.
    void randomizeCharacterAndOutfit();

    // Hover handler: highlights the body region of the collider named `hoveredPart` (empty for
    // none) through the materials' "_HoverSamplePoint"; the same region again writes nothing.
    void OnPartHovered(std::string_view hoveredPart);
    // Drag handler: a drag that begins (`first`) clears the highlight.
    void OnPartDragged(std::string_view partX, std::string_view partY, float deltaX, float deltaY,
                       bool first, bool last);

protected:
    // Start-up: prepares the model, subscribes the hover and drag handlers to the scene's
    // Tailor_UI_Manager (never unsubscribed) and initializes.
    void Start() override;
    // The panel is shown and hidden with the component.
    void OnEnable() override;
    void OnDisable() override;
    // Leaves the UI manager's events, which may outlive this component.
    void OnDestroy() override;

private:
    // Start-up before Initialize: the skinned meshes become active and SavePath is fixed. Once.
    void PrepareModel();
    // Creates the panel under the Tailor_UI_Manager and hands it this customizer.
    void CreateUI();
    // refreshUI on the panel, when there is one.
    void RefreshUI();
    // SavePath, fixed on first need.
    const std::string& SaveFilePath();
    // createSaveFile() when there is neither a save file nor its backup.
    void EnsureSaveFile();
    // Reads the save document (or its backup, see ReadSaveDocument) into `saved`, logging what
    // went wrong after `failure` ("Failed to load character"); false when nothing was read, or
    // when the file is broken and `forWriting` (a broken file is never overwritten).
    bool ReadSaved(Tailor_SaveData& saved, std::string_view failure, bool forWriting);
    // ReadSaved's logging and verdict on a read already made.
    bool CheckSaved(const SaveDocumentRead& read, std::string_view failure, bool forWriting);
    // The stored record, started empty (named CharacterName) when there is none.
    Tailor_CharacterData& Record();
    bool IsStored(const Tailor_CharacterData& data) const;
    // Pads HairNames, ApparelNames and ApparelMaterials up to the number of slots.
    void PadSlots(Tailor_CharacterData& data) const;
    // Applies a copy of a record; with `spread`, waits as ApplyCharacterVarsAsync describes.
    runtime::Task<> ApplyRecord(Tailor_CharacterData data, bool isStored, bool spread);
    // Every renderer under the character, into m_Renderers.
    void CollectRenderers();
    // The materials a property addresses, into m_Materials.
    void CollectMaterials(int materialIndex, std::string_view meshTag);
    void LogError(const std::string& message);
    // Replaces the object of a hair or apparel slot by a fitted instance of `mesh` (none leaves
    // the slot empty): stored blendshapes, the tint of `tint` when given, then a CopyPose or the
    // binding to MainMesh's skeleton.
    void PlaceItem(runtime::Ref<runtime::SceneObject>& slotObject,
                   const runtime::ObjectTemplate* mesh, bool copyPose,
                   const Tailor_Apparel_Material_Collection* tint);
    // Keeps `routine` (started by the caller, once the previous running routine is stopped) as
    // the running routine while it runs; a routine that failed at once rethrows its error here,
    // since nobody else would see it.
    void RunRoutine(runtime::Task<> routine);
    // Runs `randomizer` on this character (kept alive while it runs), then, with `thenDress`,
    // setRandomOutfit.
    runtime::Task<> Randomize(std::shared_ptr<const scrObj_Randomizer> randomizer, bool thenDress);
    // Puts apparel item names[i] with material materials[i] into slot i, for every slot.
    runtime::Task<> Dress(std::vector<std::string> names, std::vector<int> materials);

    std::string SavePath;
    // The save document as this customizer last read or wrote it, for its next save.
    SaveFileCache m_SaveCache;
    // The panel created from UI; none without UI or a Tailor_UI_Manager.
    runtime::Ref<runtime::SceneObject> UI_Instance;
    std::vector<runtime::Ref<runtime::SceneObject>> HairObjects;
    std::vector<runtime::Ref<runtime::SceneObject>> ApparelObjects;
    int lastHoverIndex = 0;
    runtime::Task<> m_RunningRoutine;
    bool m_Prepared = false;
    bool m_Initialized = false;
    // Unrecorded body-shaping keys being set now: the keys they set in turn are not recorded.
    int m_UnrecordedBodyKeys = 0;
    // Scratch lists reused by the edits (which sliders may call every frame), so that they
    // allocate nothing once grown. Valid during one edit only.
    std::vector<runtime::Renderer*> m_Renderers;
    std::vector<std::shared_ptr<runtime::Material>> m_Materials;
    std::vector<BlendshapeManager*> m_Managers;
};

}  // namespace riposte::customizer
