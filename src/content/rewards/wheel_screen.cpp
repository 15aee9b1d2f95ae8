/*
 * Builds the lucky wheel's dialog and connects it to the FortuneWheelManager. The sectors are
 * painted from kWheelPrizes onto the disc, which the manager holds as Circle. They turn with it,
 * while the pointer stays still on the stage. The main screen's "Wheel" button opens the dialog
 * through SetState.
 */
#include "content/heroes/asset_names.h"
#include "content/rewards/reward_screens.h"
#include "frontend/rewards/fortune_wheel_manager.h"

namespace windup {
namespace {

using namespace ui;

constexpr float kDisc = 440;
constexpr float kPrizeIcon = 60;
constexpr float kNoPrizeIcon = 76;  // a key struck out, which stands for the icon and the amount of the others
constexpr float kFromRim = 24;      // of the prize's icon

std::string_view IconOfCurrency(std::string_view currency) {
  // Whatever isn't gold keys gets the iron key, so a third currency would show the wrong icon
  // until it is added here.
  return currency == protocol::kGoldKeys ? "gold_key" : "iron_key";
}

// Each sector is painted at the turn that brings it under the pointer when the disc rests at its stop angle.
void PaintSectors(Node disc) {
  // A prize with a stop angle of 90 is painted at -90. When the disc rests at 90 the two cancel
  // out, and the sector stands upright under the pointer. The painting thus follows the table if
  // the angles change.
  for (const WheelPrize& prize : kWheelPrizes) {
    const Node sector = AddBox(disc, fmt::format("Sector{}", -prize.stopAngle)).Turn(-prize.stopAngle);
    if (prize.IsBlank()) {
      AddIcon(sector, "NoPrize", "no_prize", kNoPrizeIcon).At(Anchor::kTop, {0, -kFromRim + 4});
      continue;
    }
    AddIcon(sector, "Icon", IconOfCurrency(prize.currency), kPrizeIcon).At(Anchor::kTop, {0, -kFromRim});
    // Starts 84 units from the rim, just where the icon of 60 ends.
    AddTitle(sector, "Amount", std::to_string(prize.amount), 30).At(Anchor::kTop, {0, -kFromRim - kPrizeIcon});
  }
}

Node AddWheel(Node parent, FortuneWheelManager& wheel) {
  const Node stage = AddBox(parent, "WheelStage").Size(kDisc + 20, kDisc + 30);
  AddRays(stage, kDisc + 120).Play(Flourish::Kind::Spin);
  // The centre lies 220 above the stage's bottom, so the disc of 440 rests on it and leaves 30
  // free above for the pointer.
  const Node disc =
      AddImage(stage, "Disc", Sprite("ui/wheel_disc")).Size(kDisc).CentredAt(Anchor::kBottom, {0, kDisc / 2});
  PaintSectors(disc);
  wheel.Circle = disc;
  // Its tip reaches 34 units over the disc's rim, and it is added after the disc so as to lie on
  // top.
  AddImage(stage, "Pointer", Sprite("ui/wheel_pointer")).Size(56, 70).At(Anchor::kTop, {0, 6});
  return stage;
}

}  // namespace

void AddWheelScreen(const HomeScene& scene, Object& owner) {
  FortuneWheelManager& wheel = owner.Add<FortuneWheelManager>();
  wheel.tickSound = SoundNamed("wheel_tick");
  wheel.winSound = SoundNamed("wheel_win");
  wheel.SpinAvt = Icon("wheel");

  const Dialog dialog = AddDialog(scene.dialogs, "WheelPanel", "Lucky wheel", {920, 560}, kPlum);
  wheel.panel = dialog.root;
  dialog.close.OnClick(wheel, &FortuneWheelManager::Close);
  dialog.body.Row(20);
  AddWheel(dialog.body, wheel);

  const Node side = AddColumn(dialog.body, "Side", 22).Size(330, 0);
  AddHeading(side, "Headline", "Spin to win keys!", 32).Wrapped(320, 80);
  AddLabel(side, "Message", "Watch a short video for a spin. The wheel pays the prize that it stops on.", 22)
      .Wrapped(320, 110)
      .Tint(kSoftInk);
  const Node spin = AddButton(side, "SpinButton", "", "wheel", kYellow, {300, 96}).Play(Flourish::Kind::Pulse);
  spin.OnClick(wheel, &FortuneWheelManager::TurnWheel);
  // The button is made without a caption; the manager holds the label and supplies the words.
  wheel.txtRotateState = spin["Caption"];

  const Node open = scene.main["Wheel"];
  open.OnClick(wheel, &FortuneWheelManager::SetState);
  wheel.hidePopup = open;
}

}  // namespace windup
