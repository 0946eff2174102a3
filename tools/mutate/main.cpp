// goldlink-mutate: plays the real game at random for many seeds while every reply and notice it reads comes
// back with one member changed, and tells what each run met. It exits with 1 when a run met a problem.
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "tools/mutate/ReplyMutations.h"

// Gives each seed a data folder of its own, plays one run in it through MutateRepliesAndPushes and
// adds the result to totals kept across the runs. A run with problems is counted and the loop goes
// on to the next seed.
int main(int argc, char** argv) {
  CLI::App cli("Plays Goldlink at random against replies and notices changed field by field.",
               "goldlink-mutate");
  std::uint64_t firstSeed = 1;
  int seeds = 10;
  int actions = 2000;
  std::string dataRoot = (std::filesystem::temp_directory_path() / "goldlink-mutate").string();
  cli.add_option("--seed", firstSeed, "The first seed")->type_name("N");
  cli.add_option("--seeds", seeds, "How many runs, each with the next seed")->type_name("N");
  cli.add_option("--actions", actions, "Actions in each run")->type_name("N");
  cli.add_option("--data-dir", dataRoot, "Where the runs keep their data folders")->type_name("DIR");
  // Returns from main on --help or a bad argument, before any folder is touched.
  CLI11_PARSE(cli, argc, argv);

  int bad = 0;
  long replies = 0;
  long pushes = 0;
  std::set<std::string> changes;
  for (int i = 0; i < seeds; ++i) {
    mutate::MutationOptions options;
    // With --seed 5 --seeds 3 the runs take seeds 5, 6 and 7.
    options.seed = firstSeed + static_cast<std::uint64_t>(i);
    options.actions = actions;
    const std::filesystem::path dataDir =
        std::filesystem::path(dataRoot) / fmt::format("seed-{0}", options.seed);
    // A run cut short leaves its folder behind; without this the same seed would start on that old
    // data.
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    options.dataDir = dataDir.string();
    const mutate::MutationResult result = mutate::MutateRepliesAndPushes(options);
    replies += result.replies;
    pushes += result.pushes;
    // A change met under several seeds counts once here, while the reply and notice totals add up.
    changes.insert(result.changes.begin(), result.changes.end());
    // A run whose gold was never compared is bad too.
    if (!result.Good()) ++bad;
    std::cout << fmt::format("seed {0}: {1}\n", options.seed, result.Summary()) << std::flush;
    std::filesystem::remove_all(dataDir);
  }
  std::cout << fmt::format(
      "{0} runs, {1} replies and {2} notices changed, {3} distinct changes, {4} with problems\n", seeds,
      replies, pushes, changes.size(), bad);
  return bad == 0 ? 0 : 1;
}
