/*
 * Loads each listed hero's models by name and checks what they hold: the nodes that must be found,
 * the skin's bone directions, the ground line and the triangle count. The test instance's
 * parameter is the hero's name, and Load adds a suffix to it for the weapons and arms.
 */
#include "platform/assets/assets.h"
#include "platform/assets/model.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

class HeroAssetsTest : public WorldTest, public testing::WithParamInterface<std::string> {
 protected:
  // A model that fails to load comes back empty, so the node checks report missing names instead
  // of following a null pointer.
  static Model Load(const std::string& suffix) {
    const auto model = LoadAsset<Model>("heroes/" + GetParam() + suffix);
    return model ? *model : Model();
  }

  static void ExpectNodes(const Model& model, std::initializer_list<const char*> names) {
    for (const char* name : names) EXPECT_GE(model.FindNode(name), 0) << name;
  }
};

TEST_P(HeroAssetsTest, KeepsToTheRigAndTheBudget) {
  const Model hero = Load("");
  ExpectNodes(hero, {"root", "hat", "default_hat", "key", "grip", "hand_l", "foot_l", "tail"});
  for (const int bone : hero.nodes.at(hero.FindNode("body")).skin->joints) {
    const ModelNode& node = hero.nodes[bone];
    // Bones must rest unturned, except the grip, whose forward axis points straight down.
    EXPECT_THAT(node.rotation * kForward, IsNear(node.name == "grip" ? kDown : kForward, 1e-4)) << node.name;
  }
  EXPECT_GT(hero.RestMatrix(hero.FindNode("grip"))[3].x, 0);
  EXPECT_NEAR(hero.nodes.at(hero.FindNode("body")).mesh->boundsMin.y, 0, 0.06f);
  EXPECT_LE(hero.TriangleCount(), 2100);
  ExpectNodes(Load("_weapon_0"), {"grip", "muzzle"});
  EXPECT_TRUE(HasAsset<Picture>("heroes/" + GetParam() + "_avatar_blue"));
  // Robots stop here: the team material, second weapon and arms are asked of the other heroes
  // alone.
  if (GetParam().starts_with("robot")) return;

  EXPECT_GE(hero.FindMaterial("team"), 0);
  ExpectNodes(Load("_weapon_1"), {"grip", "muzzle"});
  ExpectNodes(Load("_arms"), {"view", "fp_hand_r", "fp_hand_l", "grip"});
}

INSTANTIATE_TEST_SUITE_P(, HeroAssetsTest,
                         testing::Values("scout", "soldier", "dovadar", "heavy", "pyro", "sniper", "spy", "engineer",
                                         "medic", "robot_0", "robot_1", "robot_2"));

}  // namespace
}  // namespace windup::test
