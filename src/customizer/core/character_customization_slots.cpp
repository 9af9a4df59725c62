/*
 * Puts hair and apparel from the slot tables on the character and notes each choice in its record.
 * The ByName methods turn a name into an index and pass it to setHair or setApparel, which have
 * PlaceItem swap the scene object, then write the material properties, and last update the record.
 * One slot number addresses the tables, the placed objects and the record's lists, so these must
 * stay in the same order.
 */
#include "customizer/core/character_customization.h"

#include <algorithm>

#include "customizer/apparel/item_fitting.h"
#include "customizer/rig/copy_pose.h"
#include "customizer/rig/skeleton_binding.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/world/world.h"

namespace riposte::customizer {

namespace {

// The body-shaping keys of an item's foot posture, and where the neck shrink goes.
constexpr std::string_view FOOT_ROTATION_KEY = "BodyCustomization_FootRotation";
constexpr std::string_view BALL_ROTATION_KEY = "BodyCustomization_BallRotation";
constexpr std::string_view HEIGHT_OFFSET_KEY = "BodyCustomization_HeightOffset";
constexpr std::string_view NECK_SHRINK = "_Neck_Shrink";
// NeckShrink is authored in hundredths.
constexpr float NECK_SHRINK_UNITS = 100.0f;

// Writes slot `slot` of a record's slot list, growing the list when it is shorter.
template <class T>
void SetSlot(std::vector<T>& list, int slot, const T& value) {
    // The slot must not be negative, as the cast would turn it into a huge index; callers have
    // passed TableAt by then. Writing slot 3 of a list with one entry grows it to four, with
    // entries 1 and 2 left at their defaults.
    const auto index = static_cast<std::size_t>(slot);
    if (list.size() <= index) list.resize(index + 1);
    list[index] = value;
}

// The object entry of a slot, growing the list for a slot set before the customizer started.
runtime::Ref<runtime::SceneObject>& SlotObject(
    std::vector<runtime::Ref<runtime::SceneObject>>& list, int slot) {
    const auto index = static_cast<std::size_t>(slot);
    if (list.size() <= index) list.resize(index + 1);
    // The reference points into the list and lasts only until the list grows again.
    return list[index];
}

// The first entry whose Name is `name`, or -1.
template <class Entries>
int IndexOfName(const Entries& entries, std::string_view name) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [name](const auto& entry) { return entry.Name == name; });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

// The table of a slot, or null when the slot has none.
template <class Table>
const std::shared_ptr<Table>* TableAt(const std::vector<std::shared_ptr<Table>>& tables, int slot) {
    // Null means the slot number is out of range. A slot in range may still hold an empty table
    // pointer, so callers test for both.
    return slot >= 0 && static_cast<std::size_t>(slot) < tables.size()
               ? &tables[static_cast<std::size_t>(slot)]
               : nullptr;
}

// True when `index` addresses an entry of `list`.
template <class List>
bool Holds(const List& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

}  // namespace

void CharacterCustomization::setHair(int selection, int slot) {
    const auto* table = TableAt(HairTables, slot);
    if (table == nullptr) {
        LogError("Tried to set hair from non-existing hair table");
        return;
    }
    // Returns before PlaceItem, so a bad selection keeps the item already worn and its record
    // entry.
    if (*table == nullptr || !Holds((*table)->Hairstyles, selection)) return;
    scrObj_Hair& hair = **table;
    const Hairstyle& hairstyle = hair.Hairstyles[static_cast<std::size_t>(selection)];
    PlaceItem(SlotObject(HairObjects, slot), hairstyle.Mesh.get(), hairstyle.AddCopyPoseScript,
              nullptr);
    if (!hair.SkinShadowMapProperty.propertyName.empty() && hairstyle.ShadowMap != nullptr) {
        setTextureProperty(hair.SkinShadowMapProperty, false, hairstyle.ShadowMap);
    }
    setColorProperty(hair.HairTintProperty, false);
    // The name is recorded and not the index, so setHairByName still finds the hairstyle after the
    // table is reordered.
    SetSlot(Record().HairNames, slot, hairstyle.Name);
}

void CharacterCustomization::setHairByName(std::string_view name, int slot) {
    const auto* table = TableAt(HairTables, slot);
    if (table == nullptr || *table == nullptr) return;
    const int selection = IndexOfName((*table)->Hairstyles, name);
    if (selection >= 0) setHair(selection, slot);
}

void CharacterCustomization::setApparel(int selection, int slot, int materialSelection) {
    const auto* table = TableAt(ApparelTables, slot);
    if (table == nullptr) {
        LogError("Tried to set apparel from non-existing apparel table");
        return;
    }
    if (*table == nullptr || !Holds((*table)->Items, selection)) return;
    scrObj_Apparel& apparel = **table;
    const Apparel& item = apparel.Items[static_cast<std::size_t>(selection)];
    // A selection outside the item's materials gives no tint, and the item keeps the materials of
    // its mesh. With two materials, 0 and 1 are valid and 2 gives null.
    const Tailor_Apparel_Material_Collection* tint =
        Holds(item.Materials, materialSelection)
            ? &item.Materials[static_cast<std::size_t>(materialSelection)]
            : nullptr;
    PlaceItem(SlotObject(ApparelObjects, slot), item.Mesh.get(), item.AddCopyPoseScript, tint);

    // A negative height offset marks an item that has no say in the foot posture, so all three
    // values stay as they are. Zero is a real value and writes all three, which lets a flat item
    // undo the posture of an earlier one.
    if (item.FootOffset.HeightOffset >= 0.0f) {
        setBodyCustomization(FOOT_ROTATION_KEY, item.FootOffset.FootRotation);
        setBodyCustomization(BALL_ROTATION_KEY, item.FootOffset.BallRotation);
        setBodyCustomization(HEIGHT_OFFSET_KEY, item.FootOffset.HeightOffset);
    }
    // Negative again means leave it alone. A NeckShrink of 25 is written as 0.25 on material 0 of
    // the head.
    if (item.NeckShrink >= 0.0f) {
        Tailor_Property neck;
        neck.propertyName = NECK_SHRINK;
        neck.floatValue = item.NeckShrink / NECK_SHRINK_UNITS;
        neck.materialIndex = 0;
        neck.meshTag = HEAD_TAG;
        setFloatProperty(neck, false);
    }
    setTextureProperty(apparel.SkinMaskProperty, false, item.Mask);

    Tailor_CharacterData& record = Record();
    SetSlot(record.ApparelNames, slot, item.Name);
    SetSlot(record.ApparelMaterials, slot, materialSelection);
}

void CharacterCustomization::setApparelByName(std::string_view name, int slot,
                                              int materialSelection) {
    const auto* table = TableAt(ApparelTables, slot);
    if (table == nullptr || *table == nullptr) return;
    const int selection = IndexOfName((*table)->Items, name);
    // IndexOfName gives -1 for an unknown name, which leaves the slot and the record as they are.
    if (selection >= 0) setApparel(selection, slot, materialSelection);
}

void CharacterCustomization::PlaceItem(runtime::Ref<runtime::SceneObject>& slotObject,
                                       const runtime::ObjectTemplate* mesh, bool copyPose,
                                       const Tailor_Apparel_Material_Collection* tint) {
    runtime::World& world = GetWorld();
    // The old object goes before the mesh is checked, so choosing an entry without a mesh empties
    // the slot. The reference is cleared as well, so it does not go on naming the destroyed
    // object.
    if (runtime::SceneObject* previous = slotObject.Get()) world.Destroy(*previous);
    slotObject = nullptr;
    if (mesh == nullptr) return;

    runtime::SceneObject& instance = mesh->Instantiate(world, &GetTransform());
    slotObject = instance;
    // A new instance knows nothing of the shape chosen so far, so it is given the blendshapes in
    // the record, or an empty list when there is no record yet.
    GiveBlendshapes(instance, StoredCharacterData ? std::span<const Tailor_Property>(
                                                        StoredCharacterData->Blendshapes)
                                                  : std::span<const Tailor_Property>());
    if (tint != nullptr) {
        TintApparel(instance, tint->MaterialDefinitions,
                    world.Resources().Find<runtime::Texture>(TRANSPARENT_PRINT));
    }
    // Copying the pose and binding to the body's skeleton are alternatives: an item with CopyPose
    // keeps its own skeleton and must not reach the binding below.
    if (copyPose) {
        instance.AddComponent<CopyPose>();
        return;
    }
    // Without a body mesh there is no skeleton to bind to: the item keeps its own.
    if (const runtime::SkinnedMeshRenderer* body = MainMesh.Get()) {
        BindToSkeleton(instance, *body);
        FitLevelOfDetail(instance);
    }
}

}  // namespace riposte::customizer
