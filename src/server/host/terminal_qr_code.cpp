#include "server/host/terminal_qr_code.h"

#include <qrencode.h>

#include <memory>
#include <stdexcept>

namespace windup::server {
namespace {

// Bright white on black: a light module is drawn, a dark one is left to the background.
constexpr std::string_view kColours = "\x1b[97;40m";
constexpr std::string_view kReset = "\x1b[0m";

// By which of its two modules are light: none, the lower, the upper, both.
constexpr std::string_view kHalfBlocks[] = {" ", "\u2584", "\u2580", "\u2588"};

}  // namespace

TerminalQrCode::TerminalQrCode(std::string_view text) {
  const std::string terminated(text);
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeString(terminated.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), QRcode_free);
  if (!code) throw std::runtime_error("cannot make a QR code of " + terminated);
  width = code->width;
  dark.reserve(width * width);
  // The lowest bit of each byte says whether that module is dark.
  for (int index = 0; index < width * width; ++index) dark.push_back(code->data[index] & 1);
}

bool TerminalQrCode::IsDark(int x, int y) const {
  return x >= 0 && y >= 0 && x < width && y < width && dark[y * width + x];
}

std::string TerminalQrCode::Draw() const {
  std::string drawing;
  for (int top = -kQuietZone; top < width + kQuietZone; top += 2) drawing += DrawLine(top);
  return drawing;
}

std::string TerminalQrCode::DrawLine(int top) const {
  std::string line(kColours);
  for (int x = -kQuietZone; x < width + kQuietZone; ++x) {
    line += kHalfBlocks[(IsDark(x, top) ? 0 : 2) + (IsDark(x, top + 1) ? 0 : 1)];
  }
  return line.append(kReset).append("\n");
}

}  // namespace windup::server
