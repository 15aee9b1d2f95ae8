#pragma once

#include <memory>
#include <string>

#include "bake/job.h"
#include "platform/assets/picture.h"

namespace windup::bake {

struct PreviewSheet {
  std::shared_ptr<const Picture> picture;
  std::string summary;  // a line for each model, with its triangles and its size
};

// A row of views for each model of a .model source (or `only` for that one), and below them its pictures.
PreviewSheet PreviewModels(Job& job, const std::string& only);

}  // namespace windup::bake
