#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace windup {

// Secrets in a folder, encrypted under a random key that lies beside them; only this user may read either file. That
// keeps them from other users, a glance and a search of the disk, but not from a program that runs as this user.
class EncryptedFile {
 public:
  using Secrets = std::map<std::string, std::string>;

  explicit EncryptedFile(const std::filesystem::path& folder)
      : secretsPath(folder / "secrets.bin"), keyPath(folder / "secrets.key") {}

  // None if either file is missing or damaged.
  Secrets Read() const;
  void Write(const Secrets& secrets) const;

 private:
  std::filesystem::path secretsPath;
  std::filesystem::path keyPath;
};

}  // namespace windup
