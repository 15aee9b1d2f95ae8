/*
 * Builds the medkit and the ammo pack from one recipe, in which the root carries the trigger, the
 * item logic and the network view, while a child carries the animated model.
 */
#include "content/heroes/pickup_templates.h"

#include "content/heroes/asset_names.h"
#include "core/layers.h"
#include "core/tags.h"
#include "heroes/pickups.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/add_model.h"
#include "platform/render/blob_shadow.h"

namespace windup {
namespace {

constexpr Vec3 kHoverPoint{0, 1.2f, 0};

template <class Item>
Template PickupTemplate(const char* tag, const char* model, const char* sound) {
  // The lambda copies the pointers, not the text, so the arguments must be strings that live as
  // long as the template, such as literals.
  return {fmt::format("Items/{}", tag), [=](Object& root) {
            root.tag = tag;
            root.SetLayer(kPickupLayer);
            // With radius 1 around a height of 1.2, the trigger spans heights 0.2 to 2.2. It sits
            // on the root, outside the animated perch.
            root.Add<Collider>(SphereShape{1, kHoverPoint}, Collider::Kind::Trigger);
            root.Add<BlobShadow>(0.8f, kSceneryMask);
            Item& item = root.Add<Item>();
            item.netView = root.Add<NetView>();
            item.takenSound = SoundNamed(sound);

            Object& perch = root.AddChild("Perch", kHoverPoint);
            AddModel(perch, model).name = "item";
            perch.Add<Animator>("motion/hover");
          }};
}

}  // namespace

std::vector<Template> PickupTemplates() {
  return {PickupTemplate<MedkitController>(kMedkitTag, "props/medkit", "pickup_health"),
          PickupTemplate<AmmoPackController>(kAmmoTag, "props/ammo", "pickup_ammo")};
}

}  // namespace windup
