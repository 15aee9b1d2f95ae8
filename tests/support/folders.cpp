/*
 * Returns the two folders that the build sets as macros.
 */
#include "support/folders.h"

namespace windup::test {

std::filesystem::path SourceFolder() { return WINDUP_SOURCE_DIR; }
std::filesystem::path BuildFolder() { return WINDUP_BUILD_DIR; }

}  // namespace windup::test
