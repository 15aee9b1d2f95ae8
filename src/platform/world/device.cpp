/*
 * Passes on plain web addresses to the listeners of a signal and opens nothing itself.
 */
#include "platform/world/device.h"

#include <algorithm>

namespace windup {

bool Device::OpenUrl(const std::string& address) {
  const bool isWeb = address.starts_with("http://") || address.starts_with("https://");
  // Spaces, control characters and bytes outside ASCII must arrive percent-encoded.
  const bool isPlain = std::ranges::all_of(address, [](unsigned char letter) { return letter > ' ' && letter < 0x7f; });
  if (!isWeb || !isPlain) {
    Log::Info("Refused to open something that is not a web address");
    return false;
  }
  onOpenUrl.Emit(address);
  return true;
}

}  // namespace windup
