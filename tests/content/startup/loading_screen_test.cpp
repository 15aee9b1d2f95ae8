/*
 * Opens the loading screen over three asset packs, steps the world until the bar is half full,
 * saves three pictures there, and then steps on until the loader reports that it is complete.
 */
#include "content/startup/loading_screen.h"

#include "content/ui/kit.h"
#include "support/hands.h"
#include "support/shots.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

using LoadingScreen = WorldTest;

TEST_F(LoadingScreen, ShowsTheLoadersProgress) {
  GameAssetManager& assets = NewObject("Assets").Add<GameAssetManager>();
  assets.installtimeAssetPackNameList = {"ui", "fonts", "effects"};
  LoadingSceneTransition& loader = AddLoadingScreen(ui::NewCanvas("Start"), assets);
  const Hands hands(runtime, [this] { Step(); });
  const Image& fill = *hands.Find("Progress/Fill")->Get<Image>();

  // The cap of 1000 frames makes a loader that stalls fail the check below instead of hanging the
  // test.
  for (int frame = 0; frame < 1000 && fill.fillAmount < 0.5f; ++frame) Step();
  ASSERT_GE(fill.fillAmount, 0.5f);
  EXPECT_THAT(hands.Read("Header"), testing::HasSubstr("oading"));
  SaveShot(runtime, "start_up");
  SaveShot(runtime, "start_up_wide", {1680, 720});
  SaveShot(runtime, "start_up_tablet", {1024, 768});

  for (int frame = 0; frame < 1000 && loader.State() != LoadingSceneState::LOADING_COMPLETE; ++frame) Step();
  EXPECT_EQ(hands.Read("Progress"), "100.0%");
}

}  // namespace
}  // namespace windup::test
