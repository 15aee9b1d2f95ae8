#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/storage/key_ring.h"

namespace windup {

// The desktop's key store. One that is locked or hung is waited for briefly, once, and then left alone for the run.
class DesktopKeyRing final : public KeyRing {
 public:
  // Null where there is no desktop session. Each data folder has its own secrets.
  static std::unique_ptr<KeyRing> Open(const std::filesystem::path& dataFolder);

  std::optional<std::string> Get(const std::string& name) override;
  bool Set(const std::string& name, const std::string& secret) override;

 private:
  using Answer = std::optional<std::string>;

  explicit DesktopKeyRing(std::string folder) : folder(std::move(folder)) {}
  Answer Ask(std::function<Answer()> question);

  std::string folder;
  bool answering = true;
};

}  // namespace windup
