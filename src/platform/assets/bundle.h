#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

struct zip;

namespace windup {

// A zip file of assets. An asset type is any class with
//   static constexpr std::string_view kExtension = ".png";
//   static std::shared_ptr<const T> Decode(std::string_view bytes);  // throws when the bytes are no good
// and `Load<T>("name")` decodes the file "name.png" once and keeps the result while anyone holds it.
class Bundle {
 public:
  // Throws AssetError when the file is missing or is no sound zip file.
  explicit Bundle(const std::filesystem::path& path);

  const std::string& Name() const { return name; }
  // With their extensions, sorted.
  const std::vector<std::string>& FileNames() const { return fileNames; }
  bool HasFile(std::string_view fileName) const;
  // Throws AssetError when the file is missing or damaged.
  std::string Read(const std::string& fileName) const;
  // Reads a file through once, with the same errors; a picture is kept, ready for `Load`, for as long as the bundle.
  void Preload(const std::string& fileName) const;
  // Forgets the decoded assets that nobody else holds, but for those preloaded. Returns how many are left.
  std::size_t ReleaseUnused() const;

  template <class T>
  bool Has(std::string_view assetName) const {
    return HasFile(FileNameOf<T>(assetName));
  }

  // Null when there is no such asset, and, with a log line, when it is damaged.
  template <class T>
  std::shared_ptr<const T> Load(std::string_view assetName) const {
    const Decoder decode = [](std::string_view bytes) -> std::shared_ptr<const void> { return T::Decode(bytes); };
    return std::static_pointer_cast<const T>(LoadAs(typeid(T), FileNameOf<T>(assetName), decode));
  }

 private:
  using Decoder = std::shared_ptr<const void> (*)(std::string_view bytes);

  template <class T>
  static std::string FileNameOf(std::string_view assetName) {
    return std::string(assetName).append(T::kExtension);
  }

  std::shared_ptr<const void> LoadAs(std::type_index type, const std::string& fileName, Decoder decode) const;

  std::string name;
  std::unique_ptr<zip, void (*)(zip*)> archive;
  std::vector<std::string> fileNames;
  mutable std::set<std::string> preloaded;
  mutable std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> assets;
};

}  // namespace windup
