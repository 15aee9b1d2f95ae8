/*
 * Runs the loading scene over small bundles in a streaming folder and checks where it stops, what
 * it shows and whether it hands over. The fixture wires a loader to a registry and to bare
 * interface parts; a test fills the registry's name lists, may delay or spoil a delivery, and only
 * then lets time run. ExpectEnd compares state, header, percentage and hand-over together. The
 * same flow is tried with plain bundles and with asset packs.
 */
#include "core/startup/loading_scene_transition.h"

#include "platform/assets/asset_delivery.h"
#include "platform/world/scenes.h"
#include "support/streaming_test.h"

namespace windup::test {
namespace {

using enum LoadingSceneState;

class LoaderTest : public StreamingTest {
 protected:
  LoaderTest() {
    loader.gameAssetManager = &registry;
    loader.headerText = &NewObject("header").Add<Text>();
    loader.progressBar = &NewObject("bar").Add<ProgressBar>();
    loader.progressBar->slider = &NewObject("slider").Add<Slider>();
    loader.progressBar->percentLabel = &NewObject("label").Add<Text>();
    loader.onLoadNextScene.Connect(&registry, [this] { ++handOvers; });
    // A one-pixel picture is enough, as the tests compare it with the asset loaded by path.
    AddBundle("sprite", {{"cap.png", Picture(1, 1, {1, 2, 3, 4}).Encode()}});
    AddBundle("notes", {{"note.txt", "A note that is long enough to damage."}});
  }

  // Runs one more second before it looks, so successive calls follow one loader further along
  // rather than starting again.
  void ExpectEnd(LoadingSceneState state, const std::string& header, const std::string& label) {
    Run(1);
    EXPECT_EQ(loader.State(), state);
    EXPECT_EQ(loader.headerText->text, header);
    EXPECT_EQ(loader.progressBar->percentLabel->text, label);
    // The comparison of a count with a bool demands exactly one hand-over on completion and none
    // in another state.
    EXPECT_EQ(handOvers, state == LOADING_COMPLETE);
  }

