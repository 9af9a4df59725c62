#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/runtime/audio/audio_clip.h"
#include "platform/runtime/events/event.h"
#include "platform/runtime/rendering/camera.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/ui/canvas.h"

namespace riposte::customizer {

// OnHover(partHovered): the name of the collider under the pointer, empty for none.
using OnHover = runtime::Event<const std::string&>;
// OnDrag(partX, partY, deltaX, deltaY, first, last): the keys a drag changes and this frame's
// scaled movement; `first` on the frame the press starts.
using OnDrag = runtime::Event<const std::string&, const std::string&, float, float, bool, bool>;

// The customization scene's manager: it turns the pointer into hover and drag events over the
// character's body-part colliders, switches between the prepared characters (the children of
// CharacterParent) and plays the interface's sounds.
//
// Lifecycle: the first manager to wake is the instance (cleared when it is destroyed); a later
// one destroys its own scene object. It shows character 0 when it starts. Each frame its Update
// follows the drag and its LateUpdate raises the hover found by the previous frame's ray cast,
// then casts again; hovering pauses while the primary button is held.
class Tailor_UI_Manager : public runtime::Component {
public:
    // The manager of `world`'s scene, or nullptr (one per World).
    static Tailor_UI_Manager* instance(runtime::World& world);

    OnHover onHover;
    OnDrag onDrag;
    // Scale from pointer pixels to value change.
    float mouseDeltaScale = 0.01f;
    // Parent whose children are the selectable characters; none disables switching.
    runtime::Ref<runtime::SceneObject> CharacterParent;
    // Sounds for playUIAudio.
    std::vector<std::shared_ptr<runtime::AudioClip>> UISounds;

    // Plays UISounds[Index] (or, for an index beyond the list, the current clip) on the audio
    // source of the manager's object; nothing without one.
    void playUIAudio(int Index);
    // Shows child i of CharacterParent; every other active child is reset to its preset and
    // hidden.
    void SetActiveCharacter(int i);
    // The next or previous character, wrapping around.
    void characterNext();
    void characterPrev();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Picks what a drag started on `hoveredPart` changes.
    void ChooseDragKeys();
    int CharacterCount() const;

    bool Dragging = false;
    std::string hoveredPart;
    std::string partX;
    std::string partY;
    float multX = 0.0f;
    float multY = 1.0f;
    glm::vec3 mousePos{0.0f};
    runtime::Ref<runtime::Canvas> canvas;
    runtime::Ref<runtime::Camera> m_Camera;
    int currentCharacter = 0;
};

}  // namespace riposte::customizer
