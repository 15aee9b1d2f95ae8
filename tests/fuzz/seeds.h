#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "protocol/relay/wire.h"

namespace windup::fuzz {

// Writes a seed, named "seed-NAME", into a fuzzer's folder of cases; the finds kept beside the seeds are left alone.
inline void WriteSeed(const std::filesystem::path& folder, const std::string& name, std::string_view bytes) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / ("seed-" + name), std::ios::binary).write(bytes.data(), std::ssize(bytes));
}

inline void WriteSeed(const std::filesystem::path& folder, const std::string& name, const protocol::Bytes& bytes) {
  WriteSeed(folder, name, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

// Runs the writer on the cases folder that the command line names.
inline int WriteSeeds(int argc, char** argv, void (*write)(const std::filesystem::path& cases)) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CASES-FOLDER\n", argv[0]);
    return 2;
  }
  write(argv[1]);
  return 0;
}

}  // namespace windup::fuzz
