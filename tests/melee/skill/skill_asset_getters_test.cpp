#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "melee/melee_types.h"
#include "melee/skill/skill.h"
#include "platform/framework/framework_types.h"
#include "platform/framework/values/audio_clip_getters.h"
#include "platform/framework/values/resource_getters.h"
#include "platform/runtime/serialization/json_writer.h"
#include "platform/runtime/world/world.h"

namespace riposte::melee::test {
namespace {

// A skill's sound, icon and hit effect authored in JSON and read through the World's types,
// assets and resources.
class SkillAssetGettersTest : public ::testing::Test {
protected:
    SkillAssetGettersTest() {
        framework::RegisterFrameworkTypes(m_World.Types());
        RegisterMeleeTypes(m_World.Types());
        EXPECT_TRUE(m_World.Assets().Add(m_Clang));
        m_World.Resources().Add("Spark", m_Spark);
        m_World.Resources().Add("Slash Icon", m_Icon);
    }

    // The document of a skill "Slash" whose hit sound is m_Clang, whose hit effect is m_Spark
    // and whose icon is the sprite named `icon`.
    runtime::Json SlashDocument(const char* icon) {
        auto slash = std::make_unique<Skill>();
        slash->SetName("Slash");
        slash->Effects().SetSoundHit(framework::GetAudioClipInstance::Create(m_Clang));
        slash->Effects().SetHitEffect(framework::GetObjectTemplateInstance::Create(m_Spark));
        // Written as an asset document, {"type": "Skill", ...}.
        const std::unique_ptr<runtime::Asset> asset = std::move(slash);
        runtime::WriteResult written = runtime::WriteJson(asset, {&m_World.Types(), nullptr});
        EXPECT_TRUE(written) << written.message;
        written.value["m_Icon"]["m_Property"] = {{"type", "GetSpriteInstance"},
                                                 {"m_Resource", icon}};
        return written.value;
    }
    runtime::ReadResult Load(const runtime::Json& document) {
        return m_World.Assets().Load(runtime::JsonText(document), "skills/slash.json",
                                     m_World.Types());
    }

    runtime::World m_World;
    runtime::SceneObject& m_Attacker = m_World.CreateObject("attacker");
    std::shared_ptr<runtime::AudioClip> m_Clang =
        std::make_shared<runtime::AudioClip>("Clang", 0.3f);
    std::shared_ptr<runtime::ObjectTemplate> m_Spark =
        std::make_shared<runtime::ObjectTemplate>("Spark", [](runtime::SceneObject&) {});
    std::shared_ptr<runtime::Sprite> m_Icon =
        std::make_shared<runtime::Sprite>("Slash Icon", nullptr);
};

TEST_F(SkillAssetGettersTest, AWrittenSkillReadsBackWithTheSameReferences) {
    const runtime::Json document = SlashDocument("Slash Icon");
    EXPECT_EQ(document["m_Effects"]["m_SoundHit"]["m_Property"]["m_Clip"], "Clang");
    EXPECT_EQ(document["m_Effects"]["m_HitEffect"]["m_Property"]["m_Resource"], "Spark");
    const runtime::ReadResult loaded = Load(document);
    ASSERT_TRUE(loaded) << loaded.message;

    const auto slash = m_World.Assets().Find<Skill>("Slash");
    ASSERT_NE(slash, nullptr);
    const framework::ScriptArgs args(&m_Attacker, nullptr);
    EXPECT_EQ(slash->Effects().GetSoundHit(args), m_Clang);
    EXPECT_EQ(slash->Effects().GetHitEffect(args), m_Spark);
    EXPECT_EQ(slash->GetSprite(args), m_Icon);
    EXPECT_EQ(slash->Effects().GetSoundUse(args), nullptr);
}

TEST_F(SkillAssetGettersTest, UnknownNamesBehaveAsTheirReferencesDo) {
    // A resource name is looked up when the getter is read: the skill loads, the icon is none.
    ASSERT_TRUE(Load(SlashDocument("Missing Icon")));
    const auto slash = m_World.Assets().Find<Skill>("Slash");
    ASSERT_NE(slash, nullptr);
    EXPECT_EQ(slash->GetSprite(framework::ScriptArgs(&m_Attacker, nullptr)), nullptr);

    // A clip is an asset: an unknown clip name fails the load and adds nothing.
    runtime::Json document = SlashDocument("Slash Icon");
    document["m_Name"] = "Thrust";
    document["m_Effects"]["m_SoundHit"]["m_Property"]["m_Clip"] = "Thud";
    const runtime::ReadResult result = Load(document);
    EXPECT_FALSE(result);
    EXPECT_NE(result.message.find("skills/slash.json: m_Effects.m_SoundHit.m_Property.m_Clip: "
                                  "no asset named 'Thud'"),
              std::string::npos)
        << result.message;
    EXPECT_EQ(m_World.Assets().Find<Skill>("Thrust"), nullptr);
}

}  // namespace
}  // namespace riposte::melee::test
