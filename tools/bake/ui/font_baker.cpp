/*
 * Copies the fonts that a script lists into the bundle, byte for byte, under the names it gives
 * them.
 */
#include "bake/ui/font_baker.h"

#include "platform/assets/asset_error.h"
#include "platform/ui/paint/font.h"

namespace windup::bake {

void BakeFonts(Job& job) {
  for (const Statement& statement : job.ReadScript()) {
    if (statement.keyword != "font") statement.Fail("expected 'font NAME FILE'");
    std::string bytes = job.Read(statement.Arg(1).text);
    try {
      // Decoded only to reject a bad file at its own statement; the result is dropped.
      Font::Decode(bytes);
    } catch (const AssetError& error) {
      statement.Fail(error.what());
    }
    job.Emit(statement.Arg(0).text + std::string(Font::kExtension), std::move(bytes));
  }
}

}  // namespace windup::bake
