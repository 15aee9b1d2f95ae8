/*
 * Bakes sounds from text, decodes the bytes and measures the samples, and then checks the game's
 * own baked sounds. Bake and FrequencyAt serve the tests of single features, where a tone is
 * recognised by counting its waves. The last two tests read the sounds bundle through the world's
 * Assets instead, and hold the clips in it to limits on peaks, ends and level.
 */
#include "bake/sound/sound_baker.h"

#include <map>
#include <ranges>

#include "bake/sound/wave.h"
#include "platform/assets/assets.h"
#include "platform/assets/files.h"
#include "platform/audio/sound_clip.h"
#include "support/folders.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

// Uses WorldTest because the last two tests need the Assets of a running world.
struct SoundBaker : WorldTest {
  std::shared_ptr<const SoundClip> Bake(const std::string& source) {
    WriteFile(folder / "test.sound", source);
    bake::Job job(folder.Path(), "test.sound");
    bake::BakeSounds(job);
    return SoundClip::Decode(job.Outputs().at(0).bytes);
  }

  // By counting the upward zero crossings of a tenth of a second.
  static float FrequencyAt(const SoundClip& clip, float second) {
    const std::vector<std::int16_t> samples = clip.Samples();
    const int start = static_cast<int>(second * static_cast<float>(clip.SampleRate()));
    int crossings = 0;
    // A crossing is a negative sample followed by one that is not, once per wave, so 440 Hz gives
    // 44 in the window. Times ten this is the frequency, in steps of 10 Hz, which is why the tests
    // allow 10. Samples are counted as one channel, and at() throws if the clip is too short.
    for (int i = start; i < start + clip.SampleRate() / 10; ++i)
      crossings += samples.at(i) < 0 && samples.at(i + 1) >= 0;
    return static_cast<float>(crossings * 10);
  }

  TempFolder folder;
};

TEST_F(SoundBaker, NotesSoundAtTheirPitchesAndTimes) {
  const auto clip = Bake(R"(
sound tune loudness=-20
  notes "A4 - Bb5 F#6 |" bar=4 step=0.5
    notes "0 -12" step=0.25
      tone 1 length=0.2
)");
  // The inner notes shift the outer ones by 0 and -12 half tones, a quarter of a second apart: 440
  // is followed by 220, and 1480 at 1.5 by 740 at 1.75. That last tone of .2 seconds ends at 1.95,
  // which sets the length.
  const std::pair<float, float> expected[] = {{0.05f, 440}, {0.3f, 220}, {1.05f, 932}, {1.55f, 1480}, {1.8f, 740}};
  for (const auto& [second, hertz] : expected) EXPECT_NEAR(FrequencyAt(*clip, second), hertz, 10) << second;
  EXPECT_NEAR(clip->Length(), 1.97f, 0.03f);
}

TEST_F(SoundBaker, ALoopHasItsExactLengthAndWhatRunsOverItsEndComesRoundAgain) {
  // The tone runs from .8 to 1.3, so its last .3 seconds must sound at the start of the loop,
  // where the test listens.
  const auto clip = Bake("sound hum loop=1 loudness=-20\n  tone 500 at=0.8 length=0.5");
  EXPECT_EQ(clip->Length(), 1);
  EXPECT_NEAR(FrequencyAt(*clip, 0.1f), 500, 10);
}

TEST_F(SoundBaker, RefusesWhatIsSilentClipsOrIsMiswritten) {
  // A sound without tones and one with nothing but a tone of 30000 Hz both count as silent. A tone
  // needs a length or a decay, since otherwise it would never end.
  const std::pair<const char*, const char*> cases[] = {
      {"sound a loudness=-20", "test.sound:1: is silent"},
      {"sound a loudness=-20\n  tone 30000 length=1", "is silent"},
      {"sound a loudness=-2\n  tone 440 length=1", "clips"},
      {"sound a loudness=-20\n  tone 440", "test.sound:2: needs a decay"},
      {"sound a loudness=-20\n  tone 440 length=1 vibarto=1", "vibarto"},
      {"sound a loudness=-20\n  notes \"C4 H4\"\n    tone 1", "H4 is not a note"},
      {"sound a loudness=-20\n  notes \"C4 . E4 |\" bar=4\n    tone 1", "a bar has 3 steps"},
  };
  for (const auto& [source, message] : cases) {
    const auto bakeIt = [this, text = source] { Bake(text); };
    EXPECT_THAT(bakeIt, testing::ThrowsMessage<bake::BakeError>(testing::HasSubstr(message)));
  }
}

// The step from a clip's last sample to its first, or to and from silence, is much like the steps that follow it.
TEST_F(SoundBaker, NoSoundOfTheGameClipsOrClicksAtItsEnds) {
  constexpr int kUnnoticed = 330;  // 40 dB below full scale
  const auto bundle = Current<Assets>().Library().Open("sounds");
  // Keeps the loop below from passing on an empty or wrong bundle.
  ASSERT_THAT(bundle->FileNames(), testing::Contains("music_home.ogg"));
  for (const std::string& name : bundle->FileNames()) {
    const auto clip = SoundClip::Decode(bundle->Read(name));
    const std::vector<std::int16_t> samples = clip->Samples();
    const auto [low, high] = std::ranges::minmax(samples);
    EXPECT_LT(std::max<int>(-low, high), 32'000) << name;

    // Channels are interleaved, so the next sample of the same channel lies one stride further on.
    const int stride = clip->Channels();
    int usual = kUnnoticed;
    // The largest step among the first 16, plus a quarter, but at least 330: a step of 400 allows
    // 500. A clip that starts loud and fast may thus also begin or wrap round with a larger step.
    for (int i = 0; i < 16 * stride; ++i) usual = std::max(usual, std::abs(samples[i + stride] - samples[i]) * 5 / 4);
    const bool loops = name.starts_with("music_") || name.ends_with("_loop.ogg");
    const int last = samples[samples.size() - stride];
    // A loop is judged by the step from its end to its start, any other clip by its step out of
    // silence, and by a quiet end below.
    EXPECT_LE(loops ? std::abs(samples[0] - last) : std::abs(samples[0]), usual) << name;
    EXPECT_TRUE(loops || std::abs(last) < kUnnoticed) << name;
  }
}

// Going from the home screen to a match, or from its music to a taunt's, keeps the level of the music.
TEST_F(SoundBaker, TheGamesMusicIsEvenInLevel) {
  constexpr float kSpread = 3;  // decibels
  const auto bundle = Current<Assets>().Library().Open("sounds");
  std::map<std::string, float> levels;
  for (const std::string& name : bundle->FileNames()) {
    if (!name.starts_with("music_")) continue;
    double energy = 0;
    const std::vector<std::int16_t> samples = SoundClip::Decode(bundle->Read(name))->Samples();
    // Summed as doubles, since the squares of a long clip soon exceed what an integer holds.
    for (const std::int16_t sample : samples) energy += static_cast<double>(sample) * sample;
    levels[name] =
        bake::ToDecibels(static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())) / 32'768));
  }
  // Besides guarding against missing music, this must stop the test before minmax, which may not
  // be given an empty range.
  ASSERT_THAT(levels, testing::SizeIs(testing::Ge(3)));
  const auto [quietest, loudest] = std::ranges::minmax(levels | std::views::values);
  EXPECT_LT(loudest - quietest, kSpread) << testing::PrintToString(levels);
}

}  // namespace
}  // namespace windup::test
