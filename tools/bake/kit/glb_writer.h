#pragma once

#include <tiny_gltf.h>

#include <string>
#include <vector>

namespace windup::bake {

// A binary glTF file in the making, with one scene and one buffer. The `Add` functions give the new entry's index.
class GlbWriter {
 protected:
  GlbWriter();

  template <class T>
  static int Append(std::vector<T>& list, T entry) {
    list.push_back(std::move(entry));
    return static_cast<int>(list.size()) - 1;
  }

  int AddView(const void* data, size_t size);

  template <class T, class Convert>
  int AddAccessor(const std::vector<T>& source, int type, Convert convert,
                  int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    std::vector<decltype(convert(source[0]))> values;
    for (const T& entry : source) values.push_back(convert(entry));
    tinygltf::Accessor accessor;
    accessor.bufferView = AddView(values.data(), values.size() * sizeof values[0]);
    accessor.count = values.size();
    accessor.type = type;
    accessor.componentType = componentType;
    return Append(file.accessors, accessor);
  }

  std::string Bytes();

  tinygltf::Model file;
};

}  // namespace windup::bake
