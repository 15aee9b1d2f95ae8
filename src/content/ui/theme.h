#pragma once

#include <array>
#include <string_view>

#include "platform/ui/sprite.h"

// The colours and surfaces of all screens.
namespace windup::ui {

inline constexpr Color kInk = Rgb(0x4a3427);      // text on cream
inline constexpr Color kSoftInk = Rgb(0x8f7156);  // hints on cream
inline constexpr Color kNight = Rgb(0x2b2233);    // outlines and shades
inline constexpr Color kGoldInk = Rgb(0xffd94d);  // prizes and highlights, on dark or outlined
inline constexpr Color kGoodInk = Rgb(0x3f8f2f);
inline constexpr Color kBadInk = Rgb(0xc9503c);

inline constexpr float kTouchSize = 64;  // the least that a finger can hit
inline constexpr float kMargin = 24;     // from the screen's sides
inline constexpr float kGap = 14;        // between neighbours

// A paint for buttons, ribbons and bars.
struct Hue {
  Color light, face, lip, rim;
};

inline constexpr Hue kGreen{Rgb(0xa6e356), Rgb(0x62bd3e), Rgb(0x3f9232), Rgb(0x25561f)};   // go on, confirm
inline constexpr Hue kYellow{Rgb(0xffe066), Rgb(0xffb82e), Rgb(0xdb861a), Rgb(0x744110)};  // play, buy, chosen
inline constexpr Hue kOrange{Rgb(0xffb65c), Rgb(0xf7872e), Rgb(0xc95f1c), Rgb(0x6e3110)};
inline constexpr Hue kCoral{Rgb(0xffa58e), Rgb(0xf2735f), Rgb(0xc44e47), Rgb(0x6d2629)};  // close, leave, refuse
inline constexpr Hue kTeal{Rgb(0x6fdccb), Rgb(0x31aea6), Rgb(0x1f8185), Rgb(0x134a50)};   // everything ordinary
inline constexpr Hue kPlum{Rgb(0xc9a6f2), Rgb(0x9669d1), Rgb(0x6f47a6), Rgb(0x3c2561)};   // adverts and rewards
inline constexpr Hue kSlate{Rgb(0xa9b8c6), Rgb(0x7b8ea0), Rgb(0x586a7d), Rgb(0x2f3b49)};  // cancel
inline constexpr Hue kCream{Rgb(0xfffdf5), Rgb(0xfcebc6), Rgb(0xdfbd88), Rgb(0x7a5436)};
// For the teams alone.
inline constexpr Hue kRedTeam{Rgb(0xff7466), Rgb(0xe8433a), Rgb(0xb22a2c), Rgb(0x61161b)};
inline constexpr Hue kBlueTeam{Rgb(0x66b0ff), Rgb(0x2f80ed), Rgb(0x205bb8), Rgb(0x132f66)};
inline constexpr std::array kTeamHues = {kRedTeam, kBlueTeam};

constexpr Plate ButtonPlate(const Hue& hue, float radius = 20) {
  return {.radius = radius,
          .top = hue.light,
          .bottom = hue.face,
          .rim = hue.rim,
          .rimWidth = 3,
          .lip = hue.lip,
          .lipHeight = 7,
          .shine = 1,
          .shadow = Rgb(0x2b2233, 0.3f),
          .shadowBlur = 5,
          .shadowDrop = 4};
}

// The filling of a bar.
constexpr Plate BarPlate(const Hue& hue) {
  return {.radius = Plate::kRound, .top = hue.light, .bottom = hue.face, .lip = hue.lip, .lipHeight = 3, .shine = 1};
}

// A panel that stands on the backdrop or over the match.
inline constexpr Plate kCard{.radius = 30,
                             .top = Rgb(0xfff9e8),
                             .bottom = Rgb(0xfdeecb),
                             .rim = Rgb(0x6b472e),
                             .rimWidth = 4,
                             .lip = Rgb(0xe2bf88),
                             .lipHeight = 10,
                             .shadow = Rgb(0x2b2233, 0.38f),
                             .shadowBlur = 16,
                             .shadowDrop = 9};

// A hollow in a card, for lists and groups.
inline constexpr Plate kWell{
    .radius = 20, .top = Rgb(0xefd9ad), .bottom = Rgb(0xefd9ad), .lip = Rgb(0xdcbf8c), .lipHeight = -5};

// A row or an item on a card or in a well.
inline constexpr Plate kTile{.radius = 16,
                             .top = Rgb(0xffffff),
                             .bottom = Rgb(0xfff8e8),
                             .rim = Rgb(0xc9a570),
                             .rimWidth = 2,
                             .lip = Rgb(0xebd5aa),
                             .lipHeight = 5};

// The mark round what is chosen.
inline constexpr Plate kChosenRing = Plate::Ring(Rgb(0xffa61f), 18, 5);

// Dark and see-through, for the match display.
inline constexpr Plate kGlass{.radius = 18,
                              .top = Rgb(0x2b2233, 0.55f),
                              .bottom = Rgb(0x2b2233, 0.55f),
                              .rim = Rgb(0xffffff, 0.4f),
                              .rimWidth = 2};

// White, to be tinted through its image's colour, as with a team's.
inline constexpr Plate kTintable{.radius = 18,
                                 .top = Rgb(0xffffff),
                                 .bottom = Rgb(0xe2e2e2),
                                 .rim = Rgb(0x555555),
                                 .rimWidth = 3,
                                 .lip = Rgb(0xababab),
                                 .lipHeight = 6};

constexpr Plate WithRadius(Plate plate, float radius) {
  plate.radius = radius;
  return plate;
}

// A drawing of assets/ui/icons.
inline Sprite Icon(std::string_view name) { return Sprite(std::string("ui/").append(name)); }

}  // namespace windup::ui
