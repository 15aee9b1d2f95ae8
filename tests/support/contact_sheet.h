#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/picture.h"
#include "platform/world/math.h"
#include "platform/world/runtime.h"

namespace windup::test {

// Many small frames in one picture, row by row.
class ContactSheet {
 public:
  ContactSheet(int columns, glm::ivec2 frameSize) : columns(columns), frameSize(frameSize) {}

  // Draws what the runtime's camera sees now.
  void Add(Runtime& runtime);
  // Writes build/shots/NAME.png.
  void Save(const std::string& name) const;

 private:
  int columns;
  glm::ivec2 frameSize;
  std::vector<std::shared_ptr<const Picture>> frames;
};

}  // namespace windup::test
