#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

#include "frontend/lobby/room_properties.h"
#include "protocol/relay/wire.h"

namespace windup::fuzz {

// The keys that the game keeps with its rooms and their players.
inline constexpr const char* kPropertyKeys[] = {property::kGameMode, property::kAutoMatching, property::kRegion,
                                                property::kVersion,  property::kReady,        property::kTeam,
                                                property::kHero,     property::kLoadedLevel};

// Writes a seed, named "seed-NAME", into a fuzzer's folder of cases; the finds kept beside the seeds are left alone.
inline void WriteSeed(const std::filesystem::path& folder, const std::string& name, std::string_view bytes) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / ("seed-" + name), std::ios::binary).write(bytes.data(), std::ssize(bytes));
}

inline void WriteSeed(const std::filesystem::path& folder, const std::string& name, const protocol::Bytes& bytes) {
  WriteSeed(folder, name, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

inline std::string_view AsText(const protocol::Bytes& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The words that a fuzzer's mutations splice in: the names and tokens that its input holds where it is sound.
class Dictionary {
 public:
  static constexpr std::size_t kLongestWord = 64;  // bytes; the engine takes no longer ones

  void Add(std::string_view word) {
    if (!word.empty() && word.size() <= kLongestWord) words.emplace(word);
  }
  void Add(const protocol::Bytes& word) { Add(AsText(word)); }

  // Every key and text of a JSON document, and of the documents written inside its texts.
  void AddJson(const nlohmann::json& document) {
    if (document.is_object()) {
      for (const auto& [key, value] : document.items()) Add(fmt::format("\"{}\":", key)), AddJson(value);
    } else if (document.is_array()) {
      for (const auto& element : document) AddJson(element);
    } else if (document.is_string()) {
      const std::string& text = document.get_ref<const std::string&>();
      Add(text);
      const auto inner = nlohmann::json::parse(text, nullptr, false);
      if (inner.is_structured()) AddJson(inner);
    }
  }

  // As the engine reads it: one quoted word a line, with anything but plain printable bytes escaped.
  void Write(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    out << "# Written with the seeds, from the names that the code uses.\n";
    for (const std::string& word : words) {
      out << '"';
      for (const char c : word) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\') {
          out << fmt::format("\\x{:02X}", byte);
        } else {
          out << c;
        }
      }
      out << "\"\n";
    }
  }

 private:
  std::set<std::string> words;  // in a fixed order, so that writing again changes nothing
};

// Runs the writer on the cases folder that the command line names.
inline int WriteSeeds(int argc, char** argv, void (*write)(const std::filesystem::path& cases)) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CASES-FOLDER\n", argv[0]);
    return 2;
  }
  write(argv[1]);
  return 0;
}

}  // namespace windup::fuzz
