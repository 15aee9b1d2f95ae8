/*
 * Builds the crate screen in two halves: a small 3D stage far off in the world, and a 2D screen
 * that shows it through a ModelView. AddCrateStage hands the crate's moving parts to the
 * UnboxManager and returns the camera, which the view needs, so the stage comes first. The manager
 * then holds both halves, and the buttons call back into it.
 */
#include "content/heroes/asset_names.h"
#include "content/rewards/reward_screens.h"
#include "content/ui/front_end_parts.h"
#include "frontend/rewards/unbox_manager.h"
#include "platform/render/add_model.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/model_view.h"

namespace windup {
namespace {

using namespace ui;

// Far from the hero's stand, so that neither camera sees the other's subject.
constexpr Vec3 kStagePlace{40, 0, 0};
// The eye and the point it looks at are offsets from the stage. The view drops 3.1 units over 9.4,
// about 18 degrees downwards.
constexpr Vec3 kEye{0, 5.2f, 9.4f};
constexpr Vec3 kLookedAt{0, 2.1f, 0};
constexpr float kFieldOfView = 30;
constexpr Vec3 kPrizeRise{0, 0.75f, 0.25f};  // out of the open crate
constexpr float kPrizeScale = 1.35f;
constexpr float kPrizeCardSize = 240;  // canvas units
constexpr Vec2 kPrizeCardRise{0, 40};  // from the middle of the view, to the crate's mouth
// The sun stands above and behind the crate as seen from the camera, which looks along negative z.
const Lighting kCrateLight{.toSun = glm::normalize(Vec3{-0.4f, 0.6f, -0.7f}),
                           .sun = {0.4f, 0.35f, 0.27f, 1},
                           .shade = {0.7f, 0.66f, 0.74f, 1}};

Camera& AddCrateStage(UnboxManager& crates) {
  Object& stage = NewObject("CrateStage", kStagePlace);
  stage.Add<BlobShadow>(2.2f, 0);
  Object& crate = AddModel(stage, "props/crate");
  crate.SetLocalRotation(Euler(0, -24, 0));
  crates.Box = crate;
  crates.lid = crate.Require("lid");
  Object& prize = crate.Require("prize");
  // The three places for prizes are separate children with the same rise and scale. They hang from
  // the model's prize node, so they follow it when it moves.
  for (Ref<Object>* place : {&crates.helmetUnboxPos, &crates.miscUnboxPes, &crates.medalUnboxPes}) {
    *place = prize.AddChild("PrizePlace", kPrizeRise);
    (*place)->SetLocalScale(Vec3(kPrizeScale));
  }
  // Starts inactive, so the stage is empty until the crate is switched on.
  crate.SetActive(false);

  Object& eye = NewObject("CrateCamera", kStagePlace + kEye);
  eye.LookAt(kStagePlace + kLookedAt);
  Camera& camera = eye.Add<Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.subject = stage;
  camera.subjectLighting = kCrateLight;
  return camera;
}

// Starts hidden, with an empty name and a star for a picture; the same star is handed over as
// noPicture. Enter collects the prize, while opening another crate takes a click.
void AddResultPanel(Node screen, UnboxManager& crates) {
  const Node card = AddCard(screen, "UnboxResult").Size(620, 210).At(Anchor::kBottom, {0, kMargin});
  card.Column(12).Pad({24, 18, 24, 26}).Hidden().Pop();
  crates.UnBoxPanel = card;
  const Node found = AddRow(card, "Found", 10).Size(0, 56);
  crates.imgUnboxedItem = AddIcon(found, "Picture", "star", 64);
  crates.noPicture = Icon("star");
  crates.txtUnboxedItemInfor = AddHeading(found, "PrizeName", "", 34);
  const Node buttons = AddRow(card, "Buttons");
  AddButton(buttons, "OpenAnother", "Open another", "crate", kPlum, {270, kMedium.y})
      .OnClick(crates, &UnboxManager::ContinueUnbox);
  AddButton(buttons, "CollectPrize", "Collect", "check", kGreen)
      .Shortcut(Key::Enter)
      .OnClick(crates, &UnboxManager::GetUnbox);
}

}  // namespace

void AddCrateScreen(const HomeScene& scene, Object& owner) {
  UnboxManager& crates = owner.Add<UnboxManager>();
  crates.openCrateSounds = {SoundNamed("crate_shake"), SoundNamed("crate_open"), SoundNamed("crate_prize")};
  Camera& camera = AddCrateStage(crates);

  const Node screen = AddBox(scene.dialogs, "CrateScreen").Blocking().Hidden();
  AddToyRoom(screen);
  AddRays(screen, 900).Play(Flourish::Kind::Spin);
  AddTitle(screen, "Title", "Crate", 48).At(Anchor::kTop, {0, -kMargin});
  // Covers 70% of the screen's width and 59% of its height.
  const Node view = AddBox(screen, "CrateView").Between({0.15f, 0.28f}, {0.85f, 0.87f});
  view->Add<ModelView>(camera);
  // A child of the view, so it lies over the picture of the crate and keeps its place when the
  // view changes size.
  crates.prizeCard =
      AddImage(view, "PrizeCard").Size(kPrizeCardSize).At(Anchor::kCentre, kPrizeCardRise).Pop().Hidden();
  // Added after the view, so that the panel lies in front of it.
  AddResultPanel(screen, crates);
  crates.UnboxBgr = screen;

  scene.main["Crates"].OnClick(crates, &UnboxManager::SelectUnbox);
}

}  // namespace windup
