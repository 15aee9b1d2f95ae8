#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/job.h"

namespace windup::bake {

struct Baker {
  std::string_view extension;  // of the sources that it takes
  void (*bake)(Job&);
  // The folders, directly below tools/bake or src/platform, of the code that shapes its output: when that changes,
  // its sources are baked again. tools/bake/text counts for all.
  std::vector<std::string_view> code;
};

const std::vector<Baker>& AllBakers();

// A digest of a folder's code as this program was built from it.
std::string_view CodeFingerprint(std::string_view folder);

}  // namespace windup::bake
