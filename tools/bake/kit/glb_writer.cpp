/*
 * Packs binary data into the single buffer of a glTF model and writes the model out as a binary
 * stream.
 */
#include "bake/kit/glb_writer.h"

#include <sstream>

#include "bake/text/statement.h"

namespace windup::bake {

GlbWriter::GlbWriter() {
  file.asset.generator = "windup-bake";
  file.defaultScene = Append(file.scenes, {});
  file.buffers.resize(1);
}

int GlbWriter::AddView(const void* data, size_t size) {
  std::vector<unsigned char>& buffer = file.buffers[0].data;
  tinygltf::BufferView view;
  view.buffer = 0;
  view.byteOffset = buffer.size();
  view.byteLength = size;
  buffer.insert(buffer.end(), static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + size);
  // Pads with zeros so that the next view starts at a multiple of 4: 10 bytes take up 12, while
  // byteLength stays 10.
  buffer.resize((buffer.size() + 3) / 4 * 4);
  return Append(file.bufferViews, view);
}

std::string GlbWriter::Bytes() {
  // glTF forbids an empty buffer. Once buffers[0] is gone, AddView has nothing to write to.
  if (file.bufferViews.empty()) file.buffers.clear();
  std::ostringstream bytes;
  tinygltf::TinyGLTF writer;
  writer.SetImageWriter(nullptr, nullptr);
  if (!writer.WriteGltfSceneToStream(&file, bytes, false, true)) throw BakeError("cannot encode a glTF file");
  return bytes.str();
}

}  // namespace windup::bake
