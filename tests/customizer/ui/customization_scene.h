#pragma once
// A whole customization scene in a World of its own, played through a few frames: the scene's
// managers (UI manager with a canvas, a second UI manager that must give way, cursor manager,
// preview camera controller), a main camera, and a character whose panel holds a slider that
// follows drags. The outcome is what a player would see; built once per World, it must come out
// the same whatever other Worlds ran before or run at the same time.

#include <cstddef>
#include <filesystem>
#include <memory>

#include <glm/vec2.hpp>

#include "customizer/camera/camera_controller.h"
#include "customizer/character_fixture.h"
#include "customizer/ui/cursor_manager.h"
#include "customizer/ui/option_slider.h"
#include "customizer/ui/tailor_ui_manager.h"
#include "customizer/ui/tailor_ui_util.h"
#include "platform/runtime/physics/sphere_collider.h"
#include "platform/runtime/rendering/camera.h"
#include "platform/runtime/resources/object_template.h"
#include "platform/runtime/ui/canvas.h"
#include "platform/runtime/ui/slider.h"
#include "platform/runtime/world/world.h"

namespace riposte::customizer::test {

struct CustomizationSceneOutcome {
    bool panelUnderManager = false;  // the customizer's panel was made under the manager
    bool spareManagerGone = false;   // the second UI manager destroyed its own object
    float sliderValue = 0.0f;        // the drag on the right upper arm moved the slider
    std::size_t bodyCalls = 0;       // body-shaping keys the drag handed to the body
    bool cursorShown = false;        // the cursor manager showed its pointer image
    float cameraZ = 0.0f;            // the preview camera's distance after a scroll

    friend bool operator==(const CustomizationSceneOutcome&,
                           const CustomizationSceneOutcome&) = default;
};

// Builds the scene in a new World whose data folder is `dataFolder`, plays it and tears it down.
inline CustomizationSceneOutcome PlayCustomizationScene(const std::filesystem::path& dataFolder) {
    constexpr float FRAME = 1.0f / 30.0f;
    CustomizationSceneOutcome outcome;
    runtime::World world;
    world.Application().SetPersistentDataPath(dataFolder);

    runtime::SceneObject& managerObject = world.CreateObject("UI Manager");
    managerObject.AddComponent<Tailor_UI_Manager>();
    world.CreateObject("Canvas", &managerObject.GetTransform()).AddComponent<runtime::Canvas>();
    runtime::Ref<runtime::SceneObject> spare = world.CreateObject("Spare UI Manager");
    spare->AddComponent<Tailor_UI_Manager>();

    runtime::SceneObject& mainCamera = world.CreateObject("Main Camera");
    mainCamera.SetTag(runtime::Camera::MAIN_CAMERA_TAG);
    mainCamera.AddComponent<runtime::Camera>();
    runtime::SceneObject& part = world.CreateObject("upperarm_r");
    part.GetTransform().SetLocalPosition({0.0f, 0.0f, 5.0f});
    part.AddComponent<runtime::SphereCollider>();

    auto& cursor = world.CreateObject("Cursor").AddComponent<Cursor_Manager>();
    cursor.cursorTexture = std::make_shared<runtime::Texture>("Arrow", 32, 32);
    runtime::SceneObject& rig = world.CreateObject("Preview Rig");
    auto& controller =
        world.CreateObject("Controller", &rig.GetTransform()).AddComponent<CameraController>();
    controller.rotateSpeed = 0.0f;
    runtime::SceneObject& previewCamera =
        world.CreateObject("Preview Camera", &controller.GetTransform());
    previewCamera.AddComponent<runtime::Camera>();

    runtime::SceneObject& character = world.CreateObject("Character");
    auto& body = character.AddComponent<RecordingBody>();
    auto& customizer = character.AddComponent<CharacterCustomization>();
    customizer.UI =
        std::make_shared<runtime::ObjectTemplate>("Panel", [](runtime::SceneObject& root) {
            root.AddComponent<Tailor_UI_Util>();
            runtime::SceneObject& row =
                root.GetWorld().CreateObject("Slider", &root.GetTransform());
            auto& widget = row.AddComponent<runtime::Slider>();
            widget.SetMinValue(-2.0f);
            widget.SetMaxValue(2.0f);
            auto& option = row.AddComponent<Option_Slider>();
            option.Property.propertyName = "BodyCustomization_UpperArmScale";
            option.UsesDragCustomization = true;
        });

    runtime::Mouse& mouse = world.GetInput().GetMouse();
    const glm::vec2 centre = world.GetScreen().Size() * 0.5f;
    mouse.MoveTo(centre);
    world.Step(FRAME);
    world.Step(FRAME);
    mouse.Press(runtime::MouseButton::Left);
    world.Step(FRAME);
    mouse.MoveTo(centre + glm::vec2(100.0f, 0.0f));
    world.Step(FRAME);
    mouse.Release(runtime::MouseButton::Left);
    mouse.Scroll({0.0f, -1.0f});
    world.Step(FRAME);

    auto* panel = managerObject.GetComponentInChildren<Tailor_UI_Util>(true);
    outcome.panelUnderManager = panel != nullptr && panel->customizer.Get() == &customizer;
    outcome.spareManagerGone = !spare;
    if (panel != nullptr) {
        outcome.sliderValue =
            panel->GetSceneObject().GetComponentInChildren<runtime::Slider>(true)->Value();
    }
    outcome.bodyCalls = body.calls.size();
    outcome.cursorShown = world.GetCursor().GetTexture() == cursor.cursorTexture;
    outcome.cameraZ = previewCamera.GetTransform().LocalPosition().z;
    return outcome;
}

}  // namespace riposte::customizer::test
