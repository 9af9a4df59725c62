/*
 * Checks how named customization keys turn into values on the bones of a rig, and which of those
 * keys end up in the character's record. Keys reach the manager either directly or through the
 * customizer, which can also record them; the weight key fans out into further keys, which return
 * through the customizer when there is one. The manager collects its bones when it awakes, so
 * bones have to exist before it is added. The tests read the bones' current values straight after
 * setting a key, without stepping the world, except where a record is applied over several frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "customizer/body/modify_bone_manager.h"
#include "customizer/character_fixture.h"

namespace riposte::customizer::test {
namespace {

using Type = Tailor_ModifyType;
// The loop that uses this runs from 1 to 21, giving 21 bones; number 0 gets none.
constexpr int TYPE_COUNT = 22;

// The character with a rig holding one scale bone per modification (offset and rotation
// bones without a constraint root, so that only their values matter) and the manager.
class ManagerFixture : public CharacterFixture {
protected:
    ManagerFixture() {
        for (int type = 1; type < TYPE_COUNT; ++type) {
            runtime::SceneObject& bone =
                m_World.CreateObject("bone" + std::to_string(type), &m_Rig.GetTransform());
            bone.AddComponent<ModifyBone>().Type = static_cast<Type>(type);
        }
        // Added once the bones exist: it collects them when it awakes.
        m_Manager = &m_Rig.AddComponent<ModifyBone_Manager>();
        // Comes last, when the bones and the manager are already in place under the character.
        Start();
    }

    // The value last given to the bone of `type`.
    float ValueOf(Type type) const {
        // One bone per type is expected, but this expectation does not stop the test, so the empty
        // case still needs a return value instead of a read from an empty vector. A fatal
        // assertion is no choice here, as it only works in functions returning void.
        std::vector<ModifyBone*> bones;
        m_Manager->getModifyScripts(type, bones);
        EXPECT_EQ(bones.size(), 1u);
        return bones.empty() ? 0.0f : bones.front()->currentValue;
    }
    // The recorded blendshape entry of `name`, or NaN.
    float Recorded(std::string_view name) const {
        // The stored data must exist before this is called, as it is dereferenced unchecked. The
        // first entry with the name wins.
        for (const Tailor_Property& entry : m_Customizer.StoredCharacterData->Blendshapes) {
            if (entry.propertyName == name) return entry.floatValue;
        }
        // NaN is unequal to every number, so a missing entry fails any equality check. Returning 0
        // would let the checks for keys recorded as 0 pass without an entry.
        return std::numeric_limits<float>::quiet_NaN();
    }

    // Initialized before the constructor body runs, which parents the bones to it.
    runtime::SceneObject& m_Rig = m_World.CreateObject("Rig", &m_Character.GetTransform());
    ModifyBone_Manager* m_Manager = nullptr;
};

// Keys set in order, then the values expected on the bones of some modifications.
struct KeyCase {
    // Also becomes the test's name once other characters are replaced by underscores, so names
    // must still differ after that.
    const char* name;
    std::vector<std::pair<const char*, float>> keys;
    // Only the types listed here are compared; effects on other bones go unnoticed by the case.
    std::vector<std::pair<Type, float>> expected;
};

// Found by the test framework through the argument's namespace, so failures show the case name
// instead of raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class SetModifyValueTest : public ManagerFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SetModifyValueTest, SetsTheModificationsOfTheKey) {
    // All keys are set before anything is read, so a case checks the final state, including how a
    // later key reuses what an earlier one left behind.
    for (const auto& [key, value] : GetParam().keys)
        m_Manager->setModifyValue(key, value);
    for (const auto& [type, value] : GetParam().expected) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_FLOAT_EQ(ValueOf(type), value);
    }
}

// Most rows follow from a factor per key. Height 1 gives 1.05 and head scale 1 gives 1.1, and the
// head bone gets the head value divided by the height, so the head does not grow with the body.
// The middle waist takes 1 + 0.4 × 2 = 1.8 unclamped, while the lower and upper waist count a
// waist of 2 or 3 as 1 and get 1.2. That limit must hold whichever key comes last, which is why
// some cases set the waist before the hips or shoulders.
INSTANTIATE_TEST_SUITE_P(
    EveryKey, SetModifyValueTest,
    ::testing::Values(
        KeyCase{"height",
                {{"BodyCustomization_Height", 1.0f}},
                {{Type::Height, 1.05f}, {Type::HeadSize, 1.0f / 1.05f}}},
        KeyCase{"head",
                {{"BodyCustomization_HeadScale", 1.0f}},
                {{Type::HeadSize, 1.1f}, {Type::Height, 1.0f}}},
        KeyCase{"head after height",
                {{"BodyCustomization_Height", 1.0f}, {"BodyCustomization_HeadScale", 1.0f}},
                {{Type::HeadSize, 1.1f / 1.05f}, {Type::Height, 1.05f}}},
        KeyCase{"height after head",
                {{"BodyCustomization_HeadScale", 1.0f}, {"BodyCustomization_Height", 0.0f}},
                {{Type::HeadSize, 1.1f}, {Type::Height, 1.0f}}},
        KeyCase{"waist beyond its range",
                {{"BodyCustomization_WaistSize", 2.0f}},
                {{Type::MidWaistSize, 1.8f},
                 {Type::LowerWaistSize, 1.2f},
                 {Type::UpperWaistSize, 1.2f}}},
        KeyCase{"waist with wide hips and narrow shoulders",
                {{"BodyCustomization_HipWidth", 1.0f},
                 {"BodyCustomization_ShoulderWidth", -1.0f},
                 {"BodyCustomization_WaistSize", 2.0f}},
                {{Type::LowerWaistSize, 1.4f}, {Type::UpperWaistSize, 1.0f}}},
        KeyCase{"narrow hips",
                {{"BodyCustomization_HipWidth", -1.0f}},
                {{Type::HipWidth, 0.8f}, {Type::LowerWaistSize, 0.9f}, {Type::LegsWidth, -2.5f}}},
        KeyCase{"wide hips",
                {{"BodyCustomization_HipWidth", 1.0f}},
                {{Type::HipWidth, 1.2f}, {Type::LowerWaistSize, 1.1f}, {Type::LegsWidth, 1.0f}}},
        KeyCase{"hips after a waist beyond its range",
                {{"BodyCustomization_WaistSize", 3.0f}, {"BodyCustomization_HipWidth", 0.0f}},
                {{Type::LowerWaistSize, 1.2f}, {Type::LegsWidth, 0.0f}}},
        KeyCase{"shoulders",
                {{"BodyCustomization_ShoulderWidth", 1.0f}},
                {{Type::ShoulderWidth, 1.5f},
                 {Type::UpperTorsoSize, 1.1f},
                 {Type::UpperWaistSize, 1.2f}}},
        KeyCase{"shoulders after a waist beyond its range",
                {{"BodyCustomization_WaistSize", 3.0f}, {"BodyCustomization_ShoulderWidth", 1.0f}},
                {{Type::UpperWaistSize, 1.4f}}},
        KeyCase{"neck scale", {{"BodyCustomization_NeckScale", 1.5f}}, {{Type::NeckScale, 1.3f}}},
        KeyCase{"limbs",
                {{"BodyCustomization_ThighScale", 1.0f},
                 {"BodyCustomization_CalfScale", -1.0f},
                 {"BodyCustomization_UpperArmScale", 0.5f},
                 {"BodyCustomization_LowerArmScale", 2.0f}},
                {{Type::ThighScale, 1.2f},
                 {Type::CalfScale, 0.8f},
                 {Type::UpperArmScale, 1.1f},
                 {Type::LowerArmScale, 1.4f}}},
        KeyCase{"sizes below 0 count as 0",
                {{"BodyCustomization_ButtSize", -1.0f},
                 {"BodyCustomization_BreastSize", -0.5f},
                 {"BodyCustomization_TorsoHeight", -1.0f}},
                {{Type::ButtSize, 1.0f}, {Type::BreastSize, 1.0f}, {Type::TorsoHeight, 0.0f}}},
        KeyCase{"sizes above 1 count as 1",
                {{"BodyCustomization_ButtSize", 2.0f},
                 {"BodyCustomization_BreastSize", 1.5f},
                 {"BodyCustomization_TorsoHeight", 3.0f}},
                {{Type::ButtSize, 1.4f}, {Type::BreastSize, 1.5f}, {Type::TorsoHeight, 2.0f}}},
        KeyCase{"sizes within range",
                {{"BodyCustomization_ButtSize", 0.5f},
                 {"BodyCustomization_BreastSize", 0.5f},
                 {"BodyCustomization_TorsoHeight", 0.5f}},
                {{Type::ButtSize, 1.2f}, {Type::BreastSize, 1.25f}, {Type::TorsoHeight, 1.0f}}},
        KeyCase{"values passed on as they are",
                {{"BodyCustomization_NeckLength", 3.0f},
                 {"BodyCustomization_FootRotation", 10.0f},
                 {"BodyCustomization_BallRotation", -5.0f},
                 {"BodyCustomization_HeightOffset", 0.5f}},
                {{Type::NeckLength, 3.0f},
                 {Type::FootRotation, 10.0f},
                 {Type::BallRotation, -5.0f},
                 {Type::HeightOffset, 0.5f}}},
        KeyCase{"unknown keys",
                {{"BodyCustomization_Tail", 2.0f}, {"bodycustomization_height", 1.0f}},
                {{Type::Height, 1.0f}, {Type::HeadSize, 1.0f}, {Type::MidWaistSize, 1.0f}}}),
    [](const ::testing::TestParamInfo<KeyCase>& param) {
        // Test names may hold only letters, digits and underscores, so "height after head" becomes
        // "height_after_head".
        std::string name = param.param.name;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(ManagerFixture, TheRememberedInputsKeepTheLastValuesTheirKeysGave) {
    m_Manager->setModifyValue("BodyCustomization_HipWidth", 0.3f);
    m_Manager->setModifyValue("BodyCustomization_WaistSize", -0.2f);
    m_Manager->setModifyValue("BodyCustomization_ShoulderWidth", 0.6f);
    m_Manager->setModifyValue("BodyCustomization_Height", 1.0f);
    m_Manager->setModifyValue("BodyCustomization_HeadScale", 0.5f);
    // Hips, waist and shoulders are remembered as given, so exact equality holds.
    EXPECT_EQ(m_Manager->hipScale, 0.3f);
    EXPECT_EQ(m_Manager->waistScale, -0.2f);
    EXPECT_EQ(m_Manager->shoulderWidth, 0.6f);
    // Height and head are remembered as computed scales: 1 + 0.05 × 1 and 1 + 0.1 × 0.5. The head
    // value is kept before its division by the height.
    EXPECT_FLOAT_EQ(m_Manager->height, 1.05f);
    EXPECT_FLOAT_EQ(m_Manager->headScale, 1.05f);
}

TEST_F(ManagerFixture, NeckScaleRecordsTheNeckFatBlendshapeClampedToOne) {
    m_Manager->setModifyValue("BodyCustomization_NeckScale", 1.5f);
    // The input 1.5 is limited to 1 for the blendshape, which the body shows as a weight of 100,
    // although the neck bone itself takes the unclamped input.
    EXPECT_EQ(Recorded("mod_neck_fat"), 1.0f);
    EXPECT_EQ(Weight(m_Body, "Body.mod_neck_fat"), 100.0f);
    m_Manager->setModifyValue("BodyCustomization_NeckScale", -0.5f);
    EXPECT_EQ(Recorded("mod_neck_fat"), 0.0f);
    // The second call replaced the entry instead of adding one. The neck key itself is absent,
    // since it went to the manager directly and not through the customizer.
    EXPECT_EQ(m_Customizer.StoredCharacterData->Blendshapes.size(), 1u);
}

// Applying a record never changes it: the keys the weight and the neck set on the way are
// recorded only when those keys are, so a later entry (the waist after the weight) keeps its
// value in the record as on the body, and the next save writes what the body shows.
TEST_F(ManagerFixture, ApplyingARecordLeavesItAsItWas) {
    // This refers to the customizer's own stored data, so anything recorded while applying it
    // would change the very list being applied and show up below.
    Tailor_CharacterData& record = m_Customizer.StoredCharacterData.emplace();
    record.Blendshapes = {Blendshape("BodyCustomization_Weight", 0.2f),
                          Blendshape("BodyCustomization_WaistSize", 0.9f),
                          Blendshape("BodyCustomization_NeckScale", 0.5f)};
    // Applies the record once in a single call and once spread over frames, as both paths must
    // leave it alone.
    for (const bool spread : {false, true}) {
        m_Customizer.LoadAsync = spread;
        m_Customizer.ApplyCharacterVars(record);
        // The loop runs only for the spread case, with 30 frames for the work to finish.
        for (int frame = 0; spread && frame < 30; ++frame)
            Step();
        // The weight of 0.2 also sets the waist on its way; the later waist entry has to win on
        // the body.
        EXPECT_EQ(m_Manager->waistScale, 0.9f);
        // Still three entries: neither the weight's other keys nor the neck's blendshape were
        // added.
        ASSERT_EQ(record.Blendshapes.size(), 3u);
        EXPECT_EQ(Recorded("BodyCustomization_WaistSize"), 0.9f);
        EXPECT_EQ(Recorded("BodyCustomization_Weight"), 0.2f);
        EXPECT_EQ(Recorded("BodyCustomization_NeckScale"), 0.5f);
    }
    // An edit still records the keys its weight sets.
    m_Customizer.setBlendshapeByName("BodyCustomization_Weight", 0.3f, true);
    // The weight of 0.3 passes to the waist unchanged and replaces the recorded 0.9.
    EXPECT_EQ(Recorded("BodyCustomization_WaistSize"), 0.3f);
}

// The weight's share of each key, recorded in the customizer's Blendshapes.
struct WeightCase {
    // The input; the remaining fields are the values expected under the keys it sets, with one
    // number shared by the four limb keys.
    float weight;
    float waist;
    float shoulders;
    float hips;
    float limbs;
    float neck;
};

class WeightTest : public ManagerFixture, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(WeightTest, TheWeightSetsElevenKeysThroughTheCustomizer) {
    const WeightCase& c = GetParam();
    // The last argument asks for recording. The customizer passes the weight to the manager, whose
    // further keys come back through the customizer and are recorded as well.
    m_Customizer.setBlendshapeByName("BodyCustomization_Weight", c.weight, true);
    EXPECT_EQ(Recorded("BodyCustomization_Weight"), c.weight);
    EXPECT_EQ(Recorded("BodyCustomization_WaistSize"), c.waist);
    EXPECT_EQ(Recorded("BodyCustomization_ShoulderWidth"), c.shoulders);
    EXPECT_EQ(Recorded("BodyCustomization_HipWidth"), c.hips);
    for (const char* limb :
         {"BodyCustomization_ThighScale", "BodyCustomization_CalfScale",
          "BodyCustomization_UpperArmScale", "BodyCustomization_LowerArmScale"}) {
        EXPECT_EQ(Recorded(limb), c.limbs) << limb;
    }
    EXPECT_EQ(Recorded("BodyCustomization_NeckScale"), c.neck);
    // These three are set to 0 whatever the weight is, which together with the eight keys above
    // makes eleven.
    for (const char* zero : {"BodyCustomization_TorsoHeight", "BodyCustomization_BreastSize",
                             "BodyCustomization_ButtSize"}) {
        EXPECT_EQ(Recorded(zero), 0.0f) << zero;
    }
    // Each key ran its own row.
    EXPECT_FLOAT_EQ(ValueOf(Type::MidWaistSize), 1.0f + 0.4f * c.waist);
    // For the heaviest case this is 1 + 0.2 × 0.75 = 1.15.
    EXPECT_FLOAT_EQ(ValueOf(Type::ThighScale), 1.0f + 0.2f * c.limbs);
    EXPECT_EQ(ValueOf(Type::TorsoHeight), 0.0f);
    // The weight, its eleven keys and the neck's blendshape.
    EXPECT_EQ(m_Customizer.StoredCharacterData->Blendshapes.size(), 13u);
}

// The expected shares match the weight held within a range for each key: the waist from -0.6 to 1,
// the shoulders from -0.6 to 0.15, the hips from -0.2 to 0.4, the limbs from -0.5 to 0.75 and the
// neck from -0.25 to 0.75. A weight of 0.1 lies inside all of them and arrives unchanged.
INSTANTIATE_TEST_SUITE_P(Extremes, WeightTest,
                         ::testing::Values(WeightCase{1.0f, 1.0f, 0.15f, 0.4f, 0.75f, 0.75f},
                                           WeightCase{-1.0f, -0.6f, -0.6f, -0.2f, -0.5f, -0.25f},
                                           WeightCase{0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}));

TEST(ModifyBoneManagerTest, WithoutACustomizerTheWeightsKeysAreAppliedDirectly) {
    runtime::World world;
    runtime::SceneObject& rig = world.CreateObject("Rig");
    // The bones come before the manager here too, or it would not find them.
    for (const Type type : {Type::MidWaistSize, Type::NeckScale}) {
        world.CreateObject("bone", &rig.GetTransform()).AddComponent<ModifyBone>().Type = type;
    }
    auto& manager = rig.AddComponent<ModifyBone_Manager>();
    manager.setModifyValue("BodyCustomization_Weight", 1.0f);
    std::vector<ModifyBone*> bones;
    manager.getModifyScripts(Type::MidWaistSize, bones);
    // The lookup appends to the vector, so the waist bone stays first and the neck bone follows.
    manager.getModifyScripts(Type::NeckScale, bones);
    ASSERT_EQ(bones.size(), 2u);
    // The waist gets the full weight, 1 + 0.4 × 1; the neck gets 0.75, hence 1 + 0.2 × 0.75 = 1.15
    // below.
    EXPECT_FLOAT_EQ(bones[0]->currentValue, 1.4f);
    EXPECT_FLOAT_EQ(bones[1]->currentValue, 1.15f);
}

TEST(ModifyBoneManagerTest, BonesAddedAfterTheManagerAwokeAreNotModified) {
    runtime::World world;
    runtime::SceneObject& rig = world.CreateObject("Rig");
    auto& manager = rig.AddComponent<ModifyBone_Manager>();
    auto& late = world.CreateObject("late", &rig.GetTransform()).AddComponent<ModifyBone>();
    late.Type = Type::Height;
    manager.setModifyValue("BodyCustomization_Height", 1.0f);
    // The value is still the one the component started with; a collected bone would hold 1.05.
    EXPECT_EQ(late.currentValue, 1.0f);
    std::vector<ModifyBone*> bones;
    manager.getModifyScripts(Type::Height, bones);
    EXPECT_TRUE(bones.empty());
}

}  // namespace
}  // namespace riposte::customizer::test
