#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/job.h"
#include "bake/model/rasteriser.h"
#include "platform/assets/model.h"

namespace windup::bake {

// What a .model source describes. Its statements are
//   model NAME                 see model_builder.h; with fine=1 there is also NAME_fine, for close-ups, and NAME is
//   leaner sketch NAME                a model that only the pictures use load FILE                  makes another
//   source's models known to the pictures picture [BUNDLE/]NAME      size=W,H view=PITCH,YAW,ROLL focus=X,Y,Z radius=
//   team=red|blue|COLOR outline=PIXELS
//     show MODEL               takes at=, turn= and scale=
//       pose NODE PITCH,YAW,ROLL
//       hide NODE
//       show MODEL on=NODE
class ModelSource {
 public:
  explicit ModelSource(Job& job);

  std::vector<std::pair<std::string, Model>> models;
  std::vector<std::pair<std::string, Image>> pictures;

 private:
  Image Draw(const Statement& picture) const;
  Triangles Show(const Statement& show, Color teamColor) const;

  const Palette& palette;
  std::map<std::string, Model> known;  // to the pictures, which show them fine
};

}  // namespace windup::bake
