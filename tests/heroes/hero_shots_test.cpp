/*
 * Photographs heroes in a running match and judges the pictures by comparing pixels. What a weapon
 * reaches is what changes between a frame with it and a frame without it, and ExpectWeaponsClearOf
 * counts those pixels inside named parts of the display, for each hero, weapon and shape of
 * screen. The display helpers name no client, so As(id) has to come before them. Display parts are
 * measured upwards from the bottom in display units, while pictures run from the top row down in
 * pixels, and PixelsWithin converts between the two.
 */
#include <algorithm>
#include <ranges>

#include "content/match/cameras.h"
#include "heroes/hud/ammo_couter.h"
#include "platform/assets/files.h"
#include "platform/input/input.h"
#include "platform/realtime/realtime.h"
#include "platform/render/camera.h"
#include "platform/ui/rect.h"
#include "platform/ui/screen.h"
#include "support/contact_sheet.h"
#include "support/folders.h"
#include "support/match_test.h"
#include "support/shots.h"

// Frames of the heroes in a real match, left in build/shots/ to be looked at.
namespace windup::test {
namespace {

constexpr glm::ivec2 kSmallFrame{480, 270};
constexpr glm::ivec2 kScreenShapes[] = {{960, 720}, {1280, 720}, {1680, 720}};  // 4:3, 16:9 and 21:9

struct HeroShots : MatchTest {
  explicit HeroShots(Playground::Settings settings = {}) : MatchTest(std::move(settings)) {}

  // From a camera of its own, and without the display.
  static Camera& WatchFrom(Vec3 eye, Vec3 focus) {
    // The display is not switched on again here, so it stays off for the rest of the test.
    Display().object->SetActive(false);
    // The camera is returned so that a caller can still adjust it, as the line-up does with its
    // field of view.
    return AddWorldCamera(NewObject("Watcher", eye, LookRotation(focus - eye)), 1);
  }

  // The pixels, top row first, that the weapon in view changes at that size of the screen.
  static std::vector<bool> ReachOf(Runtime& runtime, Object& weapon, glm::ivec2 size) {
    // The match does not run between the two shots, so that the weapon is what differs. It must be
    // active on entry, and it is active again on return.
    const Shot armed = TakeShot(runtime, size);
    weapon.SetActive(false);
    const Shot bare = TakeShot(runtime, size);
    weapon.SetActive(true);
    std::vector<bool> reach(static_cast<std::size_t>(size.x * size.y));
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        // ColorAt takes fractions of the frame, and the half aims at the middle of a pixel. In a
        // frame 1280 wide, x = 0 samples at 0.5 / 1280, not on the very edge.
        const Vec2 point = (Vec2(x, y) + 0.5f) / Vec2(size);
        // The flags lie row after row: at a width of 1280, the pixel at x = 10, y = 2 has index
        // 2570. Color differences up to 0.04 do not count as the weapon.
        reach[y * size.x + x] = Distance(armed.ColorAt(point), bare.ColorAt(point)) > 0.04f;
      }
    }
    return reach;
  }

  // A part of the display named by its path, such as "Joystick/Ring".
  static Object& PartOf(std::string_view path) {
    Object* part = Display().object;
    // Each name is looked up from the object that the name before it led to, so the order of the
    // path matters.
    for (const auto name : std::views::split(path, '/'))
      part = &part->Require(std::string_view(name.begin(), name.end()));
    return *part;
  }

  // How many of the pixels inside that part of the display the weapon reaches.
  static int PixelsWithin(const std::vector<bool>& reach, glm::ivec2 size, std::string_view part) {
    const Area box = PartOf(part).Get<Rect>()->Placed().Bounds();
    // Turns display units into pixels. At 1.5 pixels per unit, a box from 10 to 20 units covers
    // the pixels 15 to 29, as the upper end is left out.
    const float scale = Current<Screen>().PixelsPerUnit();
    // Clamping keeps a part that hangs over the edge from indexing outside the flags. One that
    // lies wholly outside ends with low equal to high and counts 0.
    const glm::ivec2 low = glm::clamp(glm::ivec2(box.min * scale), glm::ivec2(0), size);
    const glm::ivec2 high = glm::clamp(glm::ivec2(box.max * scale), glm::ivec2(0), size);
    int covered = 0;
    for (int y = low.y; y < high.y; ++y) {
      // The display counts y from the bottom and the flags from the top, so in a frame 720 high y
      // = 0 reads row 719. A flag that is set adds 1.
      for (int x = low.x; x < high.x; ++x) covered += reach[(size.y - 1 - y) * size.x + x];
    }
    return covered;
  }

