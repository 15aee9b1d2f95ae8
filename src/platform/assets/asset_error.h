#pragma once

#include <stdexcept>

namespace windup {

// A file, a bundle or an asset cannot be read; the text says why.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace windup
