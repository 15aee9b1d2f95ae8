/*
 * Builds the page shown while a match is being found: two line-ups of toys around a card of the
 * battle, with a status line below. AddMatchingScreen hands the changing parts to HomeManager,
 * which also receives the clicks for cancelling and retrying. The line-ups are decoration and are
 * stored nowhere.
 */
#include "content/heroes/asset_names.h"
#include "content/home/hero_classes.h"
#include "content/lobby/lobby_screens.h"
#include "content/lobby/slot_looks.h"
#include "content/ui/front_end_parts.h"

namespace windup {
namespace {

using namespace ui;

constexpr float kAvatarSize = 124;
// ui::kRedTeam is a colour and windup::kRedTeam is a team's index. With `using namespace ui` the
// bare name would be ambiguous, so both are qualified throughout.
constexpr PerTeam<Hue> kTeamHues = {ui::kRedTeam, ui::kBlueTeam};

// A team of five toys that wait to be let in, on the left (-1) or on the right (1).
void AddLineUp(Node screen, int team, float side) {
  // Places for the right side; the side factor mirrors them, so {385, 215} becomes {-385, 215} on
  // the left.
  constexpr Vec2 kPlaces[kTeamSize] = {{385, 215}, {535, 135}, {385, 55}, {535, -25}, {385, -105}};
  for (int place = 0; place < kTeamSize; ++place) {
    // Team 0 takes classes 0, 2, 4, 6, 8 and team 1 takes 1, 3, 5, 7, 9, wrapped at kHeroCount, so
    // the line-ups interleave.
    const HeroId hero = kClassOrder[(place * 2 + team) % kHeroCount];
    const Node disc = AddImage(screen, "Toy", ButtonPlate(kTeamHues[team], 26));
    disc.Size(kAvatarSize).At(Anchor::kCentre, kPlaces[place] * Vec2(side, 1));
    // The teams take turns: 0.3 for the first toy of team 0, 0.85 for the first of team 1, 1.4 for
    // the second of team 0, up to 5.25 for the last.
    disc.Pop(0.3f + 0.55f * (place * 2 + team)).Play(Flourish::Kind::Bob, 0.31f * place);
    AddImage(disc, "Avatar", TeamPictures(hero, "avatar")[team]).Size(kAvatarSize - 14).At(Anchor::kCentre, {0, 3});
  }
}

void AddBattleCard(Node screen, HomeManager& home) {
  const Node card = AddCard(screen, "Card").Size(520, 500).At(Anchor::kCentre, {0, 80}).Pop();
  card.Column(4, Anchor::kTop).Pad({20, 20, 20, 26});
  home.matchingMap = AddSlotPreview(card, 480);
  home.txtGameMode = AddHeading(card, "Mode", HomeManager::gameModesName[0], 33).Size(0, 86);
  home.matchingMap->goal = AddLabel(card, "Goal", "", 22).Wrapped(470, 56).Tint(kSoftInk);
  // Comes after the goal label is attached, since the call inside AddSlotPreview ran without one.
  home.matchingMap->Show(0);
}

}  // namespace

void AddMatchingScreen(const HomeScene& scene) {
  HomeManager& home = scene.home;
  const Node screen = AddBox(scene.notices, "Matching").Hidden().Play(Flourish::Kind::FadeIn);
  home.matchingPanel = screen;
  AddBackdrop(screen);
  AddRays(screen, 1000, Rgb(0xffffff, 0.35f)).At(Anchor::kCentre, {0, 80});
  AddLineUp(screen, windup::kRedTeam, -1);
  AddLineUp(screen, windup::kBlueTeam, 1);
  AddBattleCard(screen, home);

  const Node status = AddRow(screen, "Status").Size(620, 64).At(Anchor::kCentre, {0, -218});
  AddIcon(status, "Key", "gold_key", 60).Play(Flourish::Kind::Spin);
  home.txtMatching = AddTitle(status, "Words", "Winding up the toys...", 38);
  home.txtTimeMatching = AddTitle(status, "Count", "", 44).Size(60, 60).Tint(kGoldInk);
  // Lies almost where the Cancel button does, at -298 against -302, so the two are not meant to be
  // visible together.
  home.loadingBar = AddProgressBar(screen, "Loading").Size(520, 40).At(Anchor::kCentre, {0, -298}).Hidden();
  home.btnCancelBattle = AddButton(screen, "Cancel", "Cancel", "close", kCoral, {230, 72})
                             .At(Anchor::kCentre, {0, -302})
                             .Shortcut(Key::Escape)
                             .OnClick(home, &HomeManager::_CancelBattle);

  const Dialog offline = AddNoConnectionPanel(screen);
  home.noInternetPanel = offline.root;
  offline.root["Retry"].OnClick(home, &HomeManager::Retry);
  // Closing the offline panel gives up the search just as Cancel does. The close button is
  // switched on explicitly so that this way out is there.
  offline.close.OnClick(home, &HomeManager::_CancelBattle)->SetActive(true);
}

}  // namespace windup
