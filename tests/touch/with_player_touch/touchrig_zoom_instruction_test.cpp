/*
 * Runs a pinch-zoom instruction against a camera shot's zoom system and checks the resulting
 * level, the smoothing time and the number written out. Each test sets a starting level, places
 * fingers with a start and an end position, and runs the instruction, which has to complete within
 * that one call. The fixture connects the instruction to the shot and to a recording setter, so a
 * test can tell a level that was written unchanged from one that was never written.
 */
#include "touch/with_player_touch/touchrig_zoom_instruction.h"

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/framework/cameras/camera_shot.h"
#include "platform/framework/cameras/zoom_system.h"
#include "platform/framework/values/constant_getters.h"
#include "touch/touch_fixture.h"

namespace riposte::touch::test {
namespace {

// A number setter kind that keeps what it is given.
class RecordNumber final : public framework::ValueSetterKind<double> {
public:
    // Keeps the address of the caller's optional, which must stay alive for as long as values are
    // set. An empty optional means Set was never called, which a plain number could not show.
    explicit RecordNumber(std::optional<double>& written) : m_Written(&written) {}
    void Set(const double& value, const framework::ScriptArgs& /*args*/) override {
        *m_Written = value;
    }

private:
    std::optional<double>* m_Written;
};

// Two fingers 100 pixels apart moving together (apart) by 4 pixels.
const std::vector<Finger> TOGETHER{{0, {500, 500}, {502, 500}}, {1, {600, 500}, {598, 500}}};
// The gap grows from 100 to 104 pixels.
const std::vector<Finger> APART{{0, {500, 500}, {498, 500}}, {1, {600, 500}, {602, 500}}};
// Finger 0 stays still while the last two close from 100 to 96 pixels, so a step can only come
// from that pair.
const std::vector<Finger> THREE_TOGETHER{
    {0, {100, 100}, {100, 100}}, {1, {500, 500}, {502, 500}}, {2, {600, 500}, {598, 500}}};

class ZoomInstructionTest : public TouchFixture {
protected:
    // The shot takes ownership of the zoom system, and m_Zoom is just a view of it for the checks.
    ZoomInstructionTest() {
        m_Zoom = static_cast<framework::ZoomSystem*>(
            &m_Shot.AddSystem(std::make_unique<framework::ZoomSystem>()));
        m_Instruction.SetShot(&m_Shot);
        m_Instruction.m_Distance =
            framework::ValueSetter<double>(std::make_unique<RecordNumber>(m_Written));
        RegisterPlayer();
    }

    void Run() { EXPECT_TRUE(m_Instruction.Run(framework::ScriptArgs()).IsCompleted()); }

    framework::CameraShot& m_Shot =
        m_World.CreateObject("Main Shot").AddComponent<framework::CameraShot>();
    framework::ZoomSystem* m_Zoom = nullptr;
    TouchrigZoomInstruction m_Instruction;
    std::optional<double> m_Written;
};

TEST_F(ZoomInstructionTest, FingersTogetherStepUpThenClampToTheMaximum) {
    m_Zoom->SetLevel(0.5f);
    Touch(TOGETHER);
    Run();
    EXPECT_FLOAT_EQ(m_Zoom->Level(), 0.6f);
    ASSERT_TRUE(m_Written);
    EXPECT_FLOAT_EQ(static_cast<float>(*m_Written), 0.6f);
    m_Zoom->SetLevel(0.95f);
    Run();
    EXPECT_FLOAT_EQ(m_Zoom->Level(), 1.0f);
    EXPECT_FLOAT_EQ(m_Zoom->SmoothTime(), 50.0f);
}

// Here 0.15 minus 0.1 would be 0.05, which is raised to 0.1.
TEST_F(ZoomInstructionTest, FingersApartStepDownThenClampToTheMinimum) {
    m_Zoom->SetLevel(0.5f);
    Touch(APART);
    Run();
    EXPECT_FLOAT_EQ(m_Zoom->Level(), 0.4f);
    m_Zoom->SetLevel(0.15f);
    Run();
    EXPECT_FLOAT_EQ(m_Zoom->Level(), 0.1f);
}

// The step gives 0.7, the maximum cuts it to 0.5 and the minimum then lifts it to 0.8. Applying
// the limits the other way round would end at 0.5.
TEST_F(ZoomInstructionTest, TheMinimumWinsWhenTheLimitsCross) {
    m_Instruction.m_minZoom = framework::GetNumberConstant::Create(0.8);
    m_Instruction.m_maxZoom = framework::GetNumberConstant::Create(0.5);
    m_Zoom->SetLevel(0.6f);
    Touch(TOGETHER);
    Run();
    EXPECT_FLOAT_EQ(m_Zoom->Level(), 0.8f);
}

TEST_F(ZoomInstructionTest, ThreeFingersWithTheStickIdleWriteTheLevelWithoutAStep) {
    m_Zoom->SetLevel(0.5f);
    Touch(THREE_TOGETHER);
    Run();
    EXPECT_FLOAT_EQ(m_Zoom->Level(), 0.5f);
    ASSERT_TRUE(m_Written);
    EXPECT_FLOAT_EQ(static_cast<float>(*m_Written), 0.5f);
}

// Steering makes the three-finger pinch count, unlike the idle case above. At speed 2 the step is
// 0.2, so 0.5 becomes 0.7.
TEST_F(ZoomInstructionTest, ThreeFingersWhileSteeringPinchWithTheLastTwo) {
    SetSteering(true);
    m_Zoom->SetLevel(0.5f);
    m_Instruction.m_zoomSpeed = framework::GetNumberConstant::Create(2.0);
    Touch(THREE_TOGETHER);
    Run();
    EXPECT_FLOAT_EQ(m_Zoom->Level(), 0.7f);
}

// The smoothing time has to be applied before the player is looked up, while the step and the
// write both depend on finding one.
TEST_F(ZoomInstructionTest, WithoutAPlayerOnlyTheSmoothingTimeIsSet) {
    framework::PlayerRegistry::Get(m_World).SetPlayer(nullptr);
    m_Instruction.m_ShotSmoothTime = framework::GetNumberConstant::Create(20.0);
    m_Zoom->SetLevel(0.5f);
    Touch(TOGETHER);
    Run();
    EXPECT_FLOAT_EQ(m_Zoom->SmoothTime(), 20.0f);
    EXPECT_FLOAT_EQ(m_Zoom->Level(), 0.5f);
    EXPECT_FALSE(m_Written);
}

// The last check looks at the fixture's own shot, to show that choosing another one leaves it
// untouched.
TEST_F(ZoomInstructionTest, WithoutAZoomSystemNothingHappens) {
    framework::CameraShot& bare =
        m_World.CreateObject("Bare Shot").AddComponent<framework::CameraShot>();
    m_Instruction.SetShot(&bare);
    Touch(TOGETHER);
    Run();
    EXPECT_FALSE(m_Written);
    EXPECT_FLOAT_EQ(m_Zoom->SmoothTime(), framework::ZoomSystem::DEFAULT_SMOOTH_TIME);
}

TEST_F(ZoomInstructionTest, TitleNamesTheShot) {
    EXPECT_EQ(m_Instruction.GetTitle(), "Change Main Shot[Zoom] Distance");
    m_Instruction.SetShot(nullptr);
    EXPECT_EQ(m_Instruction.GetTitle(), "Change (none)[Zoom] Distance");
}

}  // namespace
}  // namespace riposte::touch::test
