/*
 * Drives the rail editor the way a user would, by tapping buttons, dragging knobs and reading
 * labels, then checks the saved file. Every test works on a track file in a temporary folder;
 * where that file is missing, the editor opens with a one-segment track. SaveAndRead goes through
 * the Save button and decodes the file again, so it covers the editor and the file format
 * together.
 */
#include "platform/assets/asset_error.h"
#include "platform/assets/files.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/temp_folder.h"
#include "rails/editor_scene.h"
#include "support/folders.h"
#include "support/hands.h"
#include "support/shots.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

using testing::HasSubstr;

class RailEditorTest : public WorldTest {
 protected:
  rails::RailEditor& Open() {
    rails::RailEditor& editor = rails::OpenEditor(file);
    // Gives the new scene a few frames to build before anything is looked up in it.
    Run(0.1f);
    return editor;
  }

  std::vector<RailSegment> SaveAndRead() {
    hands.Tap("Save");
    return RailTrack::Decode(ReadFile(file))->segments;
  }

  // The folder is declared before the path taken from it, since members are initialised in this
  // order.
  TempFolder folder;
  const std::filesystem::path file = folder / "branch_line.rail";
  Hands hands{runtime, [this] { Step(); }};
};

TEST_F(RailEditorTest, SavesAnUntouchedTrackAsItWas) {
  // The track is copied into the temporary folder, so saving does not touch the asset itself.
  const std::string text = ReadFile(SourceFolder() / "assets/maps/branch_line.rail");
  WriteFile(file, text);
  Open();
  EXPECT_THAT(hands.Read("Status"), HasSubstr("saved"));
  EXPECT_EQ(SaveAndRead(), RailTrack::Decode(text)->segments);
  SaveShot(runtime, "rail_editor");
}

TEST_F(RailEditorTest, AddsStraightOnAndRemovesAllButTheFirstSegment) {
  const rails::RailEditor& editor = Open();
  hands.Tap("Add");
  EXPECT_THAT(hands.Read("Status"), HasSubstr("2 segments, 40 units, changed"));
  EXPECT_EQ(editor.track->meshContainer->ChildCount(), 2);
  // The new segment carries on in the direction of the first: 20 units along x at the same height,
  // with its handles 5 units from either end.
  const RailSegment straightOn{{20, 0.3f, 0}, {Vec3(25, 0.3f, 0), Vec3(35, 0.3f, 0)}, {40, 0.3f, 0}};
  EXPECT_EQ(SaveAndRead().at(1), straightOn);

  hands.Tap("Remove");
  // The second tap finds a single segment left and keeps it, because a track needs at least one.
  hands.Tap("Remove");
  EXPECT_EQ(SaveAndRead().size(), 1u);
  EXPECT_FALSE(hands.Find("Joint2"));

  // With rail and guides switched off, a segment added afterwards must not bring its mesh, its
  // lines or the joint knobs back.
  hands.Tap("Rail");
  hands.Tap("Guides");
  hands.Tap("Add");
  EXPECT_FALSE(editor.track->HasMesh());
  EXPECT_FALSE(editor.track->Fragment(1).linR->IsLive());
  EXPECT_FALSE(hands.Find("Joint0"));
}

TEST_F(RailEditorTest, KeepsAJointClosedAndSmoothWhileItIsDraggedLiftedAndBanked) {
  const rails::RailEditor& editor = Open();
  editor.camera->range = 70;
  hands.Tap("Add");
  // The knob is looked up again at each call, so the position read is the current one.
  const auto dotOf = [&](const char* knob) { return hands.Find(knob)->Get<Rect>()->ScreenPosition(); };
  const Vec2 before = dotOf("Joint1");
  hands.Drag("Joint1", {30, 60});
  EXPECT_LT(glm::distance(dotOf("Joint1"), before + Vec2(30, 60)), 1) << "it stays under the pointer";
  // A plain drag moves the joint level with the ground, so its height stays at 0.3. Holding Shift
  // turns the same gesture into lifting.
  EXPECT_FLOAT_EQ(SaveAndRead()[0].end.y, 0.3f);

  hands.Send(KeyEvent{Key::Shift, true});
  hands.Drag("Joint1", {0, 60});
  // Released before the next drags, which would otherwise be made with Shift held.
  hands.Send(KeyEvent{Key::Shift, false});
  hands.Drag("Handle0B", {0, -40});
  hands.Drag("Bank1", {0, 50});

  const std::vector<RailSegment> saved = SaveAndRead();
  EXPECT_GT(saved[0].end.y, 2);
  EXPECT_GT(AngleBetween(saved[0].Tangent(1), kRight), 20);
  // Bending the end of segment 0 by more than 20 degrees must turn the start of segment 1 with it,
  // or the rail would have a kink at the joint.
  EXPECT_LT(AngleBetween(saved[0].Tangent(1), saved[1].Tangent(0)), 0.5f);
  EXPECT_NEAR(saved[0].banks[1], 20, 0.1f);
  // The bank belongs to the joint, so it is stored alike at the end of one segment and the start
  // of the next.
  EXPECT_NEAR(saved[1].banks[0], 20, 0.1f);
  EXPECT_GT(editor.track->meshContainer->Child(1).Get<MeshRenderer>()->mesh->boundsMax.y, saved[0].end.y);
}

TEST_F(RailEditorTest, SaysWhatItCannotOpenOrSave) {
  WriteFile(file, "piece props/rail_wood");
  EXPECT_THAT([&] { Open(); },
              testing::ThrowsMessage<AssetError>(HasSubstr("branch_line.rail: the track has no segment")));

  std::filesystem::remove(file);
  // CMakeLists.txt is a file and not a folder, so nothing can be written below it and the save is
  // bound to fail.
  Open().file = SourceFolder() / "CMakeLists.txt/branch_line.rail";
  hands.Tap("Save");
  EXPECT_THAT(hands.Read("Readout"), HasSubstr("Not saved"));
  // After a failed save the track still counts as changed.
  EXPECT_THAT(hands.Read("Status"), HasSubstr("changed"));
}

}  // namespace
}  // namespace windup::test
