/*
 * Applies single edits to a character's live materials, blendshapes and body shape, and records
 * them in the stored record when the caller asks. The float, texture and colour setters share one
 * path: gather the addressed materials into a scratch list, write to those that have the property,
 * then replace or append the matching record entry. Body-shaping keys go to a separate component,
 * with a counter that keeps the keys set in turn out of the record. Hovering reuses the float path
 * without recording. The scratch lists are members refilled by the next edit, so their contents
 * must not be kept across calls.
 */
#include "customizer/core/character_customization.h"

#include <utility>

#include "customizer/body/i_body_customization.h"
#include "customizer/core/blendshape_manager.h"
#include "platform/runtime/rendering/property_id.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/world/world.h"

namespace riposte::customizer {

namespace {

// The material property that tells the character's shaders which body region is hovered.
constexpr std::string_view HOVER_SAMPLE_POINT = "_HoverSamplePoint";

// Hover indices by collider name: the first region whose text the name contains wins, so the
// upper torso ("spine_05") comes before the rest of the spine.
struct HoverRegion {
    std::string_view part;
    int index;
};
// The order matters because the search stops at the first match: "spine_03" misses "spine_05" and
// gets 2, while "spine_05" gets 1. A longer, more specific text must stay above a shorter one that
// it contains.
constexpr HoverRegion HOVER_REGIONS[] = {
    {"spine_05", 1},
    {"spine", 2},
    {"pelvis", 3},
    {"lowerarm", 4},
    {"upperarm", 5},
    {"thigh", 6},
    {"calf", 7},
    {"head", 8},
    {"neck", 18},
    {"collider_nose", 12},
    {"collider_mouth", 13},
    {"collider_cheeks", 14},
    {"collider_cheekbones", 15},
    {"collider_jaw", 16},
    {"collider_chin", 17},
    {"collider_eye", 19},
    {"collider_brow", 20},
};
constexpr int NO_HOVER_INDEX = 0;
// The upper torso's region also lights the head's own materials with this index.
constexpr int UPPER_TORSO_HOVER_INDEX = 1;
constexpr int UPPER_TORSO_HEAD_INDEX = 11;

int HoverIndexOf(std::string_view part) {
    if (part.empty()) return NO_HOVER_INDEX;
    for (const HoverRegion& region : HOVER_REGIONS) {
        if (part.find(region.part) != std::string_view::npos) return region.index;
    }
    // An unknown collider gives the same index as no collider, so moving onto one clears the
    // highlight.
    return NO_HOVER_INDEX;
}

// The position of the entry with this identity, or -1.
int IndexOf(const std::vector<Tailor_Property>& properties, std::string_view name,
            int materialIndex, std::string_view meshTag) {
    // Should a list hold duplicates, the first one is found, and so it is the one that gets read
    // or replaced.
    for (std::size_t i = 0; i < properties.size(); ++i) {
        if (properties[i].HasIdentity(name, materialIndex, meshTag)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

void CharacterCustomization::setBlendshapeByName(std::string_view name, float value, bool save) {
    if (name.empty()) return;
    // The keys a body-shaping key sets on the way (a weight's eleven keys, the neck's blendshape)
    // are recorded only when that key is: applying a record never changes the record.
    save = save && m_UnrecordedBodyKeys == 0;
    // Recording comes before applying, so the value is kept even if no mesh takes it.
    if (save) {
        // A new entry of this name with every other field at its default, recorded in place.
        std::vector<Tailor_Property>& blendshapes = Record().Blendshapes;
        const int index = IndexOf(blendshapes, name, -1, {});
        if (index < 0) {
            Tailor_Property& entry = blendshapes.emplace_back();
            entry.propertyName = name;
            entry.floatValue = value;
        } else {
            // An existing entry may carry other values, so they are reset to leave it equal to a
            // newly added one. Its position in the list does not change.
            Tailor_Property& entry = blendshapes[static_cast<std::size_t>(index)];
            entry.stringValue.clear();
            entry.floatValue = value;
            entry.colorValue = {};
        }
    }
    if (IsBodyShapingKey(name)) {
        // With save false the counter goes from 0 to 1, so a nested call asking to save has its
        // flag cleared above. A nested body-shaping key then raises it to 2, and each level takes
        // back only its own step. With save true the counter stays at 0 and nested calls keep
        // their own flag.
        if (!save) ++m_UnrecordedBodyKeys;
        // The destructor lowers the counter on the way out, even through an exception; a count
        // left above 0 would stop later blendshape edits from being recorded.
        struct Leave {
            int* depth;
            ~Leave() {
                if (depth != nullptr) --*depth;
            }
        } leave{save ? nullptr : &m_UnrecordedBodyKeys};
        setBodyCustomization(name, value);
        return;
    }
    // The scratch list is first touched after the body-shaping branch has returned, so keys set in
    // turn by that branch cannot disturb a loop running here.
    m_Managers.clear();
    GetSceneObject().GetComponentsInChildren(m_Managers);
    for (BlendshapeManager* manager : m_Managers)
        manager->setBlendshape(name, value);
}

void CharacterCustomization::setBodyCustomization(std::string_view name, float value) {
    if (auto* body = GetSceneObject().GetComponentInChildren<IBodyCustomization>()) {
        body->setModifyValue(name, value);
    }
}

void CharacterCustomization::setFloatProperty(const Tailor_Property& p, bool save) {
    const runtime::PropertyId id = runtime::PropertyToID(p.propertyName);
    CollectMaterials(p.materialIndex, p.meshTag);
    for (const std::shared_ptr<runtime::Material>& material : m_Materials) {
        if (material->HasProperty(id)) material->SetFloat(id, p.floatValue);
    }
    if (save) saveProperty(Record().FloatProperties, p);
}

void CharacterCustomization::setTextureProperty(Tailor_Property& p, bool save,
                                                std::shared_ptr<runtime::Texture> t) {
    // The name is taken before t is moved from below, and it is written to the caller's property
    // as well as to the record.
    if (t != nullptr) p.stringValue = t->GetName();
    const std::shared_ptr<runtime::Texture> texture =
        t != nullptr ? std::move(t) : GetWorld().Resources().Find<runtime::Texture>(p.stringValue);
    if (texture != nullptr) {
        const runtime::PropertyId id = runtime::PropertyToID(p.propertyName);
        CollectMaterials(p.materialIndex, p.meshTag);
        for (const std::shared_ptr<runtime::Material>& material : m_Materials) {
            if (material->HasProperty(id)) material->SetTexture(id, texture);
        }
    }
    // The property is recorded even when no texture was found; the materials then keep what they
    // had.
    if (save) saveProperty(Record().TextureProperties, p);
}

void CharacterCustomization::setColorProperty(const Tailor_Property& p, bool save) {
    const runtime::PropertyId id = runtime::PropertyToID(p.propertyName);
    CollectMaterials(p.materialIndex, p.meshTag);
    for (const std::shared_ptr<runtime::Material>& material : m_Materials) {
        if (material->HasProperty(id)) material->SetColor(id, p.colorValue);
    }
    if (save) saveProperty(Record().ColorProperties, p);
}

std::vector<std::shared_ptr<runtime::Material>> CharacterCustomization::getRelevantMaterials(
    int materialIndex, std::string_view meshTag) {
    CollectMaterials(materialIndex, meshTag);
    // Returns a copy, so the caller's list survives the next edit that refills the scratch list.
    return m_Materials;
}

std::vector<runtime::Renderer*> CharacterCustomization::getMeshByTag(std::string_view tag) {
    CollectRenderers();
    // Filters the scratch list in place, which is fine because its next user collects the
    // renderers afresh.
    std::erase_if(m_Renderers, [tag](const runtime::Renderer* renderer) {
        return !renderer->GetSceneObject().CompareTag(tag);
    });
    return m_Renderers;
}

void CharacterCustomization::CollectRenderers() {
    m_Renderers.clear();
    GetSceneObject().GetComponentsInChildren(m_Renderers);
}

void CharacterCustomization::CollectMaterials(int materialIndex, std::string_view meshTag) {
    m_Materials.clear();
    CollectRenderers();
    for (runtime::Renderer* renderer : m_Renderers) {
        if (!meshTag.empty() && !renderer->GetSceneObject().CompareTag(meshTag)) continue;
        // With -1, a renderer with three filled slots adds three materials; with index 2 it adds
        // only the last, and a renderer with two slots adds none.
        if (materialIndex == -1) {
            for (const std::shared_ptr<runtime::Material>& material : renderer->GetMaterials()) {
                if (material != nullptr) m_Materials.push_back(material);
            }
        } else if (materialIndex >= 0 && materialIndex < renderer->GetMaterialCount()) {
            // Slots beyond the renderer's count, and indices below -1, address nothing.
            const std::shared_ptr<runtime::Material>& material =
                renderer->GetMaterial(materialIndex);
            if (material != nullptr) m_Materials.push_back(material);
        }
    }
}

bool CharacterCustomization::findProperty(const std::vector<Tailor_Property>& properties,
                                          const Tailor_Property& p, Tailor_Property& pOut,
                                          int& index) {
    index = IndexOf(properties, p.propertyName, p.materialIndex, p.meshTag);
    // pOut is written in both cases, so it is usable without checking the result; index must be
    // checked, as -1 is no position.
    pOut = index < 0 ? p : properties[static_cast<std::size_t>(index)];
    return index >= 0;
}

void CharacterCustomization::saveProperty(std::vector<Tailor_Property>& properties,
                                          const Tailor_Property& p) {
    const int index = IndexOf(properties, p.propertyName, p.materialIndex, p.meshTag);
    if (index < 0) {
        properties.push_back(p);
    } else {
        // Replacing in place keeps the list order and stops repeated edits, such as a dragged
        // slider, from growing the record.
        properties[static_cast<std::size_t>(index)] = p;
    }
}

void CharacterCustomization::OnPartHovered(std::string_view hoveredPart) {
    const int index = HoverIndexOf(hoveredPart);
    if (index == lastHoverIndex) return;
    Tailor_Property hover;
    hover.propertyName = HOVER_SAMPLE_POINT;
    hover.floatValue = static_cast<float>(index);
    setFloatProperty(hover, false);
    // The head write must follow the general one, which also reaches the head: "spine_05" puts 1
    // on all materials that have the property, then 11 on the head's. Moving on to "pelvis" writes
    // 3 to both, so the head needs no reset of its own.
    if (index == UPPER_TORSO_HOVER_INDEX) {
        hover.floatValue = static_cast<float>(UPPER_TORSO_HEAD_INDEX);
        hover.meshTag = HEAD_TAG;
        setFloatProperty(hover, false);
    }
    lastHoverIndex = index;
}

void CharacterCustomization::OnPartDragged(std::string_view, std::string_view, float, float,
                                           bool first, bool) {
    // An empty name maps to index 0, so this writes nothing if no region was lit.
    if (first) OnPartHovered({});
}

}  // namespace riposte::customizer
