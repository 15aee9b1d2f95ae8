/*
 * Emits what ModelSource has read as encoded files. A name such as props/crate goes to bundle
 * props as crate, and one without a folder to the job's own bundle.
 */
#include "bake/model/model_baker.h"

#include "bake/kit/glb_encoder.h"
#include "bake/model/model_source.h"

namespace windup::bake {

void BakeModels(Job& job) {
  const auto emit = [&](const std::filesystem::path& name, std::string_view extension, std::string bytes) {
    job.Emit(name.has_parent_path() ? name.parent_path().string() : job.BundleName(),
             name.filename().string().append(extension), std::move(bytes));
  };
  const ModelSource source(job);
  for (const auto& [name, model] : source.models) emit(name, Model::kExtension, EncodeGlb(model));
  for (const auto& [name, image] : source.pictures) emit(name, Picture::kExtension, image.ToPicture()->Encode());
}

}  // namespace windup::bake
