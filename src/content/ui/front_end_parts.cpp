/*
 * Composes a few shared front-end pieces from the kit's building functions and from sprites loaded
 * by name. The functions that make something visible return its handle, so the calling scene can
 * still place, wire or show it.
 */
#include "content/ui/front_end_parts.h"

#include "core/teams.h"
#include "frontend/layout_manager_all.h"

namespace windup {

using namespace ui;

void AddLayoutManager() {
  LayoutManagerAll& layout = NewObject("LayoutManagerAll").Add<LayoutManagerAll>();
  layout.goldkey = Icon("gold_key");
  layout.ironKey = Icon("iron_key");
  layout.warning = Icon("warning");
  layout.crate = Icon("crate");
  layout.redTeam = kTeamColors[0];
  layout.bluTeam = kTeamColors[1];
  // Ranks count from 0, so the first medal is the icon "medal_0" and the last is numbered
  // kMedalCount - 1.
  for (int rank = 0; rank < LayoutManagerAll::kMedalCount; ++rank)
    layout.medalIcons[rank] = Icon(fmt::format("medal_{}", rank));
}

Node AddToyRoom(Node parent) {
  const Node room = AddBackdrop(parent);
  // Only the picture is swapped; the cover scaling, the floating place and the pointer blocking
  // stay as AddBackdrop set them.
  room.Get<Image>().sprite = Sprite("ui/toy_room");
  return room;
}

Dialog AddNoConnectionPanel(Node parent) {
  const Dialog dialog = AddDialog(parent, "NoConnection", "No connection", {600, 430}, kCoral);
  dialog.close.Hidden();
  AddIcon(dialog.body, "Icon", "no_wifi", 130).Play(Flourish::Kind::Wiggle);
  AddLabel(dialog.body, "Message", "The server does not answer. Check your connection and try again.", 26).Wrapped();
  AddButton(dialog.body, "Retry", "Retry", "refresh", kGreen).Shortcut(Key::Enter);
  return dialog;
}

Node AddBusyCover(Node parent, std::string name, Sprite veil) {
  const Node cover = AddImage(parent, std::move(name), std::move(veil)).Floating().Blocking().Hidden();
  AddIcon(cover, "Key", "gold_key", 110).Play(Flourish::Kind::Spin);
  return cover.Play(Flourish::Kind::FadeIn);
}

}  // namespace windup
