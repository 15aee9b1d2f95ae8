#pragma once

#include "bake/kit/placement.h"
#include "bake/text/palette.h"
#include "platform/rail/rail_track.h"

// What a map builds along its track, so that it follows when the track is edited. A place on the track is a number:
// 2.5 is half way through the third segment.
namespace windup::bake {

//   sweep COLOR X,Y X,Y ...   from=PLACE to=PLACE
// A cross-section, given from left to right over the top, drawn along the track. A colour paints what follows it.
Triangles BuildSweep(const Statement& sweep, const RailTrack& track, const Palette& palette);

//   on_track PLACE
// Where the lines below it stand: upright on the track, with +z along it.
Mat4 PlaceOnTrack(const Statement& line, const RailTrack& track);

}  // namespace windup::bake