  GameAssetManager& registry = NewObject("registry").Add<GameAssetManager>();
  LoadingSceneTransition& loader = NewObject("loader").Add<LoadingSceneTransition>();
  int handOvers = 0;
};

TEST_F(LoaderTest, RegistersBundlesThatOutliveTheScene) {
  registry.installtimeAssetPackNameList = {"notes"};
  registry.ondemandAssetPackNameList = {"sprite"};
  ExpectEnd(LOADING_COMPLETE, "Loading complete", "100.0%");
  // One bundle of two is registered at this point, hence 1 2 0.5.
  EXPECT_TRUE(runtime.log.Mentions("AssetBundleLoad Progress: 1 2 0.5"));
  // Entering the final state a second time must not hand over again.
  loader.SetLoadingSceneState(LOADING_COMPLETE);
  EXPECT_EQ(handOvers, 1);

  Current<Scenes>().Register({"home", 1, [] {}});
  Current<Scenes>().Load(1);
  Step();
  GameAssetManager& kept = *GameAssetManager::instan;
  // A second bundle under a name already taken must not displace the first: "cap" is still found,
  // though "notes" has no such picture.
  kept.AddAssetBundle("sprite", kept.GetAssetBundleForName("notes"));
  EXPECT_EQ(kept.GetSprite("cap").GetPicture(), LoadAsset<Picture>("sprite/cap"));
  EXPECT_FALSE(kept.GetSprite("wig"));
  EXPECT_FALSE(kept.GetItem("cap"));
}

TEST_F(LoaderTest, SpreadsItsWorkOverFrames) {
  std::map<std::string, std::string_view> files;
  // A hundred assets are more than three frames may finish, so the slider is caught strictly
  // between 0 and 1.
  for (int i = 0; i < 100; ++i) files[std::to_string(i)] = "x";
  AddBundle("many", files);
  registry.installtimeAssetPackNameList = {"many"};
  Run(3 * kFrame);
  EXPECT_EQ(loader.headerText->text, "Loading assets");
  EXPECT_THAT(loader.progressBar->slider->Value(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
  ExpectEnd(LOADING_COMPLETE, "Loading complete", "100.0%");
}

TEST_F(LoaderTest, WaitsForABundleOnItsWay) {
  registry.installtimeAssetPackNameList = {"notes", "sprite"};
  arrivals["sprite"] = {.onItsWay = true, .progress = 0.3f};
  // One bundle of two gives 50.0%; the 0.3 already fetched of the other is not counted in.
  ExpectEnd(LOADING_ASSETBUNDLES, "Loading packages", "50.0%");
  arrivals.erase("sprite");
  ExpectEnd(LOADING_COMPLETE, "Loading complete", "100.0%");
}

// With no work to count the label stays at 0.0%, yet the loader must still complete.
TEST_F(LoaderTest, GoesOnWithNothingListed) { ExpectEnd(LOADING_COMPLETE, "Loading complete", "0.0%"); }

TEST_F(LoaderTest, SkipsDiscreteAssetsThatAreMissing) {
  WriteFile(streaming / "tune", "la");
  registry.discreteAssetNameList = {"gone", "tune", "lost"};
  // One name of three exists, so the label ends at 33.3% although loading is complete.
  ExpectEnd(LOADING_COMPLETE, "Loading complete", "33.3%");
}

TEST_F(LoaderTest, WaitsOnlyForFastFollowPacks) {
  WriteFile(streaming / "loose/tune", "la");
  registry.usingAssetPacks = true;
  registry.fastfollowAssetPackNameList = {"sprite"};
  registry.ondemandAssetPackNameList = {"notes"};
  registry.discreteAssetPackName = "loose";
  registry.discreteAssetNameList = {"tune", "gone"};
  // Both packs need 1.5 seconds: the first look comes at one second, the second at two.
  Current<AssetDelivery>().DelayPack("sprite", 1.5f);
  Current<AssetDelivery>().DelayPack("notes", 1.5f);

  ExpectEnd(LOADING_ASSETBUNDLES, "Loading packages", "0.0%");
  ExpectEnd(LOADING_COMPLETE, "Loading complete", "100.0%");
  EXPECT_TRUE(registry.CheckAssetReady("sprite"));
  // Its delay has passed as well, so it is not ready because the loader did not ask for an
  // on-demand pack.
  EXPECT_FALSE(registry.CheckAssetReady("notes"));
  EXPECT_TRUE(runtime.log.Mentions("All discrete asset packs loaded"));
}

TEST_F(LoaderTest, FailsOnADiscretePackThatIsNone) {
  registry.usingAssetPacks = true;
  // The name belongs to a bundle file, not to a folder of loose files such as "loose" above.
  registry.discreteAssetPackName = "notes";
  ExpectEnd(LOADING_ERROR, "Error loading assets", "0.0%");
  EXPECT_TRUE(runtime.log.Mentions("Couldn't load pack notes : "));
  expectedErrors = 1;
}

// The first three spoil the bundle as a whole; Corrupt leaves it loadable and damages one asset
// inside.
enum class Fault { Missing, Unfetched, Truncated, Corrupt };

class LoaderFaultTest : public LoaderTest, public testing::WithParamInterface<std::tuple<bool, Fault>> {};

TEST_P(LoaderFaultTest, EndsInAnErrorWithItsCause) {
  const auto [usingPacks, fault] = GetParam();
  registry.usingAssetPacks = usingPacks;
  registry.fastfollowAssetPackNameList = {"notes", "sprite"};
  if (fault == Fault::Missing) std::filesystem::remove(streaming / "notes");
  if (fault == Fault::Unfetched) arrivals["notes"] = {.error = "could not be fetched: status 404"};
  if (fault == Fault::Truncated) std::filesystem::resize_file(streaming / "notes", 60);
  if (fault == Fault::Corrupt) DamageBundle("notes", "note.txt");

  ExpectEnd(LOADING_ERROR, "Error loading assets", "0.0%");
  EXPECT_TRUE(
      runtime.log.Mentions(fault == Fault::Corrupt ? "notes/note.txt: damaged" : "Couldn't load bundle notes : "));
  // A bundle that fails to load stops the loader before "sprite" is registered. A damaged asset
  // shows up only once both bundles are in, so there "sprite" is ready.
  EXPECT_EQ(registry.CheckAssetReady("sprite"), fault == Fault::Corrupt);
  expectedErrors = 1;
}

// Two delivery modes times four faults make eight runs, with the same outcome demanded of both
// modes.
INSTANTIATE_TEST_SUITE_P(, LoaderFaultTest,
                         testing::Combine(testing::Bool(), testing::Values(Fault::Missing, Fault::Unfetched,
                                                                           Fault::Truncated, Fault::Corrupt)));

}  // namespace
}  // namespace windup::test
