/*
 * Builds a throwaway runtime whose stage holds a line, meshes, a map and canvases, and draws it
 * once through the normal path. The stage has to use each kind of material and drawable that needs
 * its own shader, so a new kind belongs here too.
 */
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/map_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/world/device.h"

namespace windup {
namespace {

// The triangle must stay in the default camera's view, because culled things would draw nothing.
constexpr std::array<Vec3, 3> kCorners{Vec3{-0.1f, 0, 5}, {0, 0.1f, 5}, {0.1f, 0, 5}};

std::shared_ptr<const Picture> BlankPicture() { return std::make_shared<Picture>(2, 2, std::vector<uint8_t>(16)); }

void AddEveryKindOfMesh(Object& stage) {
  auto mesh = std::make_shared<Mesh>();
  for (const Vec3 corner : kCorners) mesh->vertices.push_back({corner});
  mesh->indices = {0, 1, 2};
  // All four submeshes reuse the same three indices; the last number picks the material: plain,
  // blended, pictured, or both.
  mesh->submeshes = {{0, 3, 0}, {0, 3, 1}, {0, 3, 2}, {0, 3, 3}};
  mesh->FitBounds();
  const Materials materials{
      {}, {.blend = true}, {.picture = BlankPicture()}, {.picture = BlankPicture(), .blend = true}};

  stage.Add<MeshRenderer>(mesh, materials);
  auto& skinned = stage.Add<MeshRenderer>(mesh, materials);
  // Two matrices go with the two bones below.
  skinned.skin = std::make_shared<Skin>(Skin{{0, 0}, {Mat4(1), Mat4(1)}});
  skinned.bones = {stage, stage.AddChild("Bone", kCorners[0])};
}

void AddMap(Object& stage) {
  auto map = std::make_shared<Map>();
  map->chunks = {{{{kCorners[0]}, {kCorners[1]}, {kCorners[2]}}, {0, 1, 2}, kCorners[0], kCorners[2]}};
  map->lightmap = BlankPicture();
  stage.Add<MapRenderer>(map);
}

void AddCanvases(Object& stage) {
  Object& screen = stage.AddChild("Screen");
  screen.Add<Canvas>();
  screen.AddChild("Panel").Add<Image>(Plate{});

  Object& sign = stage.AddChild("Sign", kCorners[0]);
  // A world size takes this canvas through the world's painting; the one above is painted on the
  // screen.
  sign.Add<Canvas>().worldSize = Vec2(10);
  sign.AddChild("Board").Add<Image>(Plate{});
}

}  // namespace

void Renderer::WarmUp(int qualityLevel, const Surface& surface) {
  const VirtualClock clock;
  Runtime runtime(clock);
  const Runtime::Scope scope(runtime);
  // The scope makes this the private runtime's device, so the caller's quality level stays
  // untouched. It must be set before drawing, when the queue reads it.
  Current<Device>().qualityLevel = qualityLevel;

  Object& stage = NewObject("Stage");
  stage.Add<Camera>();
  stage.Add<LineRenderer>().points = {kCorners[0], kCorners[2]};
  AddEveryKindOfMesh(stage);
  AddMap(stage);
  AddCanvases(stage);
  Draw(runtime, surface);
}

}  // namespace windup
