#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/storage/key_ring.h"

namespace windup {

// The desktop's key store. One that is locked or hung is waited for briefly, once, and then left alone for the run.
class DesktopKeyRing final : public KeyRing {
 public:
  // Of the data folder whose secrets these are, as an absolute path.
  explicit DesktopKeyRing(std::string folder) : folder(std::move(folder)) {}

  std::optional<std::string> Get(const std::string& name) override;
  bool Set(const std::string& name, const std::string& secret) override;

 private:
  using Answer = std::optional<std::string>;

  Answer Ask(std::function<Answer()> question);

  std::string folder;
  bool answering = true;
};

}  // namespace windup
