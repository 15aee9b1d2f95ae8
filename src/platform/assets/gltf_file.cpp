/*
 * Parses a binary glTF file from memory and hands out its accessors as checked lists of floats.
 * The constructor lets tinygltf read the structure while KeepImageFile keeps it from decoding
 * pictures, then copies out the pictures that lie in buffer views. Numbers follows an accessor to
 * its view and the view to its buffer, and tests each range before it reads a byte from it.
 */
#include "platform/assets/gltf_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace windup {
namespace {

bool KeepImageFile(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                   int size, void*) {
  // A picture in a buffer view is left out here, because the constructor copies its bytes after
  // parsing.
  if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
  return true;
}

template <class T>
float ReadAs(const unsigned char* at, bool normalized) {
  // The bytes may lie at an address that is not aligned for T, so they are copied rather than read
  // through a cast pointer. A normalized value is divided by the type's largest: the byte 51
  // becomes 51 / 255 = 0.2.
  T value;
  std::memcpy(&value, at, sizeof value);
  return static_cast<float>(value) / (normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

float ReadComponent(const unsigned char* at, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(at, false);
    case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadAs<int8_t>(at, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadAs<int16_t>(at, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<uint8_t>(at, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<uint16_t>(at, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<uint32_t>(at, false);
    default: throw AssetError("a glTF accessor has an unknown type");
  }
}

// The result points into the model's own buffer, so it lasts only as long as that model does.
std::basic_string_view<unsigned char> ViewBytes(const tinygltf::Model& file, int index) {
  const tinygltf::BufferView& view = GltfFile::At(file.bufferViews, index);
  const std::vector<unsigned char>& buffer = GltfFile::At(file.buffers, view.buffer).data;
  // Comparing the length with what is left after the offset avoids a sum that could overflow. With
  // 100 bytes, an offset of 90 and a length of 20, 20 > 10 throws.
  if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
    throw AssetError("a glTF view lies outside its buffer");
  }
  return {buffer.data() + view.byteOffset, view.byteLength};
}

}  // namespace

GltfFile::GltfFile(std::string_view bytes) {
  tinygltf::TinyGLTF loader;
  loader.SetImageLoader(KeepImageFile, nullptr);
  loader.SetFsCallbacks({});  // a model may not refer to other files
  std::string error, warning;
  if (!loader.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                   static_cast<unsigned>(bytes.size()))) {
    throw AssetError("not a binary glTF file: " + error);
  }
  for (tinygltf::Image& image : file.images) {
    if (image.bufferView < 0) continue;
    const auto data = ViewBytes(file, image.bufferView);
    image.image.assign(data.begin(), data.end());
  }
}

std::vector<float> GltfFile::Numbers(int index, int width) const {
  const tinygltf::Accessor& accessor = At(file.accessors, index);
  const auto data = ViewBytes(file, accessor.bufferView);
  // ViewBytes has already checked this index, and has thrown for an accessor without a view.
  const int stride = accessor.ByteStride(file.bufferViews[accessor.bufferView]);
  const int components = tinygltf::GetNumComponentsInType(accessor.type);
  const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  // The last element needs only its own bytes, not a whole stride: three elements of 12 bytes at a
  // stride of 16 need 2 * 16 + 12 = 44. Testing the count against the view's size first keeps the
  // product small.
  if (stride <= 0 || components <= 0 || componentSize <= 0 || accessor.count == 0 || accessor.count > data.size() ||
      accessor.byteOffset > data.size() ||
      accessor.byteOffset + (accessor.count - 1) * stride + components * componentSize > data.size()) {
    throw AssetError("a glTF accessor lies outside its view");
  }

  // The ones show wherever the accessor has fewer components than asked for: a colour of three
  // numbers read with width 4 gets alpha 1.
  std::vector<float> numbers(accessor.count * width, 1);
  for (size_t element = 0; element < accessor.count; ++element) {
    const unsigned char* at = data.data() + accessor.byteOffset + element * stride;
    for (int i = 0; i < std::min(width, components); ++i) {
      const float number = ReadComponent(at + i * componentSize, accessor);
      if (!std::isfinite(number)) throw AssetError("a glTF number is not finite");
      numbers[element * width + i] = number;
    }
  }
  return numbers;
}

}  // namespace windup
