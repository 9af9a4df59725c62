#pragma once
// A World of quarter-second frames with one root canvas, and the args of a script run by an
// object of its own ("Runner").

#include <gtest/gtest.h>

#include "platform/framework/scripting/script_args.h"
#include "platform/runtime/ui/canvas.h"
#include "platform/runtime/world/world.h"

namespace riposte::ui_nodes::test {

class UiNodesTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 0.25f;

    // A new object under the canvas carrying a T.
    template <class T>
    T& AddWidget(const char* name) {
        return world.CreateObject(name, &canvas.GetTransform()).AddComponent<T>();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Step(FRAME);
    }

    runtime::World world;
    runtime::Canvas& canvas = world.CreateObject("Canvas").AddComponent<runtime::Canvas>();
    runtime::SceneObject& runner = world.CreateObject("Runner");
    framework::ScriptArgs args{&runner, nullptr};
};

}  // namespace riposte::ui_nodes::test
