/*
 * Compares rail curves, their text form and meshes bent along them with values worked out by hand.
 * One right turn, banked from 0 to -90 degrees, serves the curve, the round trip through text and
 * the bending alike. Bad texts and a piece without length have to end in an AssetError whose
 * message names the cause.
 */
#include "platform/assets/asset_error.h"
#include "platform/rail/bend_mesh.h"
#include "platform/rail/rail_track.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// From along z to along x.
const RailSegment kRightTurn{kZero, {Vec3(0, 0, 4), Vec3(4, 0, 8)}, {8, 0, 8}, {0, -90}};

TEST(RailSegment, LooksAlongItsCurveAndBanksTheShortWay) {
  // Halfway, a cubic curve weighs its four points 1, 3, 3, 1 over 8: x = (0 + 0 + 12 + 8) / 8 =
  // 2.5 and z = (0 + 12 + 24 + 8) / 8 = 5.5.
  EXPECT_THAT(kRightTurn.Point(0.5f), IsNear(Vec3(2.5f, 0, 5.5f), 1e-4f));
  EXPECT_THAT(kRightTurn.Rotation(0.5f) * kForward, IsNear(Normalized({1, 0, 1}), 1e-4f));
  EXPECT_THAT(kRightTurn.Rotation(1) * kUp, IsNear(-kForward, 1e-4f)) << "it leans into the turn";

  // From 350 to 10 degrees the short way passes 0, so halfway the track is upright. The plain
  // mean, 180, would hang it upside down.
  const RailSegment sway{kZero, {kZero, kRight}, kRight, {350, 10}};
  EXPECT_THAT(sway.Rotation(0.5f) * kUp, IsNear(kUp, 1e-4f));
  // With the handle on the start the curve's derivative there is zero, so the direction has to
  // come from the points further on.
  EXPECT_THAT(sway.Rotation(0) * kForward, IsNear(kRight, 1e-4f)) << "its handle lies on its start";
}

TEST(RailTrack, ReadsWhatItWrote) {
  const RailTrack track{"props/rail", {kRightTurn, {{8, 0, 8}, {Vec3(9.25f, 0, 8), Vec3(11, -1.5f, 8)}, {12, -2, 8}}}};
  const auto read = RailTrack::Decode(track.Encode());
  EXPECT_EQ(read->piece, track.piece);
  EXPECT_EQ(read->segments, track.segments);
}

TEST(RailTrack, SaysWhyATextIsNoGood) {
  // Ends just before the sample count, so that each case can add its own count, a second segment
  // or nothing. A second segment has to begin at 0,0,3, where this one ends.
  const std::string first = "piece p\nsegment 0,0,0 0,0,1 0,0,2 0,0,3 0,0 ";
  const std::pair<std::string, const char*> cases[] = {
      {"piece p # and nothing else", "no segment"},
      {"segment 0,0,0 0,0,1 0,0,2 0,0,3 0,0 20", "no piece"},
      {first + "1", "2 to 1000 samples, not 1"},
      {first + "2000000000", "2 to 1000 samples"},
      {first + "20\nsegment 0,0,3 0,0,4 0,0,5 0,0,6 0,0 19", "segment 2 has 19 samples"},
      {first + "20\nsegment 0,0,4 0,0,4 0,0,5 0,0,6 0,0 20", "segment 2 does not start"},
      {first, "line 2"},
      {first + "20 7", "line 2"},
      {"piece p\nsegment nan,0,0 0,0,1 0,0,2 0,0,3 0,0 20", "line 2"},
      {"curve", "line 1"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { RailTrack::Decode(bad.first); }, ThrowsMessage<AssetError>(HasSubstr(bad.second)));
  }
}

TEST(BendMesh, StretchesThePieceOverTheSegmentAndTurnsItsCrossSection) {
  // The piece runs along x from -1 to 3, so its vertices land at 0, 0.5 and 1 of the segment. The
  // z of -2 becomes x = 2 at the start, and the y of 1 points along -z at the end, where the bank
  // is -90.
  Mesh piece{.vertices = {{{-1, 0, -2}}, {{1, 0, 0}}, {{3, 1, 0}}}};
  const Mesh bent = BendMesh(piece, kRightTurn);
  EXPECT_THAT(bent.vertices[0].position, IsNear(Vec3(2, 0, 0), 1e-4f)) << "turned, not mirrored";
  EXPECT_THAT(bent.vertices[1].position, IsNear(kRightTurn.Point(0.5f), 1e-4f));
  EXPECT_THAT(bent.vertices[2].position, IsNear(Vec3(8, 0, 7), 1e-4f));
  EXPECT_THAT(bent.vertices[2].normal, IsNear(-kForward, 1e-4f));
  EXPECT_NEAR(bent.boundsMax.x, 8, 1e-4f);

  // With one x for all vertices there is no range to spread over the segment.
  for (Vertex& vertex : piece.vertices) vertex.position.x = 5;
  EXPECT_THAT([&] { BendMesh(piece, kRightTurn); }, ThrowsMessage<AssetError>(HasSubstr("no length")));
}

}  // namespace
}  // namespace windup::test
