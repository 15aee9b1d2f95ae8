#pragma once

#include <map>
#include <string>

#include "bake/text/statement.h"

namespace windup::bake {

// The variables that one block of a source sees.
class Variables {
 public:
  // Arithmetic is worked out here, so that `$a*2` means what it says when a is `1+1`.
  void Set(const std::string& name, const Value& value);
  // The value with each variable in it replaced.
  Value Fill(const Value& value) const;

 private:
  std::map<std::string, std::string, std::less<>> texts;
};

}  // namespace windup::bake
