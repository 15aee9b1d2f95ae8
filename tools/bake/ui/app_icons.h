#pragma once

#include <filesystem>
#include <string_view>

namespace windup::bake {

// A picture of the game for a home screen: the gold key, as a sticker, on the sky.
struct AppIcon {
  std::string_view fileName;
  int side = 0;              // pixels
  std::string_view purpose;  // of the manifest: "any" is shown as it is, "maskable" is cut to a launcher's own shape
  float keyShare = 0;        // of the side
};

inline constexpr std::string_view kManifestName = "manifest.webmanifest";

// A maskable icon keeps only the circle of 80 % of its side for certain, which holds the key's square whole.
inline constexpr AppIcon kAppIcons[] = {
    {"icon-192.png", 192, "any", 0.68f},
    {"icon-512.png", 512, "any", 0.68f},
    {"icon-maskable.png", 512, "maskable", 0.54f},
};
// Painted to the corners, as a maskable one, since the phone rounds them itself.
inline constexpr AppIcon kTouchIcon = {"apple-touch-icon.png", 180, "", 0.66f};

// Writes the icons, and the web app's manifest that names them, into `folder`. Throws BakeError.
void WriteAppIcons(const std::filesystem::path& sources, const std::filesystem::path& folder);

}  // namespace windup::bake
