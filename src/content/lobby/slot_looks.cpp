/*
 * Makes the framed picture that stands for a match slot on the home, chooser, matching and room
 * pages. AddSlotPreview works out the look of each slot in advance, from the slot's map and its
 * mode's row in kModeLooks, so changing the slot later needs only its number.
 */
#include "content/lobby/slot_looks.h"

#include <algorithm>

#include "content/match/match_slots.h"
#include "content/ui/kit.h"

namespace windup {
namespace {

using namespace ui;

constexpr float kPostcardAspect = 1.6f;
constexpr float kPostcardRadius = 0.047f;  // of its width
constexpr float kFrame = 3;

// The map's bundle "map_NAME" has its postcard in the bundle "postcard_NAME", which the menus fetch alone.
Sprite PostcardOf(std::string_view mapBundle) {
  constexpr std::string_view kMapPrefix = "map_";
  // "map_block_town" gives "postcard_block_town/postcard". The prefix is cut by length without
  // being compared, so the bundle's name must begin with it.
  return Sprite(fmt::format("postcard_{}/postcard", mapBundle.substr(kMapPrefix.size())));
}

SlotPreview::Look LookOf(const MatchSlot& slot) {
  // The result is used without a test, so each slot's mode needs a row in kModeLooks.
  const ModeLook& mode = *std::ranges::find(kModeLooks, slot.mode, &ModeLook::mode);
  return {PostcardOf(slot.map), Icon(mode.icon), mode.goal};
}

}  // namespace

Node AddSlotPreview(Node parent, float width, int slot) {
  const Node frame = AddImage(parent, "Preview", Plate::Flat(kCard.rim, width * kPostcardRadius + kFrame));
  // The aspect holds for the picture inside the frame: a width of 176 leaves 170, 170 / 1.6 rounds
  // to 106, and the frame makes it 112.
  frame.Size(width, std::round((width - 2 * kFrame) / kPostcardAspect) + 2 * kFrame);
  SlotPreview& preview = frame->Add<SlotPreview>();
  for (int each = 0; each < kMapSlotCount; ++each) preview.looks[each] = LookOf(kMatchSlots[each]);
  preview.picture = AddImage(frame, "Picture").Fill(kFrame);

  const float side = std::round(28 + width * 0.13f);
  const Node disc =
      AddImage(frame, "Mode", ButtonPlate(kCream, Plate::kRound)).Size(side).At(Anchor::kTopLeft, {-6, 6});
  preview.icon = AddIcon(disc, "Icon", "", std::round(side * 0.68f)).At(Anchor::kCentre, {0, 2});
  // Needs the picture and the icon in place. The goal label is still unset here; callers that want
  // one attach it and call Show again.
  preview.Show(slot);
  return frame;
}

}  // namespace windup
