/*
 * Checks how CanvasGroup settings combine along a chain of parents. The parameterised test builds
 * three nested objects, gives each an optional group and compares the state found by walking up
 * from the innermost with the state built up from the outermost. Two more tests cover disabled
 * groups and the range of alpha.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/ui/canvas_group.h"
#include "ui_fixture.h"

namespace riposte::runtime::test {
namespace {

// Settings of one group; the chain is outer → middle → the element's own object.
struct GroupSettings {
    // While false, Apply adds no group at that level, so `{}` in the cases means an object without
    // a group, not one with default settings.
    bool present = false;
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// The cases fill these structs by position, so reordering fields here or in GroupSettings would
// change what the cases mean.
struct ChainCase {
    const char* name;
    GroupSettings outer, middle, inner;
    CanvasGroupState expected;
};

// WithParamInterface adds the parameter to the existing UiTest fixture, which supplies the canvas
// and AddRect.
class CanvasGroupChainTest : public UiTest, public ::testing::WithParamInterface<ChainCase> {
protected:
    static void Apply(RectTransform& rect, const GroupSettings& settings) {
        if (!settings.present) return;
        auto& group = rect.GetSceneObject().AddComponent<CanvasGroup>();
        group.SetAlpha(settings.alpha);
        group.SetInteractable(settings.interactable);
        group.SetBlocksRaycasts(settings.blocksRaycasts);
        group.SetIgnoreParentGroups(settings.ignoreParentGroups);
    }
};

TEST_P(CanvasGroupChainTest, GroupsCombineUpTheHierarchy) {
    const ChainCase& c = GetParam();
    RectTransform& outer = AddRect("Outer", {0, 0}, {100, 100});
    RectTransform& middle = AddRect("Middle", {0, 0}, {100, 100}, &outer);
    RectTransform& inner = AddRect("Inner", {0, 0}, {100, 100}, &middle);
    Apply(outer, c.outer);
    Apply(middle, c.middle);
    Apply(inner, c.inner);
    const CanvasGroupState up = CanvasGroup::Combined(inner.GetSceneObject());
    EXPECT_FLOAT_EQ(up.alpha, c.expected.alpha);
    EXPECT_EQ(up.interactable, c.expected.interactable);
    EXPECT_EQ(up.blocksRaycasts, c.expected.blocksRaycasts);
    // Walking down from the canvas gives the same answer.
    CanvasGroupState down;
    // The order matters: each step takes the state of the level above and returns the state for
    // this one. It starts from the default state, fully opaque with both flags on.
    for (RectTransform* rect : {&outer, &middle, &inner}) {
        down = CanvasGroup::Inherit(rect->GetSceneObject(), down);
    }
    EXPECT_EQ(down, up);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasGroupChainTest,
    ::testing::Values(ChainCase{"NoGroups", {}, {}, {}, {1.0f, true, true}},
                      ChainCase{
                          "AlphasMultiply", {true, 0.5f}, {}, {true, 0.5f}, {0.25f, true, true}},
                      ChainCase{"AnOuterFlagBlocksAll",
                                {true, 1.0f, false, false},
                                {true, 0.8f},
                                {},
                                {0.8f, false, false}},
                      ChainCase{"IgnoringParentsEndsTheChain",
                                {true, 0.5f, false, false},
                                {true, 0.4f, true, true, true},
                                {true, 0.5f},
                                {0.2f, true, true}},
                      ChainCase{"IgnoringParentsOnTheElementItself",
                                {true, 0.5f, false, false},
                                {true, 0.5f},
                                {true, 0.9f, true, true, true},
                                {0.9f, true, true}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(UiTest, DisabledGroupsDoNotCount) {
    RectTransform& panel = AddRect("Panel", {0, 0}, {100, 100});
    auto& group = panel.GetSceneObject().AddComponent<CanvasGroup>();
    group.SetAlpha(0.25f);
    group.SetBlocksRaycasts(false);
    group.SetEnabled(false);
    // The disabled group adds nothing, so the result is the default state. Its settings are kept
    // and count again once it is enabled.
    EXPECT_EQ(CanvasGroup::Combined(panel.GetSceneObject()), CanvasGroupState{});
    group.SetEnabled(true);
    EXPECT_EQ(CanvasGroup::Combined(panel.GetSceneObject()),
              (CanvasGroupState{0.25f, true, false}));
}

TEST_F(UiTest, GroupAlphaIsClamped) {
    auto& group = canvas->GetSceneObject().AddComponent<CanvasGroup>();
    group.SetAlpha(1.5f);
    EXPECT_EQ(group.Alpha(), 1);
    group.SetAlpha(-1);
    EXPECT_EQ(group.Alpha(), 0);
    // NaN is neither below 0 nor above 1, so clamping could not bring it into range; it is refused
    // instead.
    EXPECT_THROW(group.SetAlpha(NAN), ArgumentError);
}

}  // namespace
}  // namespace riposte::runtime::test
