/*
 * Builds what the advert system puts on screen: a poster with a countdown, in a plain and a
 * rewarded form, and the privacy notice. `AdvertLooks` hands over builders, not finished screens,
 * so a poster is drawn anew for each card. The `AdCard` on the root receives references to the
 * countdown's parts and the close button while they are built.
 */
#include "content/ads/advert_looks.h"

#include "content/ui/kit.h"
#include "platform/ads/ad_card.h"
#include "platform/world/engine.h"

namespace windup {
namespace {

using namespace ui;

constexpr int kAdvertOrder = 1000;

struct Poster {
  const char* picture;
  const char* headline;
  const char* words;
  Hue hue;
};

// The draw in `BuildCard` takes its bound from this table's size, so a new poster needs only a new
// row.
constexpr Poster kPosters[] = {
    {"heroes/heavy_portrait_red", "Peas, please!", "Turn the crank and the bear does the rest. Nine toys wait for you.",
     kOrange},
    {"props/crate_picture", "What's inside?", "Hats, weapons, dances and rare medals. Open a crate and find out.",
     kPlum},
    {"heroes/engineer_portrait_blue", "Busy beaver", "Build a sentry, put your feet up and let the springs work.",
     kTeal},
    {"heroes/pyro_portrait_red", "Hot stuff!", "One tin dragon, one pair of bellows. Mind the curtains.", kCoral},
    {"ui/wheel", "Give it a spin", "The wheel is full of keys, and it never gets dizzy.", kGreen},
};

void AddPoster(Node screen, const Poster& poster) {
  // The picture's plate starts 28 from the card's left edge and is 390 wide, so it ends at 418.
  // The column of words begins at 440, and a wider plate would run into it.
  const Node card = AddCard(screen, "Poster").Size(980, 450).At(Anchor::kCentre, {0, 10}).Pop();
  const Node stage = AddImage(card, "Stage", ButtonPlate(poster.hue, 26)).Size(390).At(Anchor::kLeft, {28, 4});
  AddRays(stage, 380, {1, 1, 1, 0.7f});
  AddImage(stage, "Picture", Sprite(poster.picture)).Size(330).Play(Flourish::Kind::Bob);

  const Node words = AddColumn(card, "Words", 20).Fill({440, 30, 36, 40});
  AddLogo(words, 300);
  AddTitle(words, "Headline", poster.headline, 60, poster.hue.rim).Size(0, 76).Tint(poster.hue.light);
  AddLabel(words, "Text", poster.words, 28).Wrapped();
}

void AddCountdown(Node screen, AdCard& card, bool rewarded) {
  const Node counting = AddRow(screen, "Counting").AlongBottom(76, kMargin);
  const Node dial = AddImage(counting, "Dial", Plate::Flat(kNight, Plate::kRound)).Size(76);
  card.timeLeft = AddImage(dial, "Time", Plate::Ring(kGoldInk, Plate::kRound, 8)).Fill(5);
  // The ring is drawn in part, as a clockwise sweep, so that it can show a share of the time.
  card.timeLeft->fill = Image::Fill::Clockwise;
  card.secondsText = AddTitle(dial, "Seconds", "", 32);
  AddTitle(counting, "Hint", rewarded ? "Watch to the end for your reward" : "Back in a moment", 30);
  card.whileCounting = counting;
  // A plain advert has no thanks to show, so its `whenWatched` stays unset.
  if (!rewarded) return;

  const Node watched = AddRow(screen, "Watched").AlongBottom(76, kMargin).Pop();
  AddIcon(watched, "Icon", "gift", 68);
  AddTitle(watched, "Hint", "Thanks for watching!", 34).Tint(kGoldInk);
  card.whenWatched = watched;
}

void BuildCard(Object& root, bool rewarded) {
  root.Add<Canvas>(kAdvertOrder);
  // Added before the visible parts, because `AddCountdown` and the close button fill in its
  // references.
  AdCard& card = root.Add<AdCard>();
  AddBackdrop(root);
  AddPoster(root, kPosters[Random::Int(0, std::size(kPosters) - 1)]);
  AddBadge(root, "Mark", "Advert", kSlate).At(Anchor::kTopLeft, {kMargin, -kMargin});
  AddCountdown(root, card, rewarded);
  card.closeButton = AddCloseButton(root).At(Anchor::kTopRight, Vec2(-kMargin)).Pop();
}

void BuildPrivacyDialog(Object& root) {
  root.Add<Canvas>(kAdvertOrder);
  const Dialog dialog = AddDialog(root, "Notice", "Your privacy", {660, 420}, kPlum);
  // Without the corner button, "Got it" is the one button in view, with Enter as its shortcut.
  dialog.close.Hidden();
  AddIcon(dialog.body, "Icon", "shield", 100);
  AddLabel(dialog.body, "Text",
           "Windup shows its own adverts now and then. They are chosen on this device and collect nothing about you.",
           26)
      .Wrapped();
  AddButton(dialog.body, "Accept", "Got it", "check", kGreen).Shortcut(Key::Enter);
  // Shown last, once its contents are in place.
  dialog.root->SetActive(true);
}

}  // namespace

Adverts::Looks AdvertLooks() {
  return {.interstitial = {"Advert", [](Object& root) { BuildCard(root, false); }},
          .rewarded = {"Advert", [](Object& root) { BuildCard(root, true); }},
          .privacyDialog = {"Privacy", BuildPrivacyDialog}};
}

}  // namespace windup
