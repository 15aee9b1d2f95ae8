#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace windup {

// A store of secrets outside the data folder's files: the desktop's key store, or the browser's.
class KeyRing {
 public:
  // Null where there is no desktop session. Each data folder has its own secrets.
  static std::unique_ptr<KeyRing> OfDesktop(const std::filesystem::path& dataFolder);

  virtual ~KeyRing() = default;

  virtual std::optional<std::string> Get(const std::string& name) = 0;
  // False if the key store did not take it.
  virtual bool Set(const std::string& name, const std::string& secret) = 0;
};

}  // namespace windup
