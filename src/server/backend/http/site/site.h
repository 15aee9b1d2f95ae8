#pragma once

#include <httplib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace windup::server {

// The browser's client, served from the backend's port: the files of one folder, read, tagged and compressed once at
// the start. Nothing else on the disk can be reached through it, since a request only names one of the files found
// then: no path that leaves the folder, whether by "..", an encoding of it or a link, is among them.
class Site {
 public:
  // `connectSources` are what the page may connect to beyond its own origin, as the Content-Security-Policy writes
  // them. Throws std::runtime_error if the folder cannot be read.
  static std::shared_ptr<const Site> Load(const std::filesystem::path& folder, const std::string& connectSources);

  // Answers GET and HEAD of one of the files; "/" is index.html. False, and nothing answered, for any other path.
  bool Answer(const httplib::Request& request, httplib::Response& response) const;

  std::size_t FileCount() const { return files.size(); }

 private:
  struct File {
    std::string type;
    std::string identity;
    std::optional<std::string> gzipped;  // when that saves enough
    std::string tag;                     // from the content, without quotes
  };

  void Add(const std::string& path, std::string content, const std::string& type, bool compressible);
  void SetPolicy(const std::string& connectSources);
  const File* Find(const std::string& path) const;

  std::map<std::string, File> files;  // by the path below the folder, with '/' between names
  std::string policy;                 // Content-Security-Policy
};

}  // namespace windup::server
