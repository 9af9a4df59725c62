/*
 * Tests the sound effects service, which plays clips on reusable voices and returns a record of
 * each play. A play fixes the clip, source, volume, pitch and clock of its voice; stepping the
 * world then moves the voice with its source, fades the volume and frees the voice when the clip
 * ends. The tests read both the record and the voice behind it.
 */
#include "platform/framework/effects/sound_effects.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/framework/effects/framework_services.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {
namespace {

class SoundEffectsTest : public ::testing::Test {
protected:
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            m_World.Step(0.25f);
    }
    const SoundEffectPlay* Play(const SoundEffectConfig& config = {}) {
        return m_Sounds.Play(m_Clang, config, &m_Sword);
    }

    // The number makes the random draws repeatable; a second world given the same one draws the
    // same pitches.
    runtime::World m_World{7};
    SoundEffects& m_Sounds = FrameworkServices::Get<SoundEffects>(m_World);
    runtime::SceneObject& m_Sword = m_World.CreateObject("sword");
    // A clip of 1 s, which is four steps of the fixture at normal speed.
    std::shared_ptr<runtime::AudioClip> m_Clang =
        std::make_shared<runtime::AudioClip>("Clang", 1.0f);
};

TEST_F(SoundEffectsTest, RecordsEachPlayAndSetsItsVoice) {
    m_Sword.GetTransform().SetPosition({1.0f, 0.0f, 2.0f});
    const SoundEffectPlay* play =
        Play(SoundEffectConfig(0.5f, {1.0f, 1.0f}, 0.0f, runtime::TimeMode::Unscaled, 1.0f));
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->Clip(), m_Clang);
    EXPECT_EQ(play->Source(), &m_Sword);
    EXPECT_EQ(play->Config().Volume(), 0.5f);
    EXPECT_TRUE(play->IsPlaying());

    runtime::AudioSource& voice = *play->Voice();
    EXPECT_EQ(voice.GetClip(), m_Clang);
    EXPECT_EQ(voice.GetVolume(), 0.5f);
    EXPECT_EQ(voice.GetPitch(), 1.0f);
    EXPECT_EQ(voice.GetSpatialBlend(), 1.0f);
    EXPECT_EQ(voice.GetTimeMode(), runtime::TimeMode::Unscaled);
    EXPECT_EQ(voice.GetTransform().Position(), glm::vec3(1.0f, 0.0f, 2.0f));

    m_Sword.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    Step(1);  // the voice follows its source
    EXPECT_EQ(voice.GetTransform().Position(), glm::vec3(3.0f, 0.0f, 0.0f));
    // Without a clip there is nothing to play, and no record is returned.
    EXPECT_EQ(m_Sounds.Play(nullptr, {}, &m_Sword), nullptr);
}

TEST_F(SoundEffectsTest, PitchesAreDrawnFromTheRangeByTheWorldsRandomSource) {
    const SoundEffectConfig config(1.0f, {0.9f, 1.1f}, 0.0f, runtime::TimeMode::Game, 1.0f);
    std::vector<float> pitches;
    for (int i = 0; i < 20; ++i)
        pitches.push_back(Play(config)->Pitch());
    for (const float pitch : pitches) {
        EXPECT_GE(pitch, 0.9f);
        EXPECT_LE(pitch, 1.1f);
    }
    // With a fixed random sequence this check gives the same answer on every run, although two
    // random pitches could in principle be equal.
    EXPECT_NE(pitches.front(), pitches.back());

    runtime::World same{7};
    SoundEffects& sounds = FrameworkServices::Get<SoundEffects>(same);
    // The first draw of an equal world gives the first pitch again; a null source is allowed and
    // does not affect it.
    EXPECT_EQ(sounds.Play(m_Clang, config, nullptr)->Pitch(), pitches.front());
}

TEST_F(SoundEffectsTest, VoicesAreReusedOnceFreeAndAddedWhileAllPlay) {
    Play();
    Step(2);
    Play();
    // The first clip has 0.5 s left, so the second play needs a voice of its own.
    EXPECT_EQ(m_Sounds.Voices().size(), 2u);
    Step(2);  // the first sound has played its second
    Play();
    // The first voice is free after 1 s while the second is halfway through, so the third play
    // takes the first voice again.
    EXPECT_EQ(m_Sounds.Voices().size(), 2u);
    EXPECT_TRUE(m_Sounds.Voices()[0].IsPlaying());
}

TEST_F(SoundEffectsTest, TheVolumeFadesInOverTheTransitionOnTheSoundsClock) {
    m_World.GetTime().SetTimeScale(0.5f);
    runtime::AudioSource& voice =
        *Play(SoundEffectConfig(0.8f, {1.0f, 1.0f}, 0.25f, runtime::TimeMode::Game, 0.0f))->Voice();
    EXPECT_EQ(voice.GetVolume(), 0.0f);
    Step(1);
    // One step is 0.125 s of game time, half of the 0.25 s transition, so the volume is half of
    // 0.8. The next step completes it, and later ones must not push it past 0.8.
    EXPECT_FLOAT_EQ(voice.GetVolume(), 0.4f);
    Step(1);
    EXPECT_FLOAT_EQ(voice.GetVolume(), 0.8f);
    Step(1);
    EXPECT_FLOAT_EQ(voice.GetVolume(), 0.8f);
}

}  // namespace
}  // namespace riposte::framework
