#include "melee/trails/trail.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "melee/trails/trail_fixture.h"

namespace riposte::melee::test {
namespace {

class TrailTest : public TrailFixture {
protected:
    std::vector<float> OutputZs() {
        std::vector<float> zs;
        for (const EdgeSegment& segment : GetTrail().Segments())
            zs.push_back(segment.A.z);
        return zs;
    }
    // Swings along z in steps of 0.125 for `knots` updates, starting at 0.
    void SwingStraight(int knots) {
        Swing();
        for (int i = 0; i < knots; ++i)
            StepTo(0.125f * static_cast<float>(i));
    }
};

TEST_F(TrailTest, FirstUpdateDrawsAnEmptyMesh) {
    Swing();
    StepTo(0.0f);
    EXPECT_TRUE(GetTrail().Segments().empty());
    ASSERT_EQ(Draws().size(), 1u);
    EXPECT_EQ(Draws()[0].mesh, GetTrail().GetMesh());
    EXPECT_EQ(Draws()[0].mesh->GetVertexCount(), 0);
    EXPECT_EQ(Draws()[0].matrix, glm::mat4(1.0f));
    EXPECT_EQ(Draws()[0].layer, 0);
}

TEST_F(TrailTest, StillBladeShowsOnlyTheNewestKnot) {
    Swing();
    for (int i = 0; i < 3; ++i)
        StepTo(1.0f);
    ASSERT_EQ(GetTrail().Segments().size(), 1u);
    EXPECT_EQ(GetTrail().Segments()[0].A, glm::vec3(0.25f, 0.0f, 1.0f));
    EXPECT_EQ(GetTrail().Segments()[0].B, glm::vec3(-0.25f, 0.0f, 1.0f));
    EXPECT_EQ(GetTrail().GetMesh()->GetVertexCount(), 2);
    EXPECT_TRUE(GetTrail().GetMesh()->GetTriangles().empty());
}

struct ArcCase {
    float length;
    int quads;
    std::vector<float> zs;
};

class TrailArcTest : public TrailTest, public ::testing::WithParamInterface<ArcCase> {};

// Nine knots 0.125 apart: a path of 1. Samples are one quads-th of the path apart and start
// Length behind the blade (the whole path when it is shorter).
TEST_P(TrailArcTest, SamplesTheVisibleStretchAtEvenSteps) {
    GetTrail().SetLength(GetParam().length);
    GetTrail().SetQuads(GetParam().quads);
    SwingStraight(9);
    EXPECT_EQ(OutputZs(), GetParam().zs);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, TrailArcTest,
    ::testing::Values(
        ArcCase{2.0f, 8, {0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f}},
        ArcCase{0.25f, 8, {0.75f, 0.875f, 1.0f}},
        // Samples between knots fall on the spline; on an even straight path that is a line.
        ArcCase{0.5f, 16, {0.5f, 0.5625f, 0.625f, 0.6875f, 0.75f, 0.8125f, 0.875f, 0.9375f, 1.0f}},
        // No quads: one sample at the start, then the blade.
        ArcCase{0.25f, 0, {0.75f, 1.0f}}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST_F(TrailTest, OutputFollowsTheBendPastTheNewestKnot) {
    GetTrail().SetQuads(4);
    Swing();
    for (const glm::vec3& position : {glm::vec3(0, 0, 0), glm::vec3(1, 0, 0), glm::vec3(1, 0, 1)}) {
        m_Blade.GetTransform().SetPosition(position);
        Step();
    }
    // Samples at arc lengths 0, 0.5, 1 and 1.5 of 2, then the blade. The last sample lies
    // halfway along the newest stretch, on the spline whose fourth control turns on by another
    // quarter turn, to (0.25, 0, 1) for the A points (a straight guess would give
    // (1.3125, 0, 0.4375)).
    ASSERT_EQ(GetTrail().Segments().size(), 5u);
    const glm::vec3 a = GetTrail().Segments()[3].A;
    EXPECT_NEAR(a.x, 1.375f, 1e-5f);
    EXPECT_NEAR(a.y, 0.0f, 1e-5f);
    EXPECT_NEAR(a.z, 0.5f, 1e-5f);
    EXPECT_EQ(GetTrail().Segments()[1].A, glm::vec3(0.75f, 0.0f, 0.0f));
}

// What a reader gets of a trail: its segments and every part of its mesh.
struct TrailReading {
    std::vector<glm::vec3> segments;  // A, B of each segment
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<int> triangles;
    runtime::Bounds bounds;

    // Reads the mesh first or the segments first.
    static TrailReading Of(const Trail& trail, bool meshFirst) {
        TrailReading reading;
        const runtime::Mesh& mesh = *trail.GetMesh();
        if (meshFirst) reading.vertices = mesh.GetVertices();
        for (const EdgeSegment& segment : trail.Segments())
            reading.segments.insert(reading.segments.end(), {segment.A, segment.B});
        reading.vertices = mesh.GetVertices();
        reading.normals = mesh.GetNormals();
        reading.uvs = mesh.GetUVs();
        reading.triangles = mesh.GetTriangles(0);
        reading.bounds = mesh.GetBounds();
        return reading;
    }
    bool operator==(const TrailReading&) const = default;
};

// Two trails take the same knots. One is read after every update, so each update resamples and
// rebuilds it in full; the other only now and then (after several updates, after a begin, across
// fades and a skill's settings), and must read exactly the same.
TEST_F(TrailTest, ReadingNowAndThenGivesWhatReadingEveryUpdateGives) {
    runtime::SceneObject& twinBlade = m_World.CreateObject("twin", &m_Object.GetTransform());
    Trail& eager = twinBlade.AddComponent<Striker>().GetTrail();
    Trail& lazy = GetTrail();
    TrailOverrides skill;
    skill.quads = 5;
    skill.length = 0.75f;
    for (Trail* trail : {&eager, &lazy}) {
        trail->SetQuads(12);
        trail->SetLength(1.5f);
    }
    Step();

    const auto begin = [&](const TrailOverrides* overrides) {
        for (Trail* trail : {&eager, &lazy})
            trail->Begin(m_Character, overrides);
        // Until the next update both still show the latest update's output.
        EXPECT_EQ(TrailReading::Of(lazy, false), TrailReading::Of(eager, true));
    };
    std::size_t longest = 0;
    for (int frame = 0; frame < 64; ++frame) {
        SCOPED_TRACE(frame);
        if (frame == 0) begin(nullptr);
        if (frame == 6) begin(&skill);    // other settings than the update's
        if (frame == 26) begin(nullptr);  // while fading
        if (frame == 52) begin(nullptr);  // after the fade ended
        if (frame == 24 || frame == 44) {
            eager.Stop();
            lazy.Stop();
        }
        // A curve that stands still now and then.
        const float t = 0.3f * static_cast<float>(frame % 7 == 3 ? frame - 1 : frame);
        const glm::vec3 position(std::sin(t), 0.2f * t, std::cos(t));
        m_Blade.GetTransform().SetPosition(position);
        twinBlade.GetTransform().SetPosition(position);
        Step(1, 0.05f);

        const TrailReading expected = TrailReading::Of(eager, true);
        if (frame % 5 == 4) {
            EXPECT_EQ(TrailReading::Of(lazy, frame % 2 == 0), expected);
            longest = std::max(longest, expected.segments.size() / 2);
        }
    }
    EXPECT_GE(longest, 10u);  // the readings held real strips
}

TEST_F(TrailTest, VisibilityZeroShowsOnlyTheBladeAndEndsTheFade) {
    SwingStraight(5);
    GetTrail().Stop();
    StepTo(0.625f);  // a whole frame (0.25 s) after Stop: the fade is over
    EXPECT_EQ(OutputZs(), (std::vector<float>{0.625f}));
    EXPECT_EQ(GetTrail().GetState(), Trail::State::Inactive);
    EXPECT_EQ(Draws().size(), 1u);
    StepTo(0.75f);
    EXPECT_TRUE(Draws().empty());
}

TEST_F(TrailTest, FadesOverFadeTimeOfTheCharactersClock) {
    // The game clock stands still; the character runs on unscaled time.
    m_World.GetTime().SetTimeScale(0.0f);
    m_Character.SetTimeMode(runtime::TimeMode::Unscaled);
    const auto material = AddMaterial("Glow", {1.0f, 0.5f, 0.0f, 0.8f});
    GetTrail().SetMaterial("Glow");
    SwingStraight(3);
    GetTrail().Stop();
    EXPECT_EQ(GetTrail().GetState(), Trail::State::Fading);

    std::vector<float> alphas;
    for (int frame = 0; frame < 3; ++frame) {
        StepTo(0.0f, 0.0625f);
        ASSERT_EQ(Draws().size(), 1u);
        EXPECT_EQ(Draws()[0].material, material);
        alphas.push_back(Draws()[0].properties.GetColor(Trail::PROPERTY_COLOR).a);
    }
    EXPECT_NEAR(alphas[0], 0.8f * (1.0f - 0.0625f / 0.15f), 1e-5f);
    EXPECT_NEAR(alphas[1], 0.8f * (1.0f - 0.125f / 0.15f), 1e-5f);
    EXPECT_EQ(GetTrail().GetState(), Trail::State::Inactive);
    StepTo(0.0f, 0.0625f);
    EXPECT_TRUE(Draws().empty());
}

TEST_F(TrailTest, RunningTrailDrawsTheMaterialColour) {
    AddMaterial("Glow", {1.0f, 0.5f, 0.0f, 0.8f});
    GetTrail().SetMaterial("Glow");
    SwingStraight(2);
    EXPECT_FLOAT_EQ(GetTrail().Visibility(), 1.0f);
    ASSERT_EQ(Draws().size(), 1u);
    const runtime::Color color = Draws()[0].properties.GetColor(Trail::PROPERTY_COLOR);
    EXPECT_EQ(color.g, 0.5f);
    EXPECT_EQ(color.a, 0.8f);
}

TEST_F(TrailTest, StopChangesOnlyARunningTrail) {
    GetTrail().Stop();
    EXPECT_EQ(GetTrail().GetState(), Trail::State::Inactive);
    SwingStraight(2);
    GetTrail().Stop();
    Step(1, 0.0625f);
    const float visibility = GetTrail().Visibility();
    GetTrail().Stop();  // fading already: the fade keeps its start
    EXPECT_EQ(GetTrail().Visibility(), visibility);
    EXPECT_NEAR(visibility, 1.0f - 0.0625f / 0.15f, 1e-5f);
}

TEST_F(TrailTest, SkillOverridesReplaceTheTrailsSettings) {
    const auto skillMaterial = AddMaterial("Skill", runtime::Color::WHITE);
    AddMaterial("Own", runtime::Color::RED);
    GetTrail().SetMaterial("Own");
    TrailOverrides skill;
    skill.quads = 4;
    skill.length = 0.0f;
    skill.material = "Skill";
    Swing(&skill);
    StepTo(0.0f);
    EXPECT_EQ(GetTrail().Quads(), 4);
    EXPECT_EQ(GetTrail().Length(), Trail::MIN_LENGTH);
    EXPECT_EQ(Draws()[0].material, skillMaterial);

    skill.quads = -3;
    skill.length.reset();
    Swing(&skill);
    EXPECT_EQ(GetTrail().Quads(), 0);
    EXPECT_EQ(GetTrail().Length(), Trail::DEFAULT_LENGTH);
    Swing(nullptr);
    EXPECT_EQ(GetTrail().Quads(), Trail::DEFAULT_QUADS);
    EXPECT_EQ(GetTrail().MaterialName(), "Own");
}

TEST_F(TrailTest, InactiveSkillTrailDoesNotStartOrStopAFade) {
    TrailOverrides hidden;
    hidden.isActive = false;
    Swing(&hidden);
    StepTo(0.0f);
    EXPECT_EQ(GetTrail().GetState(), Trail::State::Inactive);
    EXPECT_TRUE(Draws().empty());

    SwingStraight(2);
    GetTrail().Stop();
    Swing(&hidden);  // keeps fading, over the knots gathered since this begin
    EXPECT_EQ(GetTrail().GetState(), Trail::State::Fading);
    Swing();
    EXPECT_EQ(GetTrail().GetState(), Trail::State::Running);
}

// A skill's trail settings, shaped as skills offer them.
struct SkillTrailSettings {
    bool IsActive() const { return true; }
    bool HasLength() const { return true; }
    float Length() const { return 0.5f; }
    bool HasQuads() const { return false; }
    int Quads() const { return 7; }
    bool HasMaterial() const { return true; }
    std::string Material() const { return "Skill"; }
};

TEST(TrailOverridesTest, OfReadsOnlyTheEnabledOverrides) {
    const TrailOverrides overrides = TrailOverrides::Of(SkillTrailSettings{});
    EXPECT_TRUE(overrides.isActive);
    EXPECT_EQ(overrides.length, 0.5f);
    EXPECT_FALSE(overrides.quads.has_value());
    EXPECT_EQ(overrides.material, "Skill");
}

TEST_F(TrailTest, DisablingTheStrikerAndEnablingItAgainMakesTheTrailInactive) {
    SwingStraight(2);
    m_Striker.SetEnabled(false);
    EXPECT_EQ(GetTrail().GetState(), Trail::State::Running);
    m_Striker.SetEnabled(true);
    EXPECT_EQ(GetTrail().GetState(), Trail::State::Inactive);
}

}  // namespace
}  // namespace riposte::melee::test
