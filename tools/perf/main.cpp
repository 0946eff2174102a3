// goldlink-perf: measures the whole game in this process, through the driver on the stepped clock against
// the local backend inside it. Every frame's own work (its step and its draw list) is timed on the real
// clock.
//   board   the fullest board: frames while idle, and while a player taps pairs as fast as taps go through
//   frames  the worst frames of opening each main form and of building each board size; a tap's next frame
//   start   a returning player's start, to the open home screen, beside the loading bar's fixed fill
//   memory  resident memory over many levels and soft restarts
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/Program.h"
#include "app/boot/LoadingForm.h"
#include "app/boot/ProcedureLaunch.h"
#include "app/boot/UIInitForm.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/BoxItem.h"
#include "game/GameManager.h"
#include "tools/perf/GameRun.h"

namespace perf {
namespace {

double Milliseconds(double seconds) {
  return seconds * 1000;
}

std::vector<double> Work(const std::vector<FrameTime>& frames) {
  std::vector<double> work;
  work.reserve(frames.size());
  for (const FrameTime& frame : frames) work.push_back(frame.work);
  return work;
}

void PrintFrames(const std::string& what, const std::vector<FrameTime>& frames) {
  const FrameSummary summary = Summarise(Work(frames));
  fmt::print("  {0:<34} {1:>5} frames  median {2:6.2f} ms  p99 {3:6.2f} ms  worst {4:6.2f} ms (frame {5})\n",
             what, summary.frames, Milliseconds(summary.median), Milliseconds(summary.p99),
             Milliseconds(summary.worst), summary.worstFrame);
}

/// The largest board of the level table.
constexpr int kFullestBoardLevel = 101;
/// A level of each board size, smallest first.
constexpr int kBoardSizeLevels[] = {1, 2, 5, 11, 26, 56, kFullestBoardLevel};

std::string BoardName() {
  const game::GameManager& manager = game::GameManager::Instance();
  return fmt::format("{0} x {1}", manager.currentlevelData.Rows(), manager.currentlevelData.Columns());
}

int Board(int boards) {
  GameRun run;
  run.FirstRunHome();
  run.SetLevel(kFullestBoardLevel);
  fmt::print("Update and draw list on the fullest board, level {0}:\n", kFullestBoardLevel);
  for (int board = 1; board <= boards; ++board) {
    run.SoftRestart();
    run.EnterLevel();
    run.Ok("step 1");
    run.Record();
    run.Ok("step 10");
    PrintFrames(fmt::format("board {0} ({1}) idle (baseline)", board, BoardName()), run.StopRecording());
    // A player who taps pairs as fast as the taps go through keeps the combo going all the way.
    run.Record();
    const core::Json solved = run.Ok("solve 30");
    PrintFrames(fmt::format("board {0} combo of {1} pairs", board, solved["pairs"].AsInt()),
                run.StopRecording());
  }
  return 0;
}

/// A tap on a tile of the board: how many frames pass from the frame that reads the release to the one
/// whose draw list shows the tile selected.
int FramesUntilATapShows(GameRun& run) {
  const game::GameManager& manager = game::GameManager::Instance();
  game::BoxItem* tile = nullptr;
  for (const auto& item : manager.boxItemList) {
    if (item) tile = item.Get();
  }
  if (!tile) throw std::runtime_error("the board has no tile to tap");
  engine::SceneObject* mark = tile->Object().Find("info/select");
  if (!mark) throw std::runtime_error("a tile has no selection mark");
  engine::Engine& engine = run.Driver().GetProgram().GetEngine();
  const engine::Vec2 point =
      tile->Icon().GetTransform().WorldRect().Centre() - engine.GetWorld().ScreenRect().min;
  engine::Input& input = engine.GetInput();
  input.Push(engine::PointerInput{.phase = engine::PointerPhase::Move, .position = point});
  input.Push(engine::PointerInput{.phase = engine::PointerPhase::Down, .position = point});
  run.Driver().StepFrames(1);
  input.Push(engine::PointerInput{.phase = engine::PointerPhase::Up, .position = point});
  for (int frames = 1; frames <= 10; ++frames) {
    run.Driver().StepFrames(1);  // each frame's draw list is built after its step
    if (mark->IsActiveInHierarchy()) return frames;
  }
  return -1;
}

struct FormTarget {
  const char* button;
  const char* form;
};
constexpr FormTarget kMainForms[] = {
    {"MainForm/varSet", "SettingForm"},         {"MainForm/varWithdraw", "WithdrawForm"},
    {"MainForm/varTurntable", "TurntableForm"}, {"MainForm/varTask_btn", "TaskForm"},
    {"MainForm/varInvite_btn", "invitation"},   {"MainForm/varPicture", "PhotoForm"},
    {"MainForm/varReward", "reward"},           {"MainForm/varStar", "stars"},
};

int Frames() {
  GameRun run;
  // At sixty frames a second, as the window's: what is done beside the game's thread has the time between
  // frames that it has there.
  run.SetPaced(true);
  fmt::print("The worst frames of our own work (step and draw list):\n");
  run.Record();
  run.FirstRunHome();
  PrintFrames("first run to the home screen", run.StopRecording());

  for (const FormTarget& target : kMainForms) {
    run.Record();
    const bool tapped = run.Try(fmt::format("tap {0}", target.button));
    run.Ok("step 1.5");
    const std::vector<FrameTime> frames = run.StopRecording();
    PrintFrames(fmt::format("open {0}{1}", run.Topmost(), tapped ? "" : " (tap failed)"), frames);
    run.Try("tap MainForm/varHome_btn");
    run.ReturnHome();
  }

  for (const int level : kBoardSizeLevels) {
    run.SetLevel(level);
    run.SoftRestart();
    run.Record();
    run.EnterLevel();
    run.Ok("step 1");
    PrintFrames(fmt::format("build board {0} (level {1})", BoardName(), level), run.StopRecording());
    if (level == kFullestBoardLevel)
      fmt::print("  a tap on a tile shows after {0} frame(s)\n", FramesUntilATapShows(run));
    run.ReturnHome();
  }
  return 0;
}

/// Whether the loading view still lies over whatever the game has opened.
bool LoadingViewShown() {
  const app::boot::UIInitForm* view = app::boot::UIInitForm::Instance();
  return view && view->IsLoadingFormOpen();
}

/// One step of the way to the home screen: the procedure and the open forms, from the frame that reached it.
struct StartStep {
  std::string what;
  double reached = 0;
  std::size_t firstFrame = 0;
};

void PrintStep(const StartStep& step, const std::vector<FrameTime>& frames) {
  FrameTime worst;
  double work = 0;
  double wall = 0;
  for (std::size_t frame = step.firstFrame; frame < frames.size(); ++frame) {
    if (frames[frame].work > worst.work) worst = frames[frame];
    work += frames[frame].work;
    wall += frames[frame].wall;
  }
  fmt::print(
      "    {0:6.3f} s  frame {1:>3}  {2:<44} {3:>3} frame(s), wall {4:6.1f} ms, work {5:6.1f} ms; "
      "the worst frame {6:5.1f} ms, of it the draw list {7:5.1f} ms\n",
      step.reached, step.firstFrame + 1, step.what, frames.size() - step.firstFrame, Milliseconds(wall),
      Milliseconds(work), Milliseconds(worst.work), Milliseconds(worst.drawList));
}

int Start(int runs, bool trace) {
  const double fill = app::boot::ProcedureLaunch::kLaunchProgress / app::boot::LoadingForm::kBaseSpeed;
  fmt::print(
      "A returning player's start to the open home screen, at sixty frames a second of real time;\n"
      "the loading bar's fixed fill (baseline) takes {0:.3f} s:\n",
      fill);
  GameRun run;
  run.FirstRunHome();
  run.SetPaced(true);
  for (int i = 0; i < runs; ++i) {
    run.Stop();  // the end of the last run is not part of this one
    const auto begin = std::chrono::steady_clock::now();
    const auto since = [&begin] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    };
    run.Record();
    run.Start();
    if (trace) fmt::print("    {0:6.3f} s  the program is made\n", since());
    // Each step of the way as it is reached, with the frames that it took and their work.
    StartStep step;
    double home = 0;
    while (!home || LoadingViewShown()) {
      if (!home && run.IsOpen("MainForm")) home = since();
      const core::Json state = run.Ok("state");
      const std::string now = state["procedure"].AsString() + " " + state["forms"].Dump() +
                              (LoadingViewShown() ? "" : " (loading view hidden)");
      if (now != step.what) {
        if (trace && !step.what.empty()) PrintStep(step, run.Recorded());
        step = {.what = now, .reached = since(), .firstFrame = run.Recorded().size()};
      }
      if (home && !LoadingViewShown()) break;
      if (since() > 30) throw std::runtime_error("the home screen did not open within 30 seconds");
      run.Driver().StepFrames(1);
    }
    const double shown = since();
    if (trace) PrintStep(step, run.Recorded());
    const FrameSummary summary = Summarise(Work(run.StopRecording()));
    fmt::print(
        "  start {0}: home after {1:.3f} s ({2:+.3f} s beyond the fill), the loading view gone after "
        "{3:.3f} s; {4} frames, worst {5:.2f} ms\n",
        i + 1, home, home - fill, shown, summary.frames, Milliseconds(summary.worst));
  }
  return 0;
}

void PrintMemory(const std::string& when) {
  const Memory memory = MemoryNow();
  fmt::print("  {0:<28} resident {1:7.1f} MB   heap in use {2:7.1f} MB\n", when,
             static_cast<double>(memory.resident) / (1 << 20),
             static_cast<double>(memory.heapInUse) / (1 << 20));
  std::fflush(stdout);
}

int MemoryRun(int levels, int restarts) {
  GameRun run;
  run.FirstRunHome();
  fmt::print("Memory over {0} levels and {1} soft restarts in one process:\n", levels, restarts);
  PrintMemory("at home");
  for (int level = 1; level <= levels; ++level) {
    // Going on leads to the next board, unless the game takes the player home first.
    if (run.IsOpen("GameForm")) {
      run.WaitForBoard();
    } else {
      run.ReturnHome();
      run.EnterLevel();
    }
    run.FinishLevel(/*next=*/level % 10 != 0);
    if (level % 10 == 0) PrintMemory(fmt::format("after {0} levels", level));
  }
  run.ReturnHome();
  for (int restart = 1; restart <= restarts; ++restart) {
    run.SoftRestart();
    if (restart % 5 == 0) PrintMemory(fmt::format("after {0} restarts", restart));
  }
  return 0;
}

}  // namespace
}  // namespace perf

