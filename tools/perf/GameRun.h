// The whole game in this process for measuring: the driver on the stepped clock against the local backend
// inside it, a data folder of its own, the frame times of whatever it plays, and the moves that every
// measurement makes (the first run to the home screen, a level played to its end, the way home).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/Json.h"
#include "tools/driver/Driver.h"

namespace perf {

/// One frame as the player would wait for it.
struct FrameTime {
  /// The frame's own work: its step and building its draw list, in seconds.
  double work = 0;
  /// Of which building the draw list.
  double drawList = 0;
  /// From the end of the frame before, the wait for the backend's replies included.
  double wall = 0;
};

/// What a stretch of frames came to.
struct FrameSummary {
  std::size_t frames = 0;
  double worst = 0;
  std::size_t worstFrame = 0;
  double p99 = 0;
  double median = 0;
};

FrameSummary Summarise(std::vector<double> seconds);

/// The resident set of this process and the heap's bytes in use, in bytes.
struct Memory {
  std::size_t resident = 0;
  std::size_t heapInUse = 0;
};
Memory MemoryNow();

class GameRun {
 public:
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;

  GameRun();
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  /// A new start of the app on the same device and data, as a process would make it.
  void Start();
  /// The end of the app, as its process would end.
  void Stop();
  /// The first run of a new player, through the language and the consent, to the home screen; the
  /// tutorial and the rating prompt are marked done on the backend first, so that nothing else opens.
  void FirstRunHome();
  /// A soft restart, and the wait for the home screen.
  void SoftRestart();

  /// Runs a driver command; throws std::runtime_error with its answer when it fails.
  core::Json Ok(const std::string& line);
  /// Runs a driver command and tells whether it went through.
  bool Try(const std::string& line);
  std::string Topmost();
  bool IsOpen(const std::string& form);
  /// Closes the topmost form with the back key, or else with its close button.
  void CloseTopmost();
  /// Closes popups until the home screen is on top; throws when that does not happen.
  void ReturnHome();
  /// From home to a built board that takes taps.
  void EnterLevel();
  /// Waits until the board on the level screen takes taps, declining the offers that open over it.
  void WaitForBoard();
  /// Solves the board on screen and goes on from the level report: to the next board when `next`, else home.
  void FinishLevel(bool next);
  /// Sets the level that the backend hands out next.
  void SetLevel(int level);

  /// Whether frames keep to sixty a second of real time, as the window's do, and do not wait for the
  /// backend between them, so that its replies and the push channel take as many frames as they would there;
  /// a frame that runs late steps the game's clock on by as much, as the window's real clock would.
  void SetPaced(bool paced);

  /// Starts and ends keeping the frames' times.
  void Record() {
    m_Frames.clear();
    m_Recording = true;
  }
  /// The frames kept so far.
  const std::vector<FrameTime>& Recorded() const { return m_Frames; }
  std::vector<FrameTime> StopRecording() {
    m_Recording = false;
    return std::move(m_Frames);
  }

  driver::Driver& Driver() { return *m_Driver; }

 private:
  void OnFrame(double stepSeconds);

  std::string m_DataDir;
  std::unique_ptr<driver::Driver> m_Driver;
  bool m_Paced = false;
  bool m_Recording = false;
  std::vector<FrameTime> m_Frames;
  double m_LastFrameEnd = 0;
  double m_NextFrame = 0;
};

}  // namespace perf
