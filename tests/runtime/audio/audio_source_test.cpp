/*
 * Checks how an audio source's playing state follows its clip, pitch, clock and enabled flag. The
 * source sits on an object in a world, and the tests step that world in quarter-second frames and
 * read IsPlaying in between. No sound data is involved: a clip here is a name and a length, and
 * that length over the pitch decides when playback ends.
 */
#include "platform/runtime/audio/audio_source.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/world/world.h"

namespace riposte::runtime {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    // Steps quarter-second frames of real time.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            m_World.Step(0.25f);
    }

    World m_World;
    AudioSource& m_Source = m_World.CreateObject("speaker").AddComponent<AudioSource>();
    // One second long, which is four frames of real time at pitch 1.
    std::shared_ptr<AudioClip> m_Clip = std::make_shared<AudioClip>("Clang", 1.0f);
};

TEST(AudioClip, KeepsANonNegativeLength) {
    AudioClip clip("Swoosh", 0.5f);
    EXPECT_EQ(clip.Name(), "Swoosh");
    EXPECT_EQ(clip.Length(), 0.5f);
    // A negative length is stored as zero.
    clip.SetLength(-1.0f);
    EXPECT_EQ(clip.Length(), 0.0f);
}

TEST_F(AudioSourceTest, ClampsVolumeAndSpatialBlend) {
    m_Source.SetVolume(1.5f);
    m_Source.SetSpatialBlend(-0.5f);
    EXPECT_EQ(m_Source.GetVolume(), 1.0f);
    EXPECT_EQ(m_Source.GetSpatialBlend(), 0.0f);
    m_Source.SetVolume(0.25f);
    m_Source.SetSpatialBlend(0.75f);
    EXPECT_EQ(m_Source.GetVolume(), 0.25f);
    EXPECT_EQ(m_Source.GetSpatialBlend(), 0.75f);
}

struct PlaybackCase {
    float pitch;
    TimeMode mode;
    int framesPlaying;  // quarter-second frames of real time at a time scale of 0.5
};

class AudioSourcePlaybackTest : public AudioSourceTest,
                                public ::testing::WithParamInterface<PlaybackCase> {};

TEST_P(AudioSourcePlaybackTest, PlaysForItsLengthOverPitchOnItsClock) {
    const PlaybackCase& test = GetParam();
    // Makes game time run at half speed, so the two clocks give different frame counts.
    m_World.GetTime().SetTimeScale(0.5f);
    m_Source.SetClip(m_Clip);
    m_Source.SetPitch(test.pitch);
    m_Source.SetTimeMode(test.mode);
    m_Source.Play();

    // Stops one frame short, so the end is pinned to an exact frame. Quarter seconds and their
    // halves are exact in binary, so the sums do not drift.
    Step(test.framesPlaying - 1);
    EXPECT_TRUE(m_Source.IsPlaying());
    Step(1);
    EXPECT_FALSE(m_Source.IsPlaying());
}

// At pitch 2 the one-second clip lasts 0.5 s, or 2 frames. On game time a frame advances 0.125 s,
// so pitch 1 takes 8 frames, and pitch 0.5, lasting 2 s, takes 16.
INSTANTIATE_TEST_SUITE_P(PitchAndClock, AudioSourcePlaybackTest,
                         ::testing::Values(PlaybackCase{1.0f, TimeMode::Unscaled, 4},
                                           PlaybackCase{2.0f, TimeMode::Unscaled, 2},
                                           PlaybackCase{1.0f, TimeMode::Game, 8},
                                           PlaybackCase{0.5f, TimeMode::Game, 16}));

TEST_F(AudioSourceTest, StopDisableAndAMissingClipEndOrPreventPlayback) {
    m_Source.Play();
    EXPECT_FALSE(m_Source.IsPlaying());  // no clip

    m_Source.SetClip(m_Clip);
    m_Source.Play();
    m_Source.Stop();
    EXPECT_FALSE(m_Source.IsPlaying());

    // Playing again after Stop gives the disabling below a running playback to end.
    m_Source.Play();
    m_Source.SetEnabled(false);
    EXPECT_FALSE(m_Source.IsPlaying());
    m_Source.Play();
    EXPECT_FALSE(m_Source.IsPlaying());  // a disabled source does not start
}

TEST_F(AudioSourceTest, ANonPositivePitchPlaysUntilStopped) {
    m_Source.SetClip(m_Clip);
    m_Source.SetPitch(0.0f);
    m_Source.Play();
    // Ten seconds, ten times the clip's length; a pitch of zero yields no end time.
    Step(40);
    EXPECT_TRUE(m_Source.IsPlaying());
    m_Source.Stop();
    EXPECT_FALSE(m_Source.IsPlaying());
}

}  // namespace
}  // namespace riposte::runtime
