#include "server/host/terminal_qr_code.h"

#include <gtest/gtest.h>
#include <qrencode.h>

#include <map>
#include <sstream>

namespace windup::test {
namespace {

using server::TerminalQrCode;

constexpr std::string_view kColours = "\x1b[97;40m";
constexpr std::string_view kReset = "\x1b[0m";

// Light is true. Each half block stands for its two modules, the upper one first.
const std::map<std::string, std::pair<bool, bool>> kBlocks = {
    {" ", {false, false}}, {"\u2584", {false, true}}, {"\u2580", {true, false}}, {"\u2588", {true, true}}};

using Modules = std::vector<std::vector<bool>>;

// Reads a drawing back into its rows of light modules, checking the colours of every line on the way.
Modules Undraw(const std::string& drawing) {
  Modules rows;
  std::istringstream lines(drawing);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_TRUE(line.starts_with(kColours) && line.ends_with(kReset)) << "a line without its own colours";
    std::string_view blocks(line);
    blocks.remove_prefix(kColours.size());
    blocks.remove_suffix(kReset.size());
    std::vector<bool> upper, lower;
    while (!blocks.empty()) {
      const std::size_t length = blocks.front() == ' ' ? 1 : 3;
      const auto block = kBlocks.find(std::string(blocks.substr(0, length)));
      if (block == kBlocks.end()) {
        ADD_FAILURE() << "not a half block in " << line;
        return rows;
      }
      upper.push_back(block->second.first);
      lower.push_back(block->second.second);
      blocks.remove_prefix(length);
    }
    rows.push_back(upper);
    rows.push_back(lower);
  }
  return rows;
}

// What libqrencode itself makes of the text, as rows of light modules.
Modules Encoded(const std::string& text) {
  QRcode* code = QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
  Modules rows(code->width, std::vector<bool>(code->width));
  for (int y = 0; y < code->width; ++y) {
    for (int x = 0; x < code->width; ++x) rows[y][x] = !(code->data[y * code->width + x] & 1);
  }
  QRcode_free(code);
  return rows;
}

TEST(TerminalQrCode, DrawsLibqrencodesModulesInsideALightQuietZone) {
  constexpr int kQuiet = TerminalQrCode::kQuietZone;
  for (const std::string text : {"http://127.0.0.1:7350/", "https://192.168.1.20:7350/",
                                 "https://play.example.org:7350/key/"
                                 "9f2c4e1a0b7d3c5e8f6a2b4c1d0e9f8a7b6c5d4e3f2a1b0c9d8e7f6a5b4c3d2e1f0"}) {
    SCOPED_TRACE(text);
    const Modules expected = Encoded(text);
    const int width = static_cast<int>(expected.size());
    const TerminalQrCode code(text);
    ASSERT_EQ(code.Width(), width);

    const Modules drawn = Undraw(code.Draw());
    // The symbol's side is odd, so the last line's lower half lies beyond the quiet zone, and is light too.
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(width + 2 * kQuiet + 1));
    for (int y = 0; y < std::ssize(drawn); ++y) {
      ASSERT_EQ(drawn[y].size(), static_cast<std::size_t>(width + 2 * kQuiet)) << "row " << y;
      for (int x = 0; x < std::ssize(drawn[y]); ++x) {
        const int symbolX = x - kQuiet, symbolY = y - kQuiet;
        const bool inside = symbolX >= 0 && symbolY >= 0 && symbolX < width && symbolY < width;
        EXPECT_EQ(drawn[y][x], inside ? expected[symbolY][symbolX] : true) << "module " << x << ", " << y;
        EXPECT_EQ(code.IsDark(symbolX, symbolY), !drawn[y][x]);
      }
    }
  }
}

TEST(TerminalQrCode, RefusesWhatNoQrCodeHolds) {
  EXPECT_THROW(TerminalQrCode(""), std::runtime_error);
  EXPECT_THROW(TerminalQrCode(std::string(4000, 'x')), std::runtime_error);
}

}  // namespace
}  // namespace windup::test
