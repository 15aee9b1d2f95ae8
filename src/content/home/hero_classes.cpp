/*
 * Keeps what the home screens tell and show of each class, and turns it into shop entries,
 * previews on the stand and rows of figures. `AddHeroShop` builds no model itself: it stores a
 * template whose function calls `BuildPreview` when a preview is made. The preview then looks up
 * the same table by hero id to learn what the weapon fires.
 */
#include "content/home/hero_classes.h"

#include "content/heroes/asset_names.h"
#include "content/heroes/wardrobe.h"
#include "content/ui/kit.h"
#include "frontend/home/hero_shop_controller.h"
#include "frontend/home/shown_bullet.h"
#include "platform/render/add_model.h"
#include "platform/render/effect.h"

namespace windup {
namespace {

using namespace ui;

// A class has a bullet, a stream or neither, as with the chameleon and the beaver, whose previews
// get just a sound and a muzzle. The table must have a full row for each hero id, because a row
// left out would have a null description.
struct HeroClass {
  const char* description;
  const char* bullet = nullptr;  // what it fires on the stand: a model of the bundle "props",
  const char* stream = nullptr;  // or an effect
};

// By hero id.
constexpr HeroClass kClasses[kHeroCount] = {
    {"A jester who lobs marbles. They bounce round corners and burst where the enemy feels safest.", "marble"},
    {"A big bear with a crank-driven pea gun. Slow to arrive, and very hard to shift.", "pea"},
    {"A patient owl who picks foes off through a spyglass, and keeps a suction-cup bow for the rest.", "dart"},
    {"A chameleon who fades from sight, slips past the front and strikes with a letter opener."},
    {"A tin dragon whose bellows set toys alight. Get close, and nobody wants to stay.", nullptr, "flame"},
    {"A penguin whose beam winds friends back up. A team with a Medic keeps on going.", nullptr, "heal_sparkle"},
    {"A busy beaver who builds a sentry gun, a dispenser and teleporters, and upgrades them with his wrench."},
    {"A hare on springs: the fastest toy in the box, with a cork gun and a second jump in mid-air.", "cork"},
    {"A nutcracker with a firework tube. Aim at their feet, or at your own to fly.", "firework"},
};

// A shown bullet flies 14 * 0.22, about 3 units, before it is destroyed.
constexpr float kShownBulletSpeed = 14;
constexpr float kShownBulletLife = 0.22f;  // seconds; it must not reach the edge of the view

// The lambda keeps its own copy of the name, because the template is used long after this call.
// "marble" gives the template "Previews/marble" and the model "props/marble".
Template BulletForShow(std::string model) {
  return {"Previews/" + model, [model](Object& root) {
            AddModel(root, "props/" + model);
            root.Add<ShownBullet>().speed = kShownBulletSpeed;
            Destroy(root, kShownBulletLife);
          }};
}

// Needs a hero whose first default weapon has a part called "muzzle", from which both kinds of
// shot start.
void BuildPreview(Object& root, HeroId hero) {
  const HeroClass& design = kClasses[hero];
  const CharacterEquipment& equipment = AddHeroPreview(root, hero);
  Object& muzzle = equipment.defaultWeaponTPS[0]->Require("muzzle");
  equipment.object->Add<AudioSource>().positioned = false;

  HeroShopController& controller = equipment.object->Add<HeroShopController>();
  controller.shotPoint = {muzzle};
  controller.shootSound = SoundNamed(AssetNameOf(hero) + "_fire_0");
  if (design.bullet) controller.bulletPrefap = BulletForShow(design.bullet);
  if (design.stream) {
    // Unlike a bullet, which is made from a template, the stream is built once. It hangs from the
    // muzzle, so it moves with the weapon, and waits switched off until the controller wants it.
    controller.thrown = AddEffect(muzzle, std::string("effects/") + design.stream);
    controller.thrown->SetLocalScale(Vec3(0.3f));
    controller.thrown->SetActive(false);
  }
}

// The icon and the label have fixed widths and the bar takes the rest: in a column 324 wide, 324 -
// 40 - 88 - 2 * 8 = 180.
HeroFigures::Figure AddFigure(Node parent, std::string name, std::string_view icon, const Hue& hue) {
  const Node row = AddRow(parent, name, 8).Size(0, 44);
  AddIcon(row, "Icon", icon, 40);
  // `name` is moved from here, so the row above has to use it first.
  AddLabel(row, "Label", std::move(name), 21).Size(88, 40).Align(Anchor::kLeft);
  const Node bar = AddProgressBar(row, "Bar", hue).Size(0, 36).Grow();
  return {bar["Caption"], bar["Fill"]};
}

}  // namespace

// Leaves `avt` unset; `AddClassToggle` fills it in once it has the tile's picture.
HeroShop& AddHeroShop(Object& object, HeroId hero) {
  HeroShop& entry = object.Add<HeroShop>();
  entry.id = hero;
  entry.nameHero = kHeroNamesById[hero];
  entry.description = kClasses[hero].description;
  // `nameHero` must be set by now, as the template's name is made from it.
  entry.heroPrefap = {"Previews/" + entry.nameHero, [hero](Object& root) { BuildPreview(root, hero); }};
  return entry;
}

// The component sits on the column itself, so a caller can reach the node through `object`, as the
// first-time picker does to set its width.
HeroFigures& AddHeroFigures(Node parent) {
  const Node rows = AddColumn(parent, "Figures", 4);
  HeroFigures& figures = rows->Add<HeroFigures>();
  figures.health = AddFigure(rows, "Health", "heart", kGreen);
  figures.speed = AddFigure(rows, "Speed", "bolt", kYellow);
  figures.damage = AddFigure(rows, "Damage", "fire", kOrange);
  return figures;
}

}  // namespace windup
