#pragma once

#include <string>
#include <string_view>

namespace windup::bake {

// A hash of the bytes, in hexadecimal digits.
std::string Digest(std::string_view bytes);

}  // namespace windup::bake
