/*
 * Publishes one shared component on creation and turns a medal index into a name or a picture.
 * Both come from arrays of equal length, so a rank has the same place in each.
 */
#pragma once

#include <array>

#include "platform/ui/sprite.h"
#include "platform/world/engine.h"

namespace windup {

// The pictures and colours that the front end's screens share.
class LayoutManagerAll : public Component {
 public:
  static inline Instance<LayoutManagerAll> instan;

  // One starting rank and four in each of five metals make 21. An entry missing from the names
  // would be a null pointer.
  static constexpr int kMedalCount = 21;
  static constexpr std::array<const char*, kMedalCount> medalName = {
      "Newbie",                                                             //
      "Iron I",     "Iron II",     "Iron III",     "Iron Participant",      //
      "Steel I",    "Steel II",    "Steel III",    "Steel Participant",     //
      "Silver I",   "Silver II",   "Silver III",   "Silver Participant",    //
      "Gold I",     "Gold II",     "Gold III",     "Gold Participant",      //
      "Platinum I", "Platinum II", "Platinum III", "Platinum Participant",  //
  };

  void OnCreate() override { instan = this; }

  // An index past the last rank gives the last rank.
  static const char* MedalName(int index) { return medalName[std::min(index, kMedalCount - 1)]; }
  // Index 25 gives entry 20. Only the upper end is limited, so the index must not be negative.
  const Sprite& MedalIcon(int index) const { return medalIcons[std::min(index, kMedalCount - 1)]; }

  Sprite goldkey;
  Sprite ironKey;
  Sprite warning;
  Sprite crate;
  Color bluTeam = kWhite;
  Color redTeam = kWhite;
  std::array<Sprite, kMedalCount> medalIcons;
};

}  // namespace windup
