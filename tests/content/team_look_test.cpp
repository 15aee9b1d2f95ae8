// Every hero of either team at 60 units, on every map, with the sun behind the eye and against it: the team must read
// from the figure's own pixels, and build/shots/teams_at_60_MAP.png shows them side by side.
#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "content/heroes/asset_names.h"
#include "content/maps/add_map.h"
#include "core/layers.h"
#include "platform/animation/animator.h"
#include "platform/assets/files.h"
#include "platform/physics/physics.h"
#include "platform/render/add_model.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "support/folders.h"
#include "support/shots.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

constexpr float kDistance = 60;
constexpr float kEyeHeight = 3;
constexpr float kFigureHeight = 3.6f;
constexpr int kLeastPixels = 100;     // that a whole figure takes there
constexpr float kLeastFacing = 0.5f;  // of a lane's turn to the light asked for
constexpr int kCrop = 64;             // pixels round a figure in the contact sheet
constexpr int kSheetScale = 2;

// Light that meets the eye: only what the sun faces is sunny.
enum class Light { SunBehindEye, AgainstSun };
constexpr Light kLights[] = {Light::SunBehindEye, Light::AgainstSun};

struct Lane {
  Vec3 eye;
  Vec3 figure;  // where its feet stand
};

struct Reading {
  int pixels = 0;
  PerTeam<int> team{};  // pixels that read as that team's colour
};

// Degrees round the colour wheel from red, through green at 120 and blue at 240.
float HueOf(Vec3 rgb, float high, float chroma) {
  if (high == rgb.r) return 60 * std::fmod((rgb.g - rgb.b) / chroma + 6, 6.f);
  return high == rgb.g ? 60 * ((rgb.b - rgb.r) / chroma + 2) : 60 * ((rgb.r - rgb.g) / chroma + 4);
}

// As a player would judge a small patch: bright enough, strong, and plainly red or plainly blue.
std::optional<int> TeamOfColor(Vec3 rgb) {
  const float high = std::max({rgb.r, rgb.g, rgb.b});
  const float chroma = high - std::min({rgb.r, rgb.g, rgb.b});
  if (high < 0.22f || chroma < 0.4f * high) return std::nullopt;
  const float hue = HueOf(rgb, high, chroma);
  if (hue < 18 || hue > 342) return kRedTeam;
  if (hue > 200 && hue < 238) return kBlueTeam;
  return std::nullopt;
}

Vec3 PixelAt(const Picture& picture, glm::ivec2 at) {
  const auto pixel = picture.Pixels().subspan((at.y * picture.Width() + at.x) * 4);
  return Vec3(pixel[0], pixel[1], pixel[2]) / 255.f;
}

class TeamLook : public WorldTest {
 protected:
  void Open(const std::string& map) {
    Destroy(*mapRoot);
    Step();
    mapRoot = NewObject("Map");
    AddMap(*mapRoot, LoadMap("map_" + map));
    Step();
  }

  // Spots of level ground that far ahead of an eye at a patrol point, in plain sight, and turned as asked to the sun;
  // the best turned first.
  std::vector<Lane> FindLanes(Light light) const {
    const Vec3 toSun = Normalized(Flattened(Current<Environment>().Get().lighting.toSun));
    std::vector<std::pair<float, Lane>> found;
    for (const Object* point : mapRoot->Require("patrol").Children()) {
      for (int yaw = 0; yaw < 360; yaw += 10) {
        const Vec3 ahead = Euler(0, static_cast<float>(yaw), 0) * kForward;
        const float facing = glm::dot(ahead, toSun) * (light == Light::AgainstSun ? 1.f : -1.f);
        if (facing <= kLeastFacing) continue;
        if (const auto lane = LaneFrom(point->Position(), ahead)) found.emplace_back(facing, *lane);
      }
    }
    std::ranges::stable_sort(found, std::ranges::greater{}, &std::pair<float, Lane>::first);
    std::vector<Lane> lanes;
    for (const auto& [facing, lane] : found) lanes.push_back(lane);
    return lanes;
  }

  // The first lane where the smallest figure shows whole: sight lines miss what has no collider where it is drawn.
  std::optional<Lane> FindOpenLane(Light light) {
    for (const Lane& lane : FindLanes(light)) {
      LookAtFigure(lane);
      const Shot empty = TakeShot(runtime);
      Object& figure = AddFigure(kSpy, kRedTeam, lane);
      Run(0.5f);
      const int pixels = Read(TakeShot(runtime), empty, FigureBox(lane)).pixels;
      Destroy(figure);
      Step();
      if (pixels > kLeastPixels) return lane;
    }
    return std::nullopt;
  }

  static std::optional<Lane> LaneFrom(Vec3 start, Vec3 ahead) {
    const auto ground = [](Vec3 above) { return Physics::CastRay(above + kUp * 6.f, -kUp, 12, kSceneryMask); };
    const auto feet = ground(start);
    const auto far = ground(start + ahead * kDistance);
    if (!feet || !far || std::abs(far->point.y - feet->point.y) > 1.5f) return std::nullopt;
    const Vec3 eye = feet->point + kUp * kEyeHeight;
    for (const float height : {0.4f, 1.8f, 3.2f}) {
      if (Physics::CastLine(eye, far->point + kUp * height, kSceneryMask)) return std::nullopt;
    }
    return Lane{eye, far->point};
  }

