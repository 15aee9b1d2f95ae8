/*
 * Keeps GPU copies of meshes, maps and pictures, made on first use and shared until the asset is
 * gone. CopyOf finds a copy or uploads it; Bind and Draw put it to use, and Draw counts triangles
 * and calls. A frame runs from BeginFrame, which clears the counts, to EndFrame, which frees the
 * copies of dead assets and reports.
 */
#include "platform/render/gl/gpu.h"

#include "platform/render/gl/program.h"

namespace windup::gl {
namespace {

Texture UploadPixels(const Picture& picture, const uint8_t* pixels) {
  Texture texture;
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width(), picture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  return texture;
}

// Premultiplied, so that filtering leaves no dark fringes.
Texture UploadPicture(const Picture& picture) {
  std::vector<uint8_t> pixels = picture.CopyPixels();
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    // Alpha itself stays as it is; a red of 200 at alpha 128 becomes 200 x 128 / 255 = 100.
    for (std::size_t channel = i; channel < i + 3; ++channel) pixels[channel] = pixels[channel] * pixels[i + 3] / 255;
  }
  Texture texture = UploadPixels(picture, pixels.data());
  // Works on the texture that UploadPixels has left bound, and averages colours that are already
  // multiplied.
  glGenerateMipmap(GL_TEXTURE_2D);
  return texture;
}

GpuMap UploadMap(const Map& map) {
  // The lightmap gets no mipmaps, so it has to be bound with a sampler that asks for none; with
  // another the texture would count as incomplete.
  GpuMap copy{UploadPixels(*map.lightmap, map.lightmap->CopyPixels().data())};
  for (const MapChunk& chunk : map.chunks) copy.chunks.emplace_back(chunk);
  return copy;
}

void Configure(const Sampler& sampler, GLint shrinking, GLint wrap) {
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, shrinking);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

template <class Asset, class Copy>
template <class Upload>
const Copy& Gpu::Cache<Asset, Copy>::Get(const std::shared_ptr<const Asset>& asset, Upload upload) {
  // Entries go by address, and a new asset may be given the address of a dead one. The expiry
  // check keeps it from being drawn with the dead one's copy.
  if (const auto found = entries.find(asset.get()); found != entries.end()) {
    if (!found->second.asset.expired()) return found->second.copy;
    entries.erase(found);
  }
  return entries.emplace(asset.get(), Entry{asset, upload(*asset)}).first->second.copy;
}

template <class Asset, class Copy>
std::size_t Gpu::Cache<Asset, Copy>::Sweep() {
  std::erase_if(entries, [](const auto& entry) { return entry.second.asset.expired(); });
  return entries.size();
}

Gpu::Gpu() {
  Configure(samplers[static_cast<int>(Sampling::Clamped)], GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
  Configure(samplers[static_cast<int>(Sampling::Repeating)], GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
  Configure(samplers[static_cast<int>(Sampling::NoMipmaps)], GL_LINEAR, GL_CLAMP_TO_EDGE);
}

const Geometry& Gpu::CopyOf(const std::shared_ptr<const Mesh>& mesh) {
  return meshes.Get(mesh, [](const Mesh& source) { return Geometry(source); });
}

const GpuMap& Gpu::CopyOf(const std::shared_ptr<const Map>& map) { return maps.Get(map, UploadMap); }

const Texture& Gpu::CopyOf(const std::shared_ptr<const Picture>& picture) {
  return pictures.Get(picture, UploadPicture);
}

void Gpu::Bind(const Texture& texture, Sampling sampling) const {
  // Acts on the active texture unit, which has to be kPictureUnit for the sampler below to apply
  // to this texture.
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindSampler(kPictureUnit, samplers[static_cast<int>(sampling)]);
}

void Gpu::Draw(const Geometry& geometry, std::size_t firstIndex, std::size_t indexCount) {
  if (indexCount == 0) return;
  geometry.Draw(firstIndex, indexCount);
  stats.triangles += static_cast<int>(indexCount / 3);
  ++stats.drawCalls;
}

void Gpu::BeginFrame() { stats = {}; }

FrameStats Gpu::EndFrame() {
  // Sweep returns how many copies remain, so this line both frees and counts.
  stats.residentAssets = static_cast<int>(meshes.Sweep() + maps.Sweep() + pictures.Sweep());
  return stats;
}

}  // namespace windup::gl
