/*
 * The command line of the asset baker. After the options are parsed, one of three jobs runs:
 * writing the app icons, which wins over the others, drawing a preview, or baking, when neither is
 * asked for. An exception from any of them ends as one line on stderr and a failing exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "bake/bakery.h"
#include "bake/model/preview.h"
#include "bake/ui/app_icons.h"
#include "platform/assets/files.h"

namespace {

using namespace windup;
using namespace windup::bake;

// Errors are reported together at the end, and do not hide the summary of what was written; one is
// enough for a failing exit code.
int Bake(const BakeFolders& folders) {
  const BakeReport report = BakeAll(folders);
  for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
  if (report.bundlesWritten > 0) {
    fmt::print("Baked {} source(s), wrote {} bundle(s)\n", report.sourcesBaked, report.bundlesWritten);
  }
  return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Preview(const BakeFolders& folders, const std::string& source, const std::string& sheet, const std::string& only) {
  // The user gives a path from the working directory, while the job takes it relative to the
  // source folder.
  Job job(folders.sources, std::filesystem::relative(source, folders.sources));
  const PreviewSheet preview = PreviewModels(job, only);
  WriteFile(sheet, preview.picture->Encode());
  fmt::print("{}", preview.summary);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  BakeFolders folders{"assets", "build/streaming", "build/bake-cache"};
  std::pair<std::string, std::string> preview;
  std::string only;
  std::string appIcons;

  CLI::App app("Turns the text sources of Windup's assets into bundles.", "windup-bake");
  // Must come before the options are added, as each takes its defaults on creation.
  app.option_defaults()->always_capture_default();
  app.add_option("--sources", folders.sources, "The folder of the sources");
  app.add_option("--bundles", folders.bundles, "Where the bundles go");
  app.add_option("--cache", folders.cache, "Where earlier results are kept; $WINDUP_BAKE_CACHE overrides it");
  app.add_option("--preview", preview, "Draw a source's models from all sides instead")->option_text("MODEL PNG");
  app.add_option("--only", only, "Preview only the model of this name");
  app.add_option("--app-icons", appIcons, "Write the icons for a home screen, and the web app's manifest, instead")
      ->option_text("FOLDER");
  CLI11_PARSE(app, argc, argv);
  // Read after the parsing, so that it wins over --cache; an empty value counts as unset.
  if (const char* cache = std::getenv("WINDUP_BAKE_CACHE"); cache && *cache) folders.cache = cache;

  try {
    if (!appIcons.empty()) {
      WriteAppIcons(folders.sources, appIcons);
      return EXIT_SUCCESS;
    }
    return preview.first.empty() ? Bake(folders) : Preview(folders, preview.first, preview.second, only);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
