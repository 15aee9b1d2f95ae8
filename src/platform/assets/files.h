#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace windup {

// Contents of files are bytes in a string. All of these throw AssetError.
std::string ReadFile(const std::filesystem::path& path);
// The whole range must lie inside the file.
std::string ReadFileRange(const std::filesystem::path& path, int64_t offset, int64_t size);
// Creates the folders, and replaces the file in one step, so that no reader sees half of it.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// Whether the name, joined to a folder, stays inside that folder.
bool IsContainedName(std::string_view name);

}  // namespace windup