int main(int argc, char** argv) {
  CLI::App cli("Measures the whole game in this process: frames, start-up and memory.", "goldlink-perf");
  cli.require_subcommand(1);
  int starts = 3;
  int boards = 3;
  bool trace = false;
  bool verbose = false;
  cli.add_flag("--verbose", verbose, "Logs what the game logs, from its information on");
  int levels = 50;
  int restarts = 20;
  cli.add_subcommand("board", "Frames on the fullest board, idle and during a combo")
      ->add_option("--boards", boards, "How many boards, each after a soft restart")
      ->capture_default_str();
  cli.add_subcommand("frames", "The worst frames of opening the main forms and building each board size");
  CLI::App* start = cli.add_subcommand("start", "A returning player's start to the home screen");
  start->add_option("--runs", starts, "How many starts")->capture_default_str();
  start->add_flag("--trace", trace, "Tells when each step of the start is reached");
  CLI::App* memory = cli.add_subcommand("memory", "Resident memory over many levels and soft restarts");
  memory->add_option("--levels", levels, "Levels to play")->capture_default_str();
  memory->add_option("--restarts", restarts, "Soft restarts after them")->capture_default_str();
  CLI11_PARSE(cli, argc, argv);

  core::Log::SetLevel(verbose ? core::LogLevel::Info : core::LogLevel::Warning);
  try {
    if (cli.got_subcommand("board")) return perf::Board(boards);
    if (cli.got_subcommand("frames")) return perf::Frames();
    if (cli.got_subcommand("start")) return perf::Start(starts, trace);
    return perf::MemoryRun(levels, restarts);
  } catch (const std::exception& error) {
    std::fflush(stdout);
    std::fprintf(stderr, "goldlink-perf: %s\n", error.what());
    return 1;
  }
}
