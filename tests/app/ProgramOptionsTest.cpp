/*
 * Checks the command line in its two stages. Parsing fills ProgramOptions and refuses malformed
 * sizes with a CLI11 error; FinishProgramOptions then reads the configuration, fills in the data
 * folder and throws a runtime_error for values it cannot use.
 */
#include <stdexcept>
#include <vector>

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

#include "app/ProgramOptions.h"
#include "core/File.h"
#include "tests/support/TempDir.h"

namespace app {
namespace {

using ::testing::HasSubstr;

/// Parses a command line as the programs do; answers CLI11's message for a refused one.
std::string Parse(std::vector<std::string> arguments, ProgramOptions& options) {
  // A new parser for each call, so no option counts as already given.
  CLI::App cli;
  AddProgramOptions(cli, options);
  // CLI11 takes a vector of arguments from the back, so they are handed over in reverse.
  std::reverse(arguments.begin(), arguments.end());
  try {
    cli.parse(arguments);
  } catch (const CLI::ParseError& error) {
    return error.what();
  }
  // An empty answer means the line was accepted.
  return {};
}

TEST(ProgramOptionsTest, ReadsSizesAndRefusesWhatIsNotOne) {
  EXPECT_EQ(ParseSize("540x960"), engine::Vec2(540, 960));
  // Refused are missing or extra parts, zero and negative sides, exponents and a side that is too
  // large.
  for (const char* text :
       {"", "540", "540x", "x960", "0x960", "540x-1", "540x960x2", "1e3x960", "99999x960"}) {
    EXPECT_FALSE(ParseSize(text).has_value()) << text;
  }
  ProgramOptions options;
  EXPECT_EQ(Parse({"--size", "1080x2520"}, options), "");
  EXPECT_EQ(options.size, engine::Vec2(1080, 2520));
  EXPECT_THAT(Parse({"--size", "big"}, options), HasSubstr("WIDTHxHEIGHT"));
}

TEST(ProgramOptionsTest, AConfigurationMustBeAJsonObjectAndABackendAnAddress) {
  tests::TempDir folder;
  core::WriteFileAtomically(folder / "good.json", R"({"HttpUrl": {"ReleaseHttpUrl": "http://127.0.0.1:1"}})");
  core::WriteFileAtomically(folder / "broken.json", "{\n  \"HttpUrl\": \n}");
  core::WriteFileAtomically(folder / "list.json", "[1, 2]");

  ProgramOptions good;
  ASSERT_EQ(Parse({"--config", folder / "good.json", "--backend", "https://example.test"}, good), "");
  FinishProgramOptions(good);
  EXPECT_TRUE(good.config.Has("HttpUrl"));
  // No data folder was given, so a default has been filled in.
  EXPECT_FALSE(good.dataDir.empty());

  const std::pair<std::vector<std::string>, std::string> refused[] = {
      {{"--config", folder / "broken.json"}, "broken.json: "},
      {{"--config", folder / "list.json"}, "must be a JSON object"},
      {{"--backend", "127.0.0.1:8080"}, "starts with http:// or https://"},
      {{"--data-dir", ""}, "no data folder"},
      {{"--config", folder / "none.json"}, "none.json: cannot be read"},
  };
  for (const auto& [arguments, message] : refused) {
    ProgramOptions options;
    // Every bad value must still parse; the refusal has to come from the second stage.
    ASSERT_EQ(Parse(arguments, options), "") << arguments[1];
    try {
      FinishProgramOptions(options);
      ADD_FAILURE() << arguments[1] << " was taken";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr(message)) << arguments[1];
    }
  }
}

}  // namespace
}  // namespace app
