#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace windup::bake {

// Writes a zip file of the given names and contents. The stamp says what it was made from.
void WriteBundle(const std::filesystem::path& path, const std::map<std::string, std::string_view>& files,
                 const std::string& stamp);

// Nothing when the file is not a bundle written by WriteBundle.
std::optional<std::string> ReadBundleStamp(const std::filesystem::path& path);

}  // namespace windup::bake
