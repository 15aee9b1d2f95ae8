#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace windup::server {

// A QR code of a text, drawn for a terminal: two rows of modules to a line of Unicode half blocks, in explicit light
// on dark colours, so that it reads the same on a dark terminal as on a light one.
class TerminalQrCode {
 public:
  static constexpr int kQuietZone = 4;  // light modules around the symbol, as scanners need

  // Throws std::runtime_error if the text does not fit in a QR code.
  explicit TerminalQrCode(std::string_view text);

  // Modules across the symbol, without the quiet zone.
  int Width() const { return width; }
  // Outside the symbol everything is light.
  bool IsDark(int x, int y) const;

  // Lines that end in '\n', each of which sets its colours and resets them before the end.
  std::string Draw() const;

 private:
  std::string DrawLine(int top) const;

  int width = 0;
  std::vector<bool> dark;  // row by row
};

}  // namespace windup::server
