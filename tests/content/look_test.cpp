/*
 * Draws a street of Block Town with heroes and effects and measures the pictures: their cost, the
 * darkness of a shadow, and whether an effect shows at all. The fixture adds the map and a turned
 * street object, with the camera as its child, so heroes, effects and eye are placed in the
 * street's own space. The shadow and effect tests compare two shots from the same place, one with
 * the thing in question and one with it hidden.
 */
#include "content/maps/add_map.h"
#include "platform/animation/animator.h"
#include "platform/assets/assets.h"
#include "platform/render/add_model.h"
#include "platform/render/beam.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/effect.h"
#include "platform/render/floating_texts.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world/device.h"
#include "support/shots.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

constexpr Color kTeamColors[] = {Rgb(0xe8433a), Rgb(0x2f80ed)};
// Ten entries for a fight of ten, so the scout comes twice.
constexpr const char* kHeroes[] = {"scout",  "soldier", "dovadar",  "heavy", "pyro",
                                   "sniper", "spy",     "engineer", "medic", "scout"};
constexpr Layer kArmsLayer = 30;
constexpr Layer kHiddenLayer = 31;

// A street of Block Town, seen from a hero's height.
class LookTest : public WorldTest {
 protected:
  LookTest() {
    AddMap(NewObject("Map"), LoadMap("map_block_town"));
    camera.firstPersonLayer = kArmsLayer;
  }

  Object& AddHero(int index, Vec3 place) {
    const std::string name = kHeroes[index];
    // Facings go round 150, 175, 200 and 225 degrees. Even heroes get Y at 1 and the first team
    // colour, odd ones Y at 0 and the second.
    Object& hero = street.AddChild(name, place, Euler(0, 150 + 25.f * (index % 4), 0));
    Object& model = AddModel(hero, "heroes/" + name);
    AddModel(model.Require("grip"), "heroes/" + name + "_weapon_0");
    model.Add<Animator>("motion/" + name).SetFloat("Y", index % 2 == 0);
    PaintTeam(hero, kTeamColors[index % 2]);
    hero.Add<BlobShadow>();
    return hero;
  }

  void StageFight() {
    std::vector<Object*> heroes;
    // Multiplying by 7 modulo 10 gives each hero a column of its own in mixed order, so they do
    // not line up behind each other: hero 0 stands at x -6.75, hero 1 at 3.75, hero 2 at -0.75.
    // Each is 2.6 further away than the last.
    for (int i = 0; i < 10; ++i) heroes.push_back(&AddHero(i, {(i * 7 % 10 - 4.5f) * 1.5f, 0, 9 + 2.6f * i}));
    Object& arms = AddModel(*camera.object, "heroes/soldier_arms");
    AddModel(arms.Require("grip"), "heroes/soldier_weapon_0_fine");
    arms.Add<Animator>("motion/soldier_fp_0");
    // Set after the weapon is attached, so that the weapon moves to the arms' layer too.
    arms.SetLayerOfTree(kArmsLayer);
    Run(1);

    AddEffect(heroes[4]->Require("muzzle"), "effects/flame");
    AddEffect(*heroes[3], "effects/burning");
    Beam& beam = heroes[8]->Require("muzzle").AddChild("Beam").Add<Beam>();
    beam.materials = PlainMaterials(kTeamColors[0]);
    beam.SetEnd(heroes[2]->Position() + kUp * 2.f);
    for (auto* part : heroes[6]->GetAllInChildren<MeshRenderer>())
      part->materials = GhostMaterials(Rgb(0xffffff, 0.25f));
    Run(0.5f);
    PlayEffect("effects/explosion", street.ToWorld({-8, 1, 28}));
    street.Add<FloatingTexts>().Show("-45", heroes[1]->Position() + kUp * 3.2f);
    Run(0.2f);
  }

  Object& street = NewObject("Street", {-29, 0, -32}, Euler(0, 90, 0));
  Camera& camera = street.AddChild("Eye", {0, 3, 0}).Add<Camera>();
};

TEST_F(LookTest, AFightOfTenKeepsToTheBudget) {
  StageFight();
  const FrameStats stats = SaveShot(runtime, "fight").stats;
  EXPECT_LE(stats.triangles, 40'000);
  EXPECT_LE(stats.drawCalls, 200);
}

TEST_F(LookTest, TheHighestQualityGivesFiguresRealShadows) {
  Current<Device>().qualityLevel = Device::kHighestQuality;
  Object& hero = AddHero(3, {0, 0, 9});
  // With the painted blob off, only a real shadow can darken the ground.
  hero.Get<BlobShadow>()->SetEnabled(false);
  Step();
  const Vec3 toSun = Current<Environment>().Get().lighting.toSun;
  const Vec3 belly = hero.Position() + kUp * 1.8f;
  // Follows the sunlight from the belly down to height 0. With the belly at 1.8 and toSun.y at
  // 0.6, that is 3 lengths of toSun. The sun must stand above the horizon, or this divides by zero
  // or points the wrong way.
  const Vec3 shadow = belly - toSun * (belly.y / toSun.y);
  // The eye stands on the side away from the sun, so the hero is behind the shadow and does not
  // cover it. The shadow is then in the middle of the picture, where the colour is read.
  camera.object->SetPosition(shadow + Vec3(-toSun.x * 6, 9, -toSun.z * 6));
  camera.object->LookAt(shadow);

  const Vec3 shaded = SaveShot(runtime, "real_shadow").ColorAt(Vec2(0.5f));
  hero.SetActive(false);
  EXPECT_LT(shaded.g, TakeShot(runtime).ColorAt(Vec2(0.5f)).g * 0.92f);
}

TEST_F(LookTest, EveryEffectCanBeSeen) {
  constexpr glm::ivec2 kSize{480, 360};
  // The camera skips this layer, so moving the holder to it takes the effect out of the second
  // shot.
  camera.layers = ~MaskOf(kHiddenLayer);
  for (const std::string& file : Current<Assets>().Library().Open("effects")->FileNames()) {
    const std::string name = file.substr(0, file.find('.'));
    Object& holder = street.AddChild("Holder", {-4, 1, 12}, Euler(0, 90, 0));
    AddEffect(holder, "effects/" + name);
    Run(0.06f);
    holder.Translate(holder.Forward() * 2.f);
    const Shot with = SaveShot(runtime, "effect_" + name, kSize);
    holder.SetLayerOfTree(kHiddenLayer);
    // No time passes between the two shots, so a difference can come only from the effect.
    EXPECT_GT(with.DifferenceFrom(TakeShot(runtime, kSize)), 0) << name;
    Destroy(holder);
    Step();
  }
}

}  // namespace
}  // namespace windup::test
