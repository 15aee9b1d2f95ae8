#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/temp_folder.h"

namespace windup::bench {

// The real program, on its first launch, with a window that nobody sees and speakers that nobody hears.
class GameProcess {
 public:
  explicit GameProcess(std::vector<std::string> options = {});
  ~GameProcess();

  // Reads its log up to the line that holds these words, and returns that line. Throws if it ends first.
  std::string Await(std::string_view words);

  double PeakMegabytes() const;
  // Of all its threads, so far.
  double ProcessorSeconds() const;

 private:
  TempFolder dataFolder;
  pid_t process = 0;
  std::FILE* log = nullptr;
};

}  // namespace windup::bench
