#pragma once

#include <string>
#include <string_view>

namespace windup::server {

// The bytes in gzip's format, as a browser takes them with "Content-Encoding: gzip".
std::string Gzip(std::string_view bytes);

}  // namespace windup::server
