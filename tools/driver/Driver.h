// The real game without a display, on a stepped clock: it reads one command a line and answers each with
// one line of JSON. Flow tests call it in-process; goldlink-driver puts it on standard input and output.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ProgramOptions.h"
#include "core/Clock.h"
#include "core/Json.h"
#include "core/Random.h"
#include "engine/Geometry.h"

namespace app {
class Program;
}
namespace backend {
class LocalBackend;
}
namespace engine {
class SceneObject;
}  // namespace engine

namespace driver {

class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;
  static constexpr double kDefaultWaitSeconds = 30;
  /// A single step or wait runs no longer than this, so that a typing slip cannot hang a test.
  static constexpr double kLongestStepSeconds = 3600;
  static constexpr double kDefaultTrafficPatience = 2;

  /// Without a seed, chance is seeded by the system.
  explicit Driver(app::ProgramOptions options, std::optional<std::uint64_t> seed = std::nullopt);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  /// Runs one command and answers {"ok":true,...} or {"ok":false,"error":"..."}. A blank line or one that
  /// starts with '#' answers nothing (null).
  std::optional<core::Json> Run(std::string_view line);

  /// Runs every line of `in`, answering on `out`; then 1 if a command failed, else 0.
  int RunAll(std::istream& in, std::ostream& out);

  bool AnyFailed() const { return m_Failed; }
  app::Program& GetProgram() { return *m_Program; }
  /// The backend inside this process, when the options named none; else null.
  backend::LocalBackend* GetBackend() { return m_Backend.get(); }
  core::SteppedClock& GetClock() { return m_Clock; }
  /// Called after every frame that a command steps, with the seconds of real time that the frame's own work
  /// took (not the wait for the backend's replies before it). Measurements listen here.
  void OnFrame(std::function<void(double seconds)> observer) { m_OnFrame = std::move(observer); }
  /// Runs `frames` frames, as `step` does.
  void StepFrames(int frames);
  /// How long each frame waits first for the requests under way to end. A wait of 0 only moves them on, so
  /// that replies take as many frames as they take in the window.
  void SetTrafficPatience(double seconds) { m_TrafficPatience = seconds; }

 private:
  using Words = std::vector<std::string>;

  core::Json Execute(const std::string& command, const Words& words, std::string_view rest);

  core::Json Step(const Words& words);
  core::Json Wait(const Words& words);
  core::Json State();
  core::Json Tap(const Words& words, std::string_view rest);
  core::Json Drag(const Words& words);
  core::Json Type(std::string_view text);
  core::Json Back();
  core::Json Texts();
  core::Json Buttons();
  core::Json Shot(const Words& words);
  core::Json Ad(const Words& words);
  core::Json Board();
  core::Json Solve(const Words& words);

  /// From layout units from the top left to the engine's screen points, and back.
  engine::Vec2 FromTopLeft(engine::Vec2 point) const;
  /// The point of the words X Y from `first` on, in screen points; an error when it is off the screen.
  engine::Vec2 PointAt(const Words& words, std::size_t first) const;
  core::Json Rectangle(const engine::SceneObject& object) const;
  /// The form's class name and its path below the form, or else the object's path in the scene.
  std::string PathOf(const engine::SceneObject& object) const;
  /// A form's class name, or the name of an object at the root, then a child path or an id.
  engine::SceneObject& Find(std::string_view target) const;
  core::Json PressAt(engine::Vec2 screenPoint);

  core::SteppedClock m_Clock;
  core::Random m_Random;
  /// Before the program, so that it outlives it.
  std::unique_ptr<backend::LocalBackend> m_Backend;
  std::unique_ptr<app::Program> m_Program;
  std::function<void(double seconds)> m_OnFrame;
  double m_TrafficPatience = kDefaultTrafficPatience;
  bool m_Failed = false;
};

}  // namespace driver
