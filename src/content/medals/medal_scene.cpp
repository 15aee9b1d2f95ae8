/*
 * Lays out the screen that shows a player's medal progress after a match, and wires it to one
 * `MedalManager`. The helpers build the nodes and store them in the manager's fields, so the
 * manager works on the display through those fields alone. The rank-up panel and the home button
 * start hidden, and the manager holds both.
 */
#include "content/medals/medal_scene.h"

#include "content/heroes/asset_names.h"
#include "content/ui/front_end_parts.h"
#include "frontend/medals/medal_manager.h"

namespace windup {
namespace {

using namespace ui;

// Fills the manager's fields for the current medal, the score bar, the gain of this match and the
// next medal. The big medal sits above the card, at 170 against -120.
void AddProgress(Node canvas, MedalManager& medals) {
  const Node current = AddBox(canvas, "Current").Size(300).At(Anchor::kCentre, {0, 170});
  AddRays(current, 560, Rgb(0xfff3b0, 0.7f));
  medals.currentMedal = AddIcon(current, "Medal", "", 290).Pop();

  const Node card = AddCard(canvas, "Progress").Size(860, 190).At(Anchor::kCentre, {0, -120});
  medals.txtCurrentMedal = AddRibbon(card, "Rank", "", kOrange).CentredAt(Anchor::kTop);
  const Node bar = AddProgressBar(card, "Bar", kYellow).Size(620, 52).At(Anchor::kLeft, {40, -2});
  // One node serves two fields: the manager gets the bar as its progress and the text on the same
  // bar as its score, so resizing or replacing the bar affects both.
  medals.proccess = bar;
  medals.txtScore = bar;
  medals.txtScore->size = 28;

  const Node gain = AddRow(card, "Gain", 8).Size(620, 40).At(Anchor::kBottomLeft, {40, 22});
  AddLabel(gain, "Label", "Score this match").Tint(kSoftInk);
  medals.txtGain = AddHeading(gain, "Amount", "", 30).Tint(kGoodInk);

  medals.nextMedal = AddIcon(card, "NextMedal", "", 124).CentredAt(Anchor::kRight, {-100, 22});
  medals.txtNextMedal = AddLabel(card, "NextRank", "", 22).Size(170, 30).CentredAt(Anchor::kRight, {-100, -54});
}

// The panel that celebrates a new rank. Everything is a child of the one hidden node, so showing
// that node brings up the backdrop, rays, medal and button together.
void AddRankUp(Node canvas, MedalManager& medals) {
  const Node panel = AddBox(canvas, "RankUp").Hidden().Play(Flourish::Kind::FadeIn);
  medals.newMedalPanel = panel;
  AddBackdrop(panel);
  AddRays(panel, 900).At(Anchor::kCentre, {0, 40});
  AddRibbon(panel, "Title", "New rank!", kPlum).At(Anchor::kCentre, {0, 290}).Pop();
  medals.newMedal =
      AddIcon(panel, "Medal", "", 380).At(Anchor::kCentre, {0, 50}).Pop(0.15f).Play(Flourish::Kind::Pulse);
  medals.txtNewMedal = AddTitle(panel, "Rank", "", 64).At(Anchor::kCentre, {0, -176}).Pop(0.3f);
  // It has the same place, size and Enter shortcut as the home button, so the two are meant for
  // different moments: this one closes the panel, the other leaves the screen.
  AddButton(panel, "OK", "Hooray!", "star", kGreen, {290, 88})
      .At(Anchor::kCentre, {0, -284})
      .Shortcut(Key::Enter)
      .OnClick(medals, &MedalManager::TurnOfNewMedalPanel);
}

}  // namespace

void BuildMedalScene() {
  AddLayoutManager();
  Object& root = NewObject("MedalManager");
  MedalManager& medals = root.Add<MedalManager>();
  medals.audioSource = root.Add<AudioSource>();
  // Not positioned, so the sounds don't depend on where the listener is.
  medals.audioSource->positioned = false;
  medals.loadProcessClip = SoundNamed("medal_progress");
  medals.rankUpClip = SoundNamed("medal_up");

  const Node canvas = NewCanvas("Medals");
  AddToyRoom(canvas);
  AddProgress(canvas, medals);
  medals.goHomeBtn = AddButton(canvas, "GoHome", "Home", "home", kGreen, {290, 88})
                         .At(Anchor::kCentre, {0, -284})
                         .Shortcut(Key::Enter)
                         .OnClick(medals, &MedalManager::GoHome)
                         .Pop()
                         .Hidden();
  AddRankUp(canvas, medals);
  medals.loadingPanel = AddBusyCover(canvas, "Loading", Plate::Flat(kTeal.lip, 0));
}

}  // namespace windup
