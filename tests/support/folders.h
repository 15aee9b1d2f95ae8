/*
 * Declares where tests find the source and build folders.
 */
#pragma once

#include <filesystem>

#include "platform/storage/temp_folder.h"

namespace windup::test {

std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

}  // namespace windup::test
