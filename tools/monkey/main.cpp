// goldlink-monkey: plays the real game at random for many seeds, against a local backend of its own, with
// faults around it, and tells what each run met. It exits with 1 when a run met a problem.
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <fmt/ranges.h>

#include "tools/monkey/RandomPlayer.h"

// The seeds run one after another in this process, and their results are merged only after each
// run has ended. With no seeds the loop is skipped and the exit code is 0.
int main(int argc, char** argv) {
  CLI::App cli("Plays Goldlink at random and reports crashes' neighbours: dead ends and gold that differs.",
               "goldlink-monkey");
  std::uint64_t firstSeed = 1;
  int seeds = 10;
  int actions = 2000;
  std::string faults = "lossless";
  std::string dataRoot = (std::filesystem::temp_directory_path() / "goldlink-monkey").string();
  cli.add_option("--seed", firstSeed, "The first seed")->type_name("N");
  cli.add_option("--seeds", seeds, "How many runs, each with the next seed")->type_name("N");
  cli.add_option("--actions", actions, "Actions in each run")->type_name("N");
  // The check ends the program at parsing for any other word, so the choice in the loop can take
  // whatever is left as "all".
  cli.add_option("--faults", faults, "none, lossless (delays, ads, socket cuts, restarts, days) or all")
      ->check(CLI::IsMember({"none", "lossless", "all"}));
  bool listForms = false;
  cli.add_flag("--forms", listForms,
               "Tell the forms each run reached, then all that the runs reached and those that none did");
  cli.add_option("--data-dir", dataRoot, "Where the runs keep their data folders")->type_name("DIR");
  CLI11_PARSE(cli, argc, argv);

  int bad = 0;
  long total = 0;
  std::set<std::string> reached;
  std::set<std::string> formTable;
  for (int i = 0; i < seeds; ++i) {
    monkey::RunOptions options;
    // Starting at 5 with three runs plays seeds 5, 6 and 7. An even seed returns with the tutorial
    // done and an odd one starts as a new player, so two neighbouring seeds meet both.
    options.seed = firstSeed + static_cast<std::uint64_t>(i);
    options.actions = actions;
    options.faults = faults == "none"       ? monkey::Faults::None()
                     : faults == "lossless" ? monkey::Faults::Lossless()
                                            : monkey::Faults::All();
    const std::filesystem::path dataDir =
        std::filesystem::path(dataRoot) / fmt::format("seed-{0}", options.seed);
    // A run that was cut short may have left its folder behind, and its saved state would make the
    // same seed play differently.
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    options.dataDir = dataDir.string();
    const monkey::RunResult result = monkey::Play(options);
    total += result.actions;
    // Counts runs, not problems: a run with three problems adds one.
    if (!result.Good()) ++bad;
    std::cout << fmt::format("seed {0}: {1}\n", options.seed, result.Summary());
    if (listForms) std::cout << fmt::format("  forms: {0}\n", fmt::join(result.forms, " "));
    // Flushed after each seed, so that a crash in a later run does not take the finished runs'
    // lines with it.
    std::cout << std::flush;
    reached.insert(result.forms.begin(), result.forms.end());
    formTable.insert(result.formTable.begin(), result.formTable.end());
    std::filesystem::remove_all(dataDir);
  }
  std::cout << fmt::format("{0} runs, {1} actions, {2} with problems\n", seeds, total, bad);
  if (listForms) {
    std::set<std::string> unreached;
    // Only names from the form table can be unreached. With A, B and C in the table and A and D
    // reached, two forms are told as reached and two of three as never reached.
    for (const std::string& form : formTable) {
      if (!reached.contains(form)) unreached.insert(form);
    }
    std::cout << fmt::format("{0} forms reached: {1}\n", reached.size(), fmt::join(reached, " "));
    std::cout << fmt::format("{0} of the form table's {1} never reached: {2}\n", unreached.size(),
                             formTable.size(), fmt::join(unreached, " "));
  }
  return bad == 0 ? 0 : 1;
}
