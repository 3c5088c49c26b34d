/*
 * Checks the audio manager through the audio sources on its node: the music on its own child, and
 * effects on sources that are handed out, returned and handed out again. Settings for music and
 * effects mute separately, and SoundChange silences both for a while on top of them. The last
 * tests open a real output on a dummy driver and play the whole sound bundle into it.
 */
#include "ui/audio/MAudioMgr.h"

#include "engine/audio/AudioOutput.h"
#include "support/LoadBundles.h"
#include "support/TestSupport.h"
#include "ui/audio/MAudioPlayer.h"

namespace {

constexpr const char* kClick = "SoundEffect_Click";
constexpr const char* kJingle = "SoundEffect_Reward";

class MAudioMgrTest : public testing::Test {
 protected:
  MAudioMgrTest() {
    LoadBundles({ABNames::sounds});
    audio->Init();
  }

  Ref<AudioSource> Music() const { return audio->node()->Find("BGM")->GetComponent<AudioSource>(); }
  // Counts sounding sources below the manager, music included.
  int Playing() const {
    return std::ranges::count_if(audio->node()->GetComponentsInChildren<AudioSource>(),
                                 [](const auto& source) { return source->IsPlaying(); });
  }

  Ref<MAudioMgr> audio = MAudioMgr::Instance();
};

TEST_F(MAudioMgrTest, MusicThatIsOffPlaysOnMuted) {
  audio->SetBGMIsOpen(false);
  EXPECT_EQ(Preferences::GetString("BGM"), "closed");
  audio->PlayBGM("BGM_Comics");
  // Runs 2 seconds past the end of the clip. The music loops on while muted, so it is then 2
  // seconds into its next round, and playing the same clip again must not restart it: the time
  // read below is 2, not 0.
  Frame::RunFor(Music()->clip.Length() + 2);
  EXPECT_TRUE(Music()->mute);
  audio->SetBGMIsOpen(true);
  audio->PlayBGM("BGM_Comics");
  EXPECT_FALSE(Music()->mute);
  EXPECT_NEAR(Music()->PlayTime(), 2, 0.1);
}

TEST_F(MAudioMgrTest, MusicComesBackAfterAnAdEvenWithEffectsOff) {
  audio->PlayBGM("BGM_InGame");
  audio->SetSoundIsOpen(false);
  for (const bool musicOn : {true, false}) {
    audio->SetBGMIsOpen(musicOn);
    audio->SoundChange(false);
    EXPECT_TRUE(Music()->mute);
    EXPECT_FALSE(audio->PlaySound(kClick));
    audio->SoundChange(true);
    EXPECT_EQ(Music()->mute, !musicOn);
    // Effects are still switched off, so the sound gets a source again, but a muted one.
    EXPECT_TRUE(audio->PlaySound(kClick)->mute);
  }
}

TEST_F(MAudioMgrTest, AStaleReturnLeavesTheNextPlayAlone) {
  const auto source = audio->PlaySound(kJingle);
  const float length = source->clip.Length();
  Frame::RunFor(length * 0.6);
  audio->StopSound(source);
  // Stopping twice must not return the source twice, or the next two plays would both be given it.
  audio->StopSound(source);
  EXPECT_EQ(audio->PlaySound(kJingle), source);
  EXPECT_NE(audio->PlaySound(kJingle), source);
  // Now 1.2 lengths have passed since the first play, whose own return fell due at 1.0. The second
  // play is only 0.6 through and must not be cut off by it.
  Frame::RunFor(length * 0.6);
  EXPECT_TRUE(source->IsPlaying());
  Frame::RunFor(7);
  EXPECT_EQ(audio->node()->ChildCount(), 2);
}

TEST_F(MAudioMgrTest, ANamedLoopPlaysOnceUntilStopped) {
  CapturedLog log;
  audio->PlaySoundLoop(kClick, MAudioMgr::kUntilStopped);
  audio->PlaySoundLoop(kClick, MAudioMgr::kUntilStopped);
  Frame::RunFor(1);
  EXPECT_TRUE(log.Contains("尝试重复播放循环音效"));
  EXPECT_EQ(Playing(), 1);
  audio->StopSoundLoop(kClick);
  EXPECT_EQ(Playing(), 0);
}

TEST_F(MAudioMgrTest, APlayerSoundsOncePerShowing) {
  const auto node =
      Template::Parse("Test", R"(<MAudioPlayer m_ClipName="SoundEffect_Reward" m_PlayOnEnale="true"/>)").Instantiate();
  // The player already sounded when its node appeared, so asking again during the same showing
  // adds nothing.
  node->SendMessage("PlaySound");
  EXPECT_EQ(Playing(), 1);
  node->SetActive(false);
  node->SetActive(true);
  EXPECT_EQ(Playing(), 2);
  EXPECT_EQ(audio->GetOnButtonClickAction(kClick), audio->GetOnButtonClickAction(kClick));
}

TEST_F(MAudioMgrTest, TheDeviceTakesEverySoundAtOnce) {
  // SDL reads the driver from the environment when audio is opened, so this has to come first.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(AudioOutput::Open());
  for (const auto& file : Content::OpenBundle("sounds")->Files(".wav")) EXPECT_TRUE(audio->PlaySound(file.stem()));
  Frame::Step();
  audio->PlayAmbient("BGM_Comics");
  audio->PlayBGM("BGM_Start");
  Music()->Seek(3);
  Frame::RunFor(1);
  AudioOutput::Close();
}

// The device plays the sounds in the form they are made in, so it holds each at the size of its file; converted, the
// music alone would take tens of megabytes.
TEST_F(MAudioMgrTest, TheDeviceHoldsEachSoundAtItsOwnSize) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(AudioOutput::Open());
  uintmax_t files = 0;
  for (const auto& file : Content::OpenBundle("sounds")->Files(".wav")) {
    files += std::filesystem::file_size(file);
    EXPECT_TRUE(audio->PlaySound(file.stem()));
  }
  Frame::Step();
  // Without this the limit below would also hold if the device had taken no sound at all.
  EXPECT_GT(AudioOutput::HeldBytes(), 0u);
  EXPECT_LE(AudioOutput::HeldBytes(), files);
  AudioOutput::Close();
}

}  // namespace
