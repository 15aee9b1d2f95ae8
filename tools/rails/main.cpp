/*
 * Opens the editor on the track of the map named on the command line and runs its main loop. An
 * exception becomes a message on standard error and a failing exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/main_loop.h"
#include "platform/assets/assets.h"
#include "rails/editor_scene.h"

namespace {

using namespace windup;

void Edit(const std::filesystem::path& file) {
  Window window("Windup rails", std::nullopt);
  const SystemClock clock;
  Runtime runtime(clock);
  // Makes the runtime the current one, so it has to precede OpenEditor.
  const Runtime::Scope scope(runtime);
  rails::OpenEditor(file);
  RunMainLoop(window, runtime);
}

}  // namespace

int main(int argc, char** argv) {
  std::string map;
  // The assets folder lies beside the shipped folder's parent: /a/b/c gives /a/assets.
  std::filesystem::path sources = ShippedStreamingFolder().parent_path().parent_path() / "assets";
  CLI::App app("Edits the track of a map, assets/maps/MAP.rail");
  app.add_option("MAP", map, "Such as branch_line or workbench")->required();
  app.add_option("--sources", sources, "The folder of the assets' sources")->check(CLI::ExistingDirectory);
  CLI11_PARSE(app, argc, argv);

  try {
    Edit(sources / "maps" / (map + ".rail"));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "windup-rails: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