  Object& AddFigure(HeroId id, int team, const Lane& lane) {
    const std::string name = AssetNameOf(id);
    const Vec3 toEye = Flattened(lane.eye - lane.figure);
    Object& hero = NewObject(name, lane.figure, LookRotation(toEye));
    Object& model = AddModel(hero, "heroes/" + name);
    AddModel(model.Require("grip"), "heroes/" + name + "_weapon_0");
    model.Add<Animator>("motion/" + name);
    PaintTeam(hero, kTeamColors[team]);
    hero.Add<BlobShadow>();
    return hero;
  }

  void LookAtFigure(const Lane& lane) {
    eye.object->SetPosition(lane.eye);
    eye.object->LookAt(lane.figure + kUp * (kFigureHeight / 2));
  }

  // The box on the screen that a figure at the lane's end can take.
  glm::ivec4 FigureBox(const Lane& lane) const {
    glm::ivec2 low(std::numeric_limits<int>::max());
    glm::ivec2 high(std::numeric_limits<int>::min());
    const Vec3 across = glm::normalize(glm::cross(kUp, lane.figure - lane.eye)) * 1.4f;
    for (const float side : {-1.f, 1.f}) {
      for (const float height : {-0.2f, kFigureHeight + 0.6f}) {
        const Vec2 point = *eye.WorldToScreen(lane.figure + across * side + kUp * height, kAspect) * Vec2(kShotSize);
        low = glm::min(low, glm::ivec2(point));
        high = glm::max(high, glm::ivec2(point) + 1);
      }
    }
    return {low, high};
  }

  // What of the box changed when the figure came in, read pixel by pixel.
  static Reading Read(const Shot& with, const Shot& without, glm::ivec4 box) {
    Reading reading;
    for (int y = std::max(box.y, 0); y < std::min(box.w, kShotSize.y); ++y) {
      for (int x = std::max(box.x, 0); x < std::min(box.z, kShotSize.x); ++x) {
        const Vec3 color = PixelAt(*with.picture, {x, y});
        if (Distance(color, PixelAt(*without.picture, {x, y})) < 0.06f) continue;
        ++reading.pixels;
        if (const auto team = TeamOfColor(color)) ++reading.team[*team];
      }
    }
    return reading;
  }

  // A square of the shot round the figure, enlarged for the eye.
  void Crop(const Shot& shot, glm::ivec4 box, int column, int row) {
    const glm::ivec2 centre((box.x + box.z) / 2, (box.y + box.w) / 2);
    for (int y = 0; y < kCrop * kSheetScale; ++y) {
      for (int x = 0; x < kCrop * kSheetScale; ++x) {
        const glm::ivec2 from =
            glm::clamp(centre + glm::ivec2(x, y) / kSheetScale - kCrop / 2, glm::ivec2(0), kShotSize - 1);
        const auto pixel = shot.picture->Pixels().subspan((from.y * kShotSize.x + from.x) * 4, 4);
        const std::size_t to = ((row * kCrop * kSheetScale + y) * SheetWidth() + column * kCrop * kSheetScale + x) * 4;
        std::copy(pixel.begin(), pixel.end(), sheet.begin() + static_cast<std::ptrdiff_t>(to));
      }
    }
  }

  static int SheetWidth() { return kHeroCount * kTeamCount * kCrop * kSheetScale; }
  static int SheetHeight() { return std::ssize(kLights) * kCrop * kSheetScale; }

  void SaveSheet(const std::string& map) const {
    const Picture picture(SheetWidth(), SheetHeight(), sheet);
    WriteFile(BuildFolder() / "shots" / fmt::format("teams_at_60_{}.png", map), picture.Encode());
  }

  static constexpr float kAspect = static_cast<float>(kShotSize.x) / kShotSize.y;

  Ref<Object> mapRoot = NewObject("Map");
  Camera& eye = NewObject("Eye").Add<Camera>();
  std::vector<uint8_t> sheet = std::vector<uint8_t>(std::size_t(SheetWidth()) * SheetHeight() * 4, 255);
};

// Plainly: a good share of the figure wears its team's colour, and next to nothing of it the other's.
TEST_F(TeamLook, EveryHeroShowsItsTeamAtSixtyUnitsOnEveryMapAndInEveryLight) {
  constexpr float kLeastShare = 0.3f;
  constexpr float kMostStray = 0.25f;  // of the other team's colour, for each pixel of its own
  for (const std::string map :
       {"block_town", "bookshelves", "workbench", "branch_line", "sandcastles", "birthday_table", "dollhouse"}) {
    Open(map);
    for (int row = 0; row < std::ssize(kLights); ++row) {
      const auto lane = FindOpenLane(kLights[row]);
      ASSERT_TRUE(lane) << map << " has no open lane of " << kDistance << " units";
      LookAtFigure(*lane);
      const Shot empty = TakeShot(runtime);
      const glm::ivec4 box = FigureBox(*lane);
      for (int id = 0; id < kHeroCount; ++id) {
        for (int team = 0; team < kTeamCount; ++team) {
          Object& figure = AddFigure(static_cast<HeroId>(id), team, *lane);
          Run(0.5f);
          const Shot shot = TakeShot(runtime);
          const Reading reading = Read(shot, empty, box);
          Crop(shot, box, id * kTeamCount + team, row);
          SCOPED_TRACE(fmt::format("{} of team {} on {}, {}", kHeroNamesById[id], team, map,
                                   row == 0 ? "sun behind the eye" : "against the sun"));
          EXPECT_GT(reading.pixels, kLeastPixels);
          EXPECT_GE(reading.team[team], kLeastShare * static_cast<float>(reading.pixels));
          EXPECT_LE(reading.team[EnemyOf(team)], kMostStray * static_cast<float>(reading.team[team]));
          Destroy(figure);
          Step();
        }
      }
    }
    SaveSheet(map);
  }
}

}  // namespace
}  // namespace windup::test
