// goldlink-driver: the game on a stepped clock without a display, one command a line on standard input and
// one line of JSON on standard output for each. Logs go to standard error.
#include <cstdint>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/ProgramOptions.h"
#include "engine/assets/AssetSource.h"
#include "tools/driver/Driver.h"

int main(int argc, char** argv) {
  CLI::App cli(
      "Plays Goldlink from commands on standard input, one a line, and answers each with a line of JSON.",
      "goldlink-driver");
  app::ProgramOptions options;
  options.size = {1080, 1920};
  app::AddProgramOptions(cli, options);
  std::optional<std::uint64_t> seed;
  cli.add_option("--seed", seed, "Fixes chance, for runs that repeat")->type_name("N");
  cli.footer(
      "Commands: step SECONDS | wait FORM [SECONDS] | state | tap TARGET | tap X Y | drag X Y X Y | type "
      "TEXT |\n"
      "back | texts | buttons | board | solve [PAIRS] | ad reward|close|fail|none|player | shot FILE.\n"
      "A TARGET is a form's class "
      "name, or an object at the root of the\n"
      "scene, then a child path or an id: KitDemo/play. Points are layout units from the top left.\n"
      "It exits with 1 when a command failed.");
  CLI11_PARSE(cli, argc, argv);

  try {
    app::FinishProgramOptions(options);
    driver::Driver driver(std::move(options), seed);
    return driver.RunAll(std::cin, std::cout);
  } catch (const std::exception& error) {
    std::cerr << "goldlink-driver: " << error.what() << '\n';
    return 1;
  }
}
