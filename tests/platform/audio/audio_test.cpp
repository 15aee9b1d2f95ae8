#include "platform/audio/audio.h"

#include "platform/assets/asset_error.h"
#include "platform/assets/assets.h"
#include "platform/audio/mixer.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

const Sound kBang{"sounds/explosion"};
const Sound kHum{"sounds/teleporter_loop"};

using HeadlessAudio = WorldTest;

TEST_F(HeadlessAudio, AClipLastsItsLengthOverItsPitchAndALoopUntilItIsStopped) {
  AudioSource& source = NewObject("source").Add<AudioSource>();
  source.clip = kHum;
  source.pitch = 2;
  source.Play();
  Run(kHum.Length() / 2 - 0.1f);
  EXPECT_TRUE(source.IsPlaying());
  Run(0.2f);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  source.PlayOnce(kBang);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  Run(3 * kHum.Length());
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(HeadlessAudio, ASourcesClipEndsWithItButItsOneShotsRingOut) {
  Object& building = NewObject("building");
  building.SetActive(false);
  AudioSource& source = building.Add<AudioSource>();
  source.clip = kHum;
  source.loop = source.playWhenShown = true;
  source.PlayOnce(kBang);
  EXPECT_FALSE(source.IsPlaying());

  building.SetActive(true);
  EXPECT_TRUE(Current<Mixer>().IsPlaying(kHum));
  source.PlayOnce(kBang);
  Destroy(building);
  Run(0.1f);
  EXPECT_FALSE(Current<Mixer>().IsPlaying(kHum));
  EXPECT_TRUE(Current<Mixer>().IsPlaying(kBang));
}

TEST_F(HeadlessAudio, AMissingSoundIsReportedOnceAndADamagedOneIsRefused) {
  Audio::Play({});
  Audio::Play(Sound("sounds/no_such_sound"));
  Audio::Play(Sound("sounds/no_such_sound"));
  expectedErrors = 1;
  EXPECT_THROW(SoundClip::Decode("OggS and then nothing of the kind"), AssetError);
}

// Listens to what OpenAL really puts out.
struct HeardAudio : WorldTest {
  HeardAudio() {
    auto recorder = Speakers::OpenRecorder();
    speakers = recorder.get();
    runtime.Install<Mixer>(std::move(recorder));
    head.Add<AudioListener>();
  }

  void SetUp() override { ASSERT_TRUE(speakers); }

  // The left and right levels, once a change has settled.
  Vec2 Listen() {
    Step();
    speakers->Record(0.05f);
    Vec2 energy(0);
    const std::vector<Vec2> frames = speakers->Record(0.5f);
    for (const Vec2 frame : frames) energy += frame * frame;
    return glm::sqrt(energy / static_cast<float>(frames.size()));
  }

  static AudioSource& Hum(Vec3 position) {
    AudioSource& source = NewObject("hum", position).Add<AudioSource>();
    source.clip = kHum;
    source.loop = true;
    source.Play();
    return source;
  }

  // The loudness of the next stretch of sound, left and right together.
  float Level(float seconds) {
    float energy = 0;
    const std::vector<Vec2> frames = speakers->Record(seconds);
    for (const Vec2 frame : frames) energy += glm::dot(frame, frame);
    return std::sqrt(energy / static_cast<float>(frames.size()));
  }

  static constexpr float kSilent = 1e-5f;
  Object& head = NewObject("head");
  Speakers* speakers = nullptr;
};

TEST_F(HeardAudio, ASoundComesFromItsSideAndFadesWithDistance) {
  AudioSource& hum = Hum(kRight * 15.f);
  const Vec2 near = Listen();
  EXPECT_GT(near.y, 2 * near.x);

  head.SetRotation(Euler(0, 180, 0));
  hum.object->SetPosition(kRight * 60.f);
  const Vec2 far = Listen();
  EXPECT_GT(far.x, 2 * far.y);
  EXPECT_NEAR(far.x / near.y, 0.25f, 0.05f);

  hum.object->SetPosition(kRight * 140.f);
  EXPECT_LT(glm::length(Listen()), kSilent);

  hum.positioned = false;
  const Vec2 everywhere = Listen();
  EXPECT_GT(everywhere.x, near.y / 2);
  EXPECT_NEAR(everywhere.x / everywhere.y, 1, 0.05f);
}

TEST_F(HeardAudio, TheLoudestAreHeardAndAnOustedLoopComesBack) {
  Hum(kRight * 40.f);
  Step();
  std::vector<AudioSource*> crowd;
  for (int i = 0; i < Speakers::kChannels; ++i) crowd.push_back(&Hum(kRight * -15.f));
  const Vec2 crowded = Listen();
  EXPECT_GT(crowded.x, 2 * crowded.y);

  for (AudioSource* source : crowd) source->Stop();
  const Vec2 alone = Listen();
  EXPECT_GT(alone.y, std::max(2 * alone.x, 100 * kSilent));
}

// A volley of blasts right beside the listener, one on every channel, as in a crowded fight.
TEST_F(HeardAudio, ManySoundsAtOnceAreHeldBelowFullScale) {
  for (int i = 0; i < Speakers::kChannels; ++i) Audio::PlayAt(kBang, kRight * (i % 2 ? 1.f : -1.f));
  Step();
  float peak = 0;
  for (const Vec2 frame : speakers->Record(0.5f)) peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
  constexpr float kFullScale = 1.0001f;  // and what rounding leaves above it
  EXPECT_LT(peak, kFullScale);
  EXPECT_GT(peak, 0.5f);
}

TEST_F(HeardAudio, PausingTheAppSilencesIt) {
  Hum(kZero);
  const float before = Listen().x;
  runtime.SetPaused(true);
  EXPECT_LT(Listen().x, kSilent);
  runtime.SetPaused(false);
  EXPECT_GT(Listen().x, std::max(before / 2, 100 * kSilent));
}

// The speakers' copy of a clip's samples, the long music's above all, lasts only as long as the clip: once its sound
// has stopped and its scene lets go of it, both are freed. A clip prepared for later is kept until it plays.
TEST_F(HeardAudio, AClipHeardIsFreedWithItsSceneButOnePreparedWaitsForItsStart) {
  AudioSource& hum = Hum(kZero);
  const float loud = Listen().x;
  ASSERT_GT(loud, 100 * kSilent);
  hum.Stop();
  Current<Mixer>().Prepare(kBang);
  const std::weak_ptr<const SoundClip> heard = kHum.Clip();
  const std::weak_ptr<const SoundClip> prepared = kBang.Clip();
  Current<Assets>().Library().ReleaseUnused();
  EXPECT_TRUE(heard.expired());
  EXPECT_FALSE(prepared.expired());

  Hum(kZero);
  EXPECT_NEAR(Listen().x, loud, loud / 10) << "the sound comes back from its file";
}

// Music is too long to hold decompressed, and so only its next few seconds are: it plays on well past them as the
// frames go by, round its loop, and on after a frame so long that it has played all it had.
TEST_F(HeardAudio, StreamedMusicPlaysOnRoundItsLoopAndAfterALongFrame) {
  const Sound music{"sounds/music_match"};
  ASSERT_GT(music.Length(), Speakers::kLongestWhole);
  AudioSource& source = NewObject("music").Add<AudioSource>();
  source.clip = music;
  source.loop = source.positioned = false;
  source.Play();
  Step();
  for (int second = 0; second < 6; ++second) {
    EXPECT_GT(Level(1), 100 * kSilent) << "at second " << second;
    Step();
  }
  source.Stop();
  Step();

  const float nearTheEnd = music.Length() - 0.5f;
  speakers->Start(0, music.Clip(), nearTheEnd, true, {});
  speakers->Start(1, music.Clip(), nearTheEnd, false, {});
  Level(0.6f);
  const float looped = Level(1);
  speakers->Silence(0);
  Step();
  Level(0.25f);  // as the silence fades in
  EXPECT_GT(looped, 100 * kSilent);
  EXPECT_LT(Level(1), kSilent) << "the end without its loop";

  speakers->Start(0, music.Clip(), 0, true, {});
  Level(4);
  Step();
  EXPECT_GT(Level(1), 100 * kSilent);
}

}  // namespace
}  // namespace windup::test
