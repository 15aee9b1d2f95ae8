/*
 * Maps source extensions to the functions that bake them; sources that are ready as they stand are
 * copied.
 */
#include "bake/bakers.h"

#include "bake/effect/effect_baker.h"
#include "bake/map/map_baker.h"
#include "bake/model/model_baker.h"
#include "bake/motion/motion_baker.h"
#include "bake/sound/sound_baker.h"
#include "bake/ui/drawing_baker.h"
#include "bake/ui/font_baker.h"

namespace windup::bake {
namespace {

// Reading through the job, even for a plain copy, records the file among the job's inputs.
void Copy(Job& job) { job.Emit(job.Source().filename(), job.Read(job.Source())); }

}  // namespace

const std::vector<Baker>& AllBakers() {
  // Static, because the bakery keeps pointers to these entries while it works. The copied kinds
  // name no code folders of their own.
  static const std::vector<Baker> bakers = {
      {".fonts", BakeFonts, {"tools/bake/ui"}},
      {".effects", BakeEffects, {"tools/bake/effect", "src/platform/render"}},
      {".glb", Copy},
      {".map", BakeMap, {"tools/bake/kit", "tools/bake/map", "src/platform/rail"}},
      {".model", BakeModels, {"tools/bake/kit", "tools/bake/model"}},
      {".motion", BakeMotions, {"tools/bake/kit", "tools/bake/model", "tools/bake/motion", "src/platform/animation"}},
      {".ogg", Copy},
      {".png", Copy},
      {".rail", BakeTrack, {"tools/bake/map", "src/platform/rail"}},
      {".sound", BakeSounds, {"tools/bake/sound"}},
      {".svg", BakeDrawing, {"tools/bake/ui"}},
  };
  return bakers;
}

}  // namespace windup::bake
