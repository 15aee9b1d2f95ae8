#pragma once

#include <cstdint>
#include <string>

#include "platform/world/engine.h"

namespace windup {

class Image;
class Text;

// One taunt in the taunt panel.
class DanceButton : public Component {
 public:
  // `avtPath` is the taunt's item id. A taunt without a picture keeps the template's.
  void SetButton(const std::string& nameDance, std::uint8_t id, const std::string& avtPath);
  void _Dance();

  Ref<Text> txtNameDance;
  Ref<Image> avtDance;

 private:
  std::uint8_t idDance = 0;
};

}  // namespace windup
