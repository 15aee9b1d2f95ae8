#pragma once

#include <filesystem>
#include <string>

#include "server/backend/backend_settings.h"
#include "server/backend/http/http_front.h"

namespace windup::server {

struct HostSettings {
  // Holds the SQLite file, the ticket key, the self-signed certificate and the operator's title data and catalog.
  std::filesystem::path dataFolder;
  std::string database;  // empty for the SQLite file there

  std::string listen = "127.0.0.1";
  std::string publicHost;  // how players reach this machine; empty to go by `listen`
  int backendPort = 7350;  // TCP; 0 takes any free one
  int relayPort = 7351;    // UDP, and TCP for browsers; 0 takes any free one
  bool runBackend = true;
  bool runRelay = true;

  bool tlsOnLoopback = false;
  std::filesystem::path certificateFile;  // both or neither
  std::filesystem::path keyFile;
  int httpWorkers = HttpSettings().workers;
  std::filesystem::path webFolder;  // the browser's client; empty, or a folder that is not there, for none

  // Its database and ticket key are filled in from the above, and so is its relay unless that has a port.
  BackendSettings backend;
};

}  // namespace windup::server
