// An asset bundle as it may be found among the game's files or downloaded: the input is the whole zip file. Opening it
// may refuse it with an AssetError alone; loading or preloading each of its files gives the asset, or an error that
// names it, and never a fault.

#include "fuzz/fuzz_runtime.h"
#include "platform/animation/motion.h"
#include "platform/assets/asset_error.h"
#include "platform/assets/bundle.h"
#include "platform/assets/map.h"
#include "platform/assets/model.h"
#include "platform/assets/picture.h"
#include "platform/audio/sound_clip.h"
#include "platform/rail/rail_track.h"
#include "platform/render/effect.h"
#include "platform/storage/temp_folder.h"
#include "platform/ui/paint/font.h"
#include "platform/world/runtime.h"

namespace windup::fuzz {
namespace {

template <class... Assets>
void LoadEach(const Bundle& bundle, const std::string& fileName) {
  const auto load = [&]<class T>() {
    if (fileName.ends_with(T::kExtension)) bundle.Load<T>(fileName.substr(0, fileName.size() - T::kExtension.size()));
  };
  (load.template operator()<Assets>(), ...);
}

}  // namespace
}  // namespace windup::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace windup;
  static const TempFolder folder;
  const Runtime::Scope scope(fuzz::QuietRuntime());
  const std::filesystem::path file = folder / "bundle";
  fuzz::WriteInput(file, data, size);
  try {
    const Bundle bundle(file);
    for (const std::string& name : bundle.FileNames()) {
      fuzz::LoadEach<Picture, Model, Map, SoundClip, Motion, RailTrack, Effect, Font>(bundle, name);
      try {
        bundle.Preload(name);
      } catch (const std::exception&) {  // what the game's delivery catches
      }
    }
  } catch (const AssetError&) {
  }
  return 0;
}