  // The display over the scene, with every pixel that some weapon reaches tinted red.
  static void SaveReach(Runtime& runtime, const std::vector<bool>& reach, glm::ivec2 size, const std::string& name) {
    // The picture must have the size that the flags were taken at, since pixel i of one is matched
    // with flag i of the other.
    std::vector<uint8_t> pixels = TakeShot(runtime, size).picture->CopyPixels();
    for (std::size_t i = 0; i < reach.size(); ++i) {
      // Four bytes make a pixel, red first. The limit keeps bright reds from wrapping round: 200 +
      // 140 is 340, which would be stored as 84, a darker red than before.
      if (reach[i]) pixels[i * 4] = static_cast<uint8_t>(std::min(255, pixels[i * 4] + 140));
    }
    WriteFile(BuildFolder() / "shots" / (name + ".png"), Picture(size.x, size.y, std::move(pixels)).Encode());
  }

  // The arms and weapon in view, at rest, draw nothing on these parts of the display, from 4:3 to 21:9.
  void ExpectWeaponsClearOf(const std::vector<std::string_view>& parts, const std::string& sheets) {
    std::vector<Playground::Seat> seats;
    // Seat and hero share their number, so the id below names both the client and the hero it
    // plays.
    for (int id = 0; id < kHeroCount; ++id) seats.emplace_back(static_cast<HeroId>(id));
    Fight(seats);
    const Lane lane = FindOpenLane(20);
    std::vector<ContactSheet> frames;
    std::vector<std::vector<bool>> reachOfAll;
    for (const glm::ivec2 size : kScreenShapes) {
      // The sheets hold frames at a third of the size, in whole pixels: 1280x720 becomes 426x240.
      // The reach is still measured at full size.
      frames.emplace_back(6, size / 3);
      reachOfAll.emplace_back(static_cast<std::size_t>(size.x * size.y));
    }
    for (int id = 0; id < kHeroCount; ++id) {
      const Character& hero = As(id);
      Place(id, lane.start);
      AimAt(id, lane.start + lane.direction * 20.f + kUp * 1.8f);
      for (int weapon = 0; weapon < kWeaponCount; ++weapon) {
        hero.characterController->SwitchWeapon(weapon);
        // Gives the switch time to finish, so that the weapon is measured at rest.
        game.Run(1);
        Object& inView = *hero.characterController->FPSVisuals[weapon];
        for (int shape = 0; shape < std::ssize(kScreenShapes); ++shape) {
          const glm::ivec2 size = kScreenShapes[shape];
          // The sheet shows the display over the weapon, for people to look at.
          Display().object->SetActive(true);
          frames[shape].Add(game[id].runtime);
          // The reach is taken without the display, or a control drawn over the weapon could hide
          // the very pixels that are looked for.
          Display().object->SetActive(false);
          const std::vector<bool> reach = ReachOf(game[id].runtime, inView, size);
          // Gathers the reach of all heroes and weapons at this shape into one set of flags for
          // the tinted picture.
          for (std::size_t i = 0; i < reach.size(); ++i) reachOfAll[shape][i] = reachOfAll[shape][i] || reach[i];
          for (const std::string_view part : parts) {
            // A single reached pixel is enough to fail, and the message names the part, hero,
            // weapon and size.
            EXPECT_EQ(PixelsWithin(reach, size, part), 0)
                << part << " under " << hero.heroName << " " << weapon << " at " << size.x << "x" << size.y;
          }
        }
      }
      // Back on for SaveReach, which photographs the last hero's client with its display.
      Display().object->SetActive(true);
      // Out of the way, behind the spot where the next hero will stand looking down the lane.
      Place(id, lane.start - lane.direction * 6.f);
    }
    for (int shape = 0; shape < std::ssize(kScreenShapes); ++shape) {
      const glm::ivec2 size = kScreenShapes[shape];
      frames[shape].Save(fmt::format("{}_{}x{}", sheets, size.x, size.y));
      // The last hero's view is just the background here; the tint covers the weapons of all the
      // heroes.
      SaveReach(game[kHeroCount - 1].runtime, reachOfAll[shape], size,
                fmt::format("{}_reach_{}x{}", sheets, size.x, size.y));
    }
  }
};

struct TouchHeroShots : HeroShots {
  TouchHeroShots() : HeroShots({.touchScreen = true}) {}
};

