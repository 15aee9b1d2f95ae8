#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/world/runtime.h"

namespace windup::fuzz {

// One runtime on virtual time for all of a fuzzer's inputs, which prints nothing.
inline Runtime& QuietRuntime() {
  static VirtualClock clock;
  static Runtime runtime(clock, {.printFrom = Log::Level::None});
  return runtime;
}

// Writes the input, byte for byte, as the file that the code under test will read.
inline void WriteInput(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace windup::fuzz
