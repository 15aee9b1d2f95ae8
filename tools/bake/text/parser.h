#pragma once

#include <string>
#include <string_view>

#include "bake/text/statement.h"

namespace windup::bake {

// The statements of a text, as written. Blanks part the words of a line except inside "quotes" and (brackets), a word
// that starts with # begins a comment, and a line that ends in \ goes on in the next.
Script Parse(std::string_view text, const std::string& fileName);

}  // namespace windup::bake
