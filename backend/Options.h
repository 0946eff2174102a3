// How a local backend is set up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Json.h"

namespace core {
class Clock;
}

namespace backend {

struct Options {
  std::string host = "127.0.0.1";
  /// 0 takes a free port.
  int port = 0;
  /// With both PEM files the port speaks https and wss.
  std::string certificateFile;
  std::string keyFile;

  /// Holds the database, players.sqlite. Empty keeps the players in memory, where they outlast Stop and
  /// Start.
  std::string dataDir;
  /// Served under /resources/; its version.json is what the version check announces.
  std::string resourceFolder;
  /// Signs requests until the push channel has delivered a secret.
  std::string fallbackSecret = "goldlink-local";
  /// Laid over the built-in economy.json.
  core::Json economy;

  /// Must outlive the backend, and is read from its thread. None means the system's.
  const core::Clock* clock = nullptr;
  std::optional<std::uint64_t> seed;
  /// Whether the latest requests and socket messages are kept for LocalBackend::Requests.
  bool recordTraffic = true;
};

}  // namespace backend
