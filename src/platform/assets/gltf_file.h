#pragma once

#include <tiny_gltf.h>

#include <string_view>
#include <vector>

#include "platform/assets/asset_error.h"

namespace windup {

// A parsed binary glTF file with checked access to its data, for decoders (not for game code). Throws AssetError.
// Values come as they are stored: see gltf_space.h. An image's `image` holds its file, not its pixels.
class GltfFile {
 public:
  explicit GltfFile(std::string_view bytes);

  const tinygltf::Model* operator->() const { return &file; }

  // The elements of an accessor, each cut or filled up with ones to `width` numbers.
  std::vector<float> Numbers(int accessor, int width) const;

  template <class T>
  static const T& At(const std::vector<T>& list, int index) {
    if (index < 0 || index >= std::ssize(list)) throw AssetError("a glTF index is out of range");
    return list[index];
  }

 private:
  tinygltf::Model file;
};

}  // namespace windup
