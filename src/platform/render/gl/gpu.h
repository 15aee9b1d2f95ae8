#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/assets/picture.h"
#include "platform/render/frame_stats.h"
#include "platform/render/gl/geometry.h"

namespace windup::gl {

struct GpuMap {
  Texture lightmap;
  std::vector<Geometry> chunks;
};

// What the painters share: the GPU's copies of assets, made at first use and freed when the asset is gone, and the
// count of what is drawn.
class Gpu {
 public:
  enum class Sampling { Clamped, Repeating, NoMipmaps };

  Gpu();

  const Geometry& CopyOf(const std::shared_ptr<const Mesh>& mesh);
  const GpuMap& CopyOf(const std::shared_ptr<const Map>& map);
  const Texture& CopyOf(const std::shared_ptr<const Picture>& picture);

  void Bind(const Texture& texture, Sampling sampling) const;
  void Draw(const Geometry& geometry, std::size_t firstIndex, std::size_t indexCount);

  void BeginFrame();
  FrameStats EndFrame();

 private:
  template <class Asset, class Copy>
  struct Cache {
    // The weak pointer tells a dead asset from a new one at its address.
    struct Entry {
      std::weak_ptr<const Asset> asset;
      Copy copy;
    };

    template <class Upload>
    const Copy& Get(const std::shared_ptr<const Asset>& asset, Upload upload);
    std::size_t Sweep();

    std::unordered_map<const Asset*, Entry> entries;
  };

  Cache<Mesh, Geometry> meshes;
  Cache<Map, GpuMap> maps;
  Cache<Picture, Texture> pictures;
  Sampler samplers[3];  // by `Sampling`
  FrameStats stats;
};

}  // namespace windup::gl
