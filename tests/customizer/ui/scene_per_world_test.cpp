#include <gtest/gtest.h>

#include "customizer/ui/customization_scene.h"
#include "support/temporary_folder.h"

namespace riposte::customizer::test {
namespace {

// The scene's managers belong to their World: a second World built after the first one is
// gone gets its own managers, panel, drag and camera, exactly as the first did.
TEST(ScenePerWorldTest, TheSameSceneInTwoWorldsOneAfterTheOtherPlaysTheSame) {
    testing::TemporaryFolder firstFolder;
    const CustomizationSceneOutcome first = PlayCustomizationScene(firstFolder.Path());
    EXPECT_TRUE(first.panelUnderManager);
    EXPECT_TRUE(first.spareManagerGone);
    EXPECT_FLOAT_EQ(first.sliderValue, -1.0f);
    EXPECT_GT(first.bodyCalls, 0u);
    EXPECT_TRUE(first.cursorShown);
    EXPECT_NE(first.cameraZ, 0.0f);

    testing::TemporaryFolder secondFolder;
    EXPECT_EQ(PlayCustomizationScene(secondFolder.Path()), first);
}

}  // namespace
}  // namespace riposte::customizer::test
