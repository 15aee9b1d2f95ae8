#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "bake/text/statement.h"

namespace windup::bake {

// Gives the text of a file, or throws.
using SourceReader = std::function<std::string(const std::filesystem::path&)>;

// Parses a source and carries out its directives, so that only a baker's own statements are left:
//   include FILE            beside the including file or, with a leading /, from the top of the sources; once only
//   let NAME=VALUE ...      until the end of the block; used as $NAME, ${NAME}, or $NAME.x for one number of a list
//   define NAME A B=1 ...   a macro, called as `NAME 5 B=2`. The lines below a call take the place of `children` in its
//                           body, or follow it. Options that are no parameters go on a `group` round the body.
//   repeat COUNT [NAME]     with NAME (or i) counting from 0
//   for NAME VALUE ...
//   if VALUE ... else       `if A is B` compares words
Script Expand(const std::filesystem::path& file, const SourceReader& read);

}  // namespace windup::bake
