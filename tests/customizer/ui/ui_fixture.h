#pragma once
// A customization scene: the character of CharacterFixture, a Tailor_UI_Manager with a canvas,
// a main camera at the origin looking along +Z, and a panel template whose elements tests add.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "customizer/character_fixture.h"
#include "customizer/ui/tailor_ui_manager.h"
#include "customizer/ui/tailor_ui_util.h"
#include "platform/runtime/physics/sphere_collider.h"
#include "platform/runtime/rendering/camera.h"
#include "platform/runtime/ui/canvas.h"

namespace riposte::customizer::test {

class UiFixture : public CharacterFixture {
protected:
    UiFixture() {
        m_World.CreateObject("Canvas", &m_ManagerObject.GetTransform())
            .AddComponent<runtime::Canvas>();
        m_CameraObject.SetTag(runtime::Camera::MAIN_CAMERA_TAG);
        m_CameraObject.AddComponent<runtime::Camera>();
        m_Character.AddComponent<RecordingBody>();
    }

    // The panel template: a Tailor_UI_Util root; `build` adds the elements.
    void SetPanel(std::function<void(runtime::SceneObject& root)> build) {
        m_Customizer.UI = std::make_shared<runtime::ObjectTemplate>(
            "Panel", [build = std::move(build)](runtime::SceneObject& root) {
                root.AddComponent<Tailor_UI_Util>();
                build(root);
            });
    }
    // A body-part collider straight ahead of the camera, so the pointer at the screen's centre
    // is over it.
    runtime::SphereCollider& AddPartCollider(std::string name, float z = 5.0f) {
        runtime::SceneObject& part = m_World.CreateObject(std::move(name));
        part.GetTransform().SetLocalPosition({0.0f, 0.0f, z});
        return part.AddComponent<runtime::SphereCollider>();
    }
    runtime::Mouse& Mouse() { return m_World.GetInput().GetMouse(); }
    glm::vec2 Centre() { return m_World.GetScreen().Size() * 0.5f; }
    // The scene's panel, or nullptr.
    Tailor_UI_Util* Panel() { return m_ManagerObject.GetComponentInChildren<Tailor_UI_Util>(true); }

    runtime::SceneObject& m_ManagerObject = m_World.CreateObject("UI Manager");
    Tailor_UI_Manager& m_Manager = m_ManagerObject.AddComponent<Tailor_UI_Manager>();
    runtime::SceneObject& m_CameraObject = m_World.CreateObject("Main Camera");
};

}  // namespace riposte::customizer::test
