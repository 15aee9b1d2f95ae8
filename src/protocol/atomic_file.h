#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace windup {

// Replaces a file, readable by this user alone, so that a crash leaves either the old or the new content whole.
[[nodiscard]] std::error_code WriteAtomically(const std::filesystem::path& file, std::string_view content);

// Nothing if the file is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace windup