TEST_F(HeroShots, TheNineSideBySideDifferByTeam) {
  // One player is enough, as the line-up is made of models created below and not of seats.
  Gather({kScout});
  constexpr float kSpacing = 2.8f;
  const Lane lane = FindOpenLane(kHeroCount * kSpacing);
  // The middle of the row: with nine heroes 9 / 2 - 0.5 is 4, so it lies 4 spacings or 11.2 along
  // the lane, and 60 above it.
  const Vec3 middle = lane.start + lane.direction * kSpacing * (kHeroCount / 2.f - 0.5f) + kUp * 60.f;
  const Vec3 front = glm::cross(kUp, lane.direction);
  WatchFrom(middle + front * 30.f + kUp * 2.f, middle + kUp * 2.f).fieldOfView = 28;

  std::vector<Shot> shots;
  for (const int team : {kRedTeam, kBlueTeam}) {
    std::vector<Object*> row;
    for (int id = 0; id < kHeroCount; ++id) {
      // The division is between integers, so nine heroes stand at -4 to 4 spacings from the
      // middle, and hero 4 stands right on it.
      const Vec3 place = middle + lane.direction * kSpacing * static_cast<float>(id - kHeroCount / 2);
      // They face the camera's side, turned about 22 degrees along the lane by the 0.4.
      row.push_back(
          &Current<Realtime>().Create(Arena().heroes[id].path, place, LookRotation(front + lane.direction * 0.4f)));
      // The last number is different for each model of both rows, because the team shifts it by a
      // whole row of heroes.
      row.back()->Get<Character>()->SetInfor(team, "Model", 20 + team * kHeroCount + id);
    }
    game.Run(1);
    shots.push_back(SaveShot(game[0].runtime, team == kRedTeam ? "heroes_red" : "heroes_blue"));
    // The blue row takes the very same places, so the red one has to be gone first.
    for (Object* hero : row) Destroy(*hero);
  }
  // Places, poses and camera are set alike for both rows, which leaves the look of the team to
  // make the difference.
  EXPECT_GT(shots[0].DifferenceFrom(shots[1]), 0.02f);
}

TEST_F(HeroShots, EveryWeaponIsInViewAndLeavesTheCrosshairFree) {
  std::vector<Playground::Seat> seats;
  for (int id = 0; id < kHeroCount; ++id) seats.emplace_back(static_cast<HeroId>(id));
  Fight(seats);
  // Down an open lane, each in turn, so that no teammate stands in the view.
  const Lane lane = FindOpenLane(20);
  ContactSheet sheet(6, kSmallFrame);
  for (int id = 0; id < kHeroCount; ++id) {
    const Character& hero = As(id);
    // Without the display, the crosshair itself cannot cover the middle of the frame that is
    // compared below.
    Display().object->SetActive(false);
    Place(id, lane.start);
    AimAt(id, lane.start + lane.direction * 20.f + kUp * 1.8f);
    for (int weapon = 0; weapon < kWeaponCount; ++weapon) {
      hero.characterController->SwitchWeapon(weapon);
      game.Run(1);
      sheet.Add(game[id].runtime);

      const Shot armed = TakeShot(game[id].runtime, kSmallFrame);
      // It stays hidden, as the next round switches to a different weapon.
      hero.characterController->FPSVisuals[weapon]->SetActive(false);
      const Shot bare = TakeShot(game[id].runtime, kSmallFrame);
      // The two checks pull against each other: the weapon must change the frame as a whole, yet
      // leave its exact centre as it was.
      EXPECT_GT(armed.DifferenceFrom(bare), 0.02f) << hero.heroName << weapon;
      EXPECT_THAT(armed.ColorAt(Vec2(0.5f)), IsNear(bare.ColorAt(Vec2(0.5f)), 0.01f)) << hero.heroName << weapon;
    }
    Place(id, lane.start - lane.direction * 6.f);
  }
  sheet.Save("heroes_first_person");
}

// Under a weapon in view, the glass of the buttons that switch weapons hid their pictures.
TEST_F(HeroShots, EveryWeaponKeepsClearOfTheReadoutsAndTheFightButtonsOnEveryShapeOfScreen) {
  ExpectWeaponsClearOf({"Health", "Ammo", "Weapon0", "Weapon1", "Reload", "Ability", "Scope"}, "heroes_first_person");
}

// The buttons at the right lie under the thumb, over the weapon, as on every phone.
TEST_F(TouchHeroShots, EveryWeaponKeepsClearOfTheReadoutsTheWeaponButtonsAndTheStickOnEveryShapeOfScreen) {
  // A sheet name of its own keeps these pictures apart from those of the test without a touch
  // screen.
  ExpectWeaponsClearOf({"Health", "Ammo", "Weapon0", "Weapon1", "Joystick/Ring"}, "heroes_first_person_touch");
}

TEST_F(HeroShots, TheScoutRunsThroughBlockTown) {
  Gather({kScout, kScout});
  const Lane lane = FindOpenLane(20);
  Place(0, lane.start);
  AimAt(0, lane.start + lane.direction * 50.f + kUp * 3.f);
  // The second client is the watcher: its display goes off and it gets the camera, while the first
  // one runs.
  As(1);
  const Vec3 ahead = lane.start + lane.direction * 15.f;
  WatchFrom(ahead + glm::cross(kUp, lane.direction) * 1.5f + kUp * 2.5f, lane.start + kUp * 2.f);
  game.Run(0.5f);
  const Shot standing = TakeShot(game[1].runtime);

  As(0);
  // W is not released, so the scout is still running when the picture is taken.
  Current<Input>().Push(KeyEvent{.key = Key::W, .down = true});
  game.Run(0.8f);
  // The input went to client 0 and the picture comes from client 1, so the run has to reach the
  // other client to be seen.
  EXPECT_GT(SaveShot(game[1].runtime, "scout_in_block_town").DifferenceFrom(standing), 0.02f);
}

}  // namespace
}  // namespace windup::test
