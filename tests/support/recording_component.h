#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/world/world.h"

namespace riposte::testing {

// A component that appends "<label>.<Hook>@<frame>" to a shared journal for every hook the
// World calls, so that tests can assert the order of lifecycle calls across components.
// `onHook`, when set, runs after each entry is written (to change the scene mid-hook).
class RecordingComponent : public runtime::Component {
public:
    RecordingComponent(std::vector<std::string>& journal, std::string label)
        : m_Journal(&journal), m_Label(std::move(label)) {}

    std::function<void(const std::string& hook)> onHook;

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const std::string& hook) {
        m_Journal->push_back(m_Label + "." + hook + "@" +
                             std::to_string(GetWorld().GetTime().FrameCount()));
        if (onHook) onHook(hook);
    }

    std::vector<std::string>* m_Journal;
    std::string m_Label;
};

}  // namespace riposte::testing
