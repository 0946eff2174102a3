// goldlink-kills: kills the game and its local backend at random moments, again and again over the same
// data folders, and tells whether the device id, the settings and the database stayed whole. It exits with
// 1 when they did not.
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "tools/kills/Kills.h"

int main(int argc, char** argv) {
  CLI::App cli("Kills Goldlink at random moments and checks what it keeps.", "goldlink-kills");
  kills::KillOptions options;
  options.dataDir = (std::filesystem::temp_directory_path() / "goldlink-kills").string();
  cli.add_option("--seed", options.seed, "The seed of the moments and of the runs")->type_name("N");
  cli.add_option("--kills", options.kills, "How many times")->type_name("N");
  cli.add_option("--data-dir", options.dataDir, "Where the data folders are kept")->type_name("DIR");
  cli.add_option("--longest", options.longestMilliseconds, "The latest moment of a kill")->type_name("MS");
  CLI11_PARSE(cli, argc, argv);

  std::filesystem::remove_all(options.dataDir);
  const kills::KillResult result = kills::KillRepeatedly(options);
  std::cout << result.Summary() << "\n";
  std::filesystem::remove_all(options.dataDir);
  return result.Good() ? 0 : 1;
}
