/*
 * Checks the getter kind that holds one audio clip: what it yields, how it prints and how it
 * passes through JSON. Only the name of the clip is written, so writing works without an asset
 * store, while reading needs the World's store to turn the name back into a clip. The fixture
 * therefore registers the types and adds the clip before each test.
 */
#include "platform/framework/values/audio_clip_getters.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/framework/framework_types.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {
namespace {

class GetAudioClipInstanceTest : public ::testing::Test {
protected:
    GetAudioClipInstanceTest() {
        RegisterFrameworkTypes(m_World.Types());
        // Members are initialised before the constructor body runs, so m_Swing exists here
        // although it is declared last. An ASSERT macro would not compile in a constructor.
        EXPECT_TRUE(m_World.Assets().Add(m_Swing));
    }

    runtime::ReadResult Read(std::string_view text, AudioClipGetter& getter) {
        // The file name is only a label for error messages; the text comes from memory.
        return runtime::ReadJsonText(text, getter, "sounds.json",
                                     {&m_World.Types(), &m_World.Assets()});
    }

    runtime::World m_World;
    std::shared_ptr<runtime::AudioClip> m_Swing =
        std::make_shared<runtime::AudioClip>("Swing", 0.4f);
};

TEST_F(GetAudioClipInstanceTest, YieldsItsClipWhateverTheArgs) {
    const AudioClipGetter getter = GetAudioClipInstance::Create(m_Swing);
    runtime::SceneObject& self = m_World.CreateObject("self");
    EXPECT_EQ(getter.Get(ScriptArgs()), m_Swing);
    EXPECT_EQ(getter.Get(ScriptArgs(&self, &self)), m_Swing);
    EXPECT_EQ(getter.ToString(), "Swing");

    const AudioClipGetter none = GetAudioClipInstance::Create(nullptr);
    EXPECT_EQ(none.Get(ScriptArgs(&self, nullptr)), nullptr);
    EXPECT_EQ(none.ToString(), "(none)");
}

TEST_F(GetAudioClipInstanceTest, IsWrittenByClipNameAndReadBackToTheSameClip) {
    const runtime::WriteResult written =
        runtime::WriteJson(GetAudioClipInstance::Create(m_Swing), {&m_World.Types(), nullptr});
    ASSERT_TRUE(written) << written.message;
    EXPECT_EQ(written.value.dump(),
              R"({"m_Property":{"type":"GetAudioClipInstance","m_Clip":"Swing"}})");

    AudioClipGetter read;
    ASSERT_TRUE(Read(written.value.dump(), read));
    // Compares pointers: the read yields the stored clip itself, not a new one with the same name.
    EXPECT_EQ(read.Get(ScriptArgs()), m_Swing);
}

TEST_F(GetAudioClipInstanceTest, AnUnknownClipNameFailsTheReadAndKeepsTheGetter) {
    AudioClipGetter getter = GetAudioClipInstance::Create(m_Swing);
    const runtime::ReadResult result =
        Read(R"({"m_Property": {"type": "GetAudioClipInstance", "m_Clip": "Thud"}})", getter);
    EXPECT_FALSE(result);
    // The message leads from the label through the path of the fields to the missing name and the
    // line.
    EXPECT_EQ(result.message, "sounds.json: m_Property.m_Clip: no asset named 'Thud' (line 1)");
    EXPECT_EQ(getter.Get(ScriptArgs()), m_Swing);
}

}  // namespace
}  // namespace riposte::framework
