#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace windup {

// The desktop's key store. One that is locked or hung is waited for briefly, once, and then left alone for the run.
class KeyRing {
 public:
  // Null where there is no desktop session. Each data folder has its own secrets.
  static std::unique_ptr<KeyRing> OfDesktop(const std::filesystem::path& dataFolder);

  std::optional<std::string> Get(const std::string& name);
  // False if the key store did not take it.
  bool Set(const std::string& name, const std::string& secret);

 private:
  using Answer = std::optional<std::string>;

  explicit KeyRing(std::string folder) : folder(std::move(folder)) {}
  Answer Ask(std::function<Answer()> question);

  std::string folder;
  bool answering = true;
};

}  // namespace windup
