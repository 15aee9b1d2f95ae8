/*
 * Draws the start-up screen, with the logo, nine heroes on a shelf and a progress bar, and returns
 * the loader that drives it. The caller connects to the loader's signal; the header and the bar
 * are handed to it here.
 */
#include "content/startup/loading_screen.h"

#include <fmt/format.h>

#include "content/ui/kit.h"

namespace windup {
namespace {

using namespace ui;

constexpr float kShelfHeight = 150;
// Less than the portrait's size, so neighbours overlap by 116 units and the drawing order matters.
constexpr float kHeroPitch = 134;
constexpr float kHeroSize = 250;

// Left to right.
constexpr const char* kLineUp[] = {"medic",   "engineer", "dovadar", "scout", "heavy",
                                   "soldier", "pyro",     "spy",     "sniper"};

constexpr Plate kShelf{.radius = 0, .top = Rgb(0xe0ab69), .bottom = Rgb(0xb97f48), .rim = Rgb(0x6b472e), .rimWidth = 4};

void AddLineUp(Node screen) {
  // The line-up needs an odd count: nine names give a middle of 4, and places from -4 to 4.
  const int middle = std::size(kLineUp) / 2;
  // From the outside in, so that the middle ones stand in front.
  for (int distance = middle; distance >= 0; --distance) {
    for (const int place : {-distance, distance}) {
      const char* hero = kLineUp[middle + place];
      // Places up to 0 are red, the others blue: five red heroes on the left and four blue ones on
      // the right.
      AddImage(screen, hero, Sprite(fmt::format("heroes/{}_portrait_{}", hero, place <= 0 ? "red" : "blue")))
          .Size(kHeroSize)
          .At(Anchor::kBottom, {place * kHeroPitch, kShelfHeight - 24});
      // At distance 0 both places are the same, so the middle hero would be drawn twice.
      if (distance == 0) break;
    }
  }
}

}  // namespace

LoadingSceneTransition& AddLoadingScreen(Node canvas, GameAssetManager& assets) {
  const Node screen = AddBox(canvas, "Loading");
  AddBackdrop(screen);
  AddLogo(screen, 760).CentredAt({0.5f, 0.73f}).Play(Flourish::Kind::Bob);
  const Node shelf = AddImage(screen, "Shelf", kShelf).AlongBottom(kShelfHeight + 8, -8);
  // After the shelf, so that the heroes stand in front of it, with their feet 24 units below its
  // top edge.
  AddLineUp(screen);

  const Node status = AddColumn(shelf, "Status", 10).Size(720, 110).At(Anchor::kCentre, {0, -4});
  LoadingSceneTransition& loader = screen->Add<LoadingSceneTransition>();
  loader.gameAssetManager = assets;
  loader.headerText = AddTitle(status, "Header", "", 30).Size(0, 40);

  const Node bar = AddProgressBar(status, "Progress");
  loader.progressBar = bar->Add<ProgressBar>();
  loader.progressBar->slider = bar;
  loader.progressBar->percentLabel = bar;
  return loader;
}

}  // namespace windup
