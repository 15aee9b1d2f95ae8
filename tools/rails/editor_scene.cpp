/*
 * Puts the rail editor together: the track with its mesh, the map, the camera and the panel whose
 * buttons call the RailEditor. OpenEditor reads the map and the track file before it makes the
 * first object, so a failure in either leaves nothing behind in the scene. The editor's fields are
 * filled before the panel is built, because the panel reads some of them.
 */
#include "rails/editor_scene.h"

#include <fmt/format.h>

#include "content/maps/add_map.h"
#include "content/ui/kit.h"
#include "platform/assets/asset_error.h"
#include "platform/assets/assets.h"
#include "platform/assets/files.h"
#include "platform/render/map_renderer.h"
#include "rails/guide_colors.h"

namespace windup::rails {
namespace {

constexpr float kNewSegmentLength = 20;
// One straight segment, 20 long, with its handles at 5 and 15: the same layout that addPoint gives
// to a new segment.
const RailTrack kNewTrack{"props/rail_wood", {{{0, 0.3f, 0}, {Vec3(5, 0.3f, 0), Vec3(15, 0.3f, 0)}, {20, 0.3f, 0}}}};

RailTrack ReadTrack(const std::filesystem::path& file) {
  try {
    return *RailTrack::Decode(ReadFile(file));
  } catch (const AssetError& error) {
    // Puts the path in front of the message, so that it tells which file is at fault.
    throw AssetError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

BezierManager& AddTrack(const RailTrack& source) {
  auto& track = NewObject("Track").Add<BezierManager>();
  track.meshPieceTemplate = LoadAsset<Model>(source.piece);
  if (!track.meshPieceTemplate) throw AssetError(fmt::format("there is no piece {}", source.piece));
  // Stands beside the track and not below it, since each child of the track counts as a segment.
  track.meshContainer = NewObject("Rail");
  // Added segments are sampled as finely as the first one, so the source must have at least one.
  track.splinePoints = source.segments.front().samples;
  track.distance = kNewSegmentLength;
  for (const RailSegment& segment : source.segments) EditedFragment::AddTo(*track.object, segment);
  // Comes last, as it makes one piece for each segment that is already there.
  track.applymesh();
  return track;
}

void AddCommands(ui::Node screen, RailEditor& editor) {
  using namespace ui;
  const Node bar = AddCard(screen, "Commands").Size(1040, 100).At(Anchor::kBottom, {0, 12}).Row().Pad({22, 12, 22, 20});
  AddButton(bar, "Add", "Add", "plus", kTeal, kSmall).OnClick(editor, &RailEditor::Add);
  AddButton(bar, "Remove", "Remove", "minus", kCoral, {190, 64}).OnClick(editor, &RailEditor::Remove);
  AddSpacer(bar);
  // Both switches start on, as the rail has just been built and the guides are drawn from the
  // start.
  AddSwitch(bar, "Rail", "Rail", true).Size(160, 64).Get<Toggle>().onChanged.Connect(&editor, &RailEditor::ShowRail);
  AddSwitch(bar, "Guides", "Guides", true)
      .Size(195, 64)
      .Get<Toggle>()
      .onChanged.Connect(&editor, &RailEditor::ShowGuides);
  AddSpacer(bar);
  AddButton(bar, "Save", "Save", "check", kGreen, kSmall).OnClick(editor, &RailEditor::Save);
}

void AddTexts(ui::Node screen, RailEditor& editor) {
  using namespace ui;
  // The name is read once, here, so `file` must be set by now.
  AddTitle(screen, "File", editor.file.filename(), 34).At(Anchor::kTopLeft, {kMargin, -12});
  // The editor keeps these two captions so that it can change their text later.
  editor.status = AddCaption(screen, "Status").At(Anchor::kTopLeft, {kMargin, -58});
  editor.readout = AddCaption(screen, "Readout", "", 26).At(Anchor::kBottom, {0, 122});

  const Node help = AddImage(screen, "Help", kGlass).Size(350, 126).At(Anchor::kTopRight, {-12, -12}).Column(0);
  AddCaption(help, "Joints", "Drag a joint; Shift lifts it", 17).Tint(kJointHue.light);
  AddCaption(help, "Handles", "Drag a handle to curve", 17).Tint(kHandleHue.light);
  AddCaption(help, "Banks", "Drag up or down to bank", 17).Tint(kBankHue.light);
  AddCaption(help, "View", "View: right button, wheel, WASD", 17);
}

}  // namespace

RailEditor& OpenEditor(const std::filesystem::path& file) {
  // A file called loop.rail belongs to the map "map_loop"; its folder plays no part.
  const auto map = LoadMap("map_" + file.stem().string());
  if (!map) throw AssetError(fmt::format("there is no baked map named {}", file.stem().string()));
  const bool isNew = !std::filesystem::exists(file);
  const RailTrack source = isNew ? kNewTrack : ReadTrack(file);
  BezierManager& track = AddTrack(source);
  NewObject("Map").Add<MapRenderer>(map);

  Object& eye = NewObject("Eye");
  eye.Add<Camera>();
  auto& editor = NewObject("Editor").Add<RailEditor>();
  editor.file = file;
  editor.piece = source.piece;
  // Encoded afresh instead of taken from the file, so it has the form that Encode gives to the
  // same track. A new track has nothing saved yet.
  if (!isNew) editor.savedText = source.Encode();
  editor.track = track;
  editor.camera = eye.Add<SurveyCamera>();
  editor.knobs = ui::NewCanvas("Knobs");

  const ui::Node screen = ui::NewCanvas("Panel", 1);
  AddCommands(screen, editor);
  AddTexts(screen, editor);
  return editor;
}

}  // namespace windup::rails
