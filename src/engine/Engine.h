// The engine: owns the scene and the services, and steps them one frame at a time.
// One engine exists at a time, on the main thread; Engine::Current() finds it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Geometry.h"

namespace core {
class Clock;
class FileWriter;
class Random;
}  // namespace core

namespace engine {

class AssetSource;
class Assets;
class Audio;
class ComponentRegistry;
class Input;
class Preferences;
class Renderer;
class SceneObject;
class Scheduler;
class Templates;
class Tweens;
class World;

/// The time of the current frame. It stands still while the engine is suspended.
struct FrameTime {
  double now = 0;      ///< Seconds of game time, which `scale` stretches.
  double realNow = 0;  ///< Seconds of real time.
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  std::int64_t frame = 0;
};

struct EngineOptions {
  std::string assetFolder;    ///< The baked assets.
  std::string dataFolder;     ///< Where the stores live.
  Vec2 windowSize{540, 960};  ///< In pixels; only its shape matters to the scene.
  bool headless = true;       ///< No window and no audio device.
};

class Engine {
 public:
  static constexpr float kScreenWidth = 1080;
  static constexpr float kShortestScreen = 1920;
  static constexpr float kTallestScreen = 2520;

  Engine(core::Clock& clock, core::Random& random, EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();

  /// Runs one frame over the time that the clock has moved since the last one: input, start steps,
  /// updates, tweens, tasks, late updates, destruction, and a scene change if one was asked for.
  void Step();

  /// Stops game time, updates, tweens and tasks, as a phone does while another screen covers the app.
  /// Only `foreground` and its children go on updating, and they see their time in ForegroundDelta().
  void Suspend(SceneObject& foreground);
  void Resume();
  /// The object that Suspend() kept alive; null while the engine runs.
  SceneObject* Foreground() const;
  float ForegroundDelta() const;

  void Quit();
  bool IsQuitting() const;

  /// 1080 units wide, and as high as the window's shape allows.
  Vec2 ScreenSize() const;
  void SetWindowSize(Vec2 pixels);

  const EngineOptions& Options() const;
  const FrameTime& Time() const;
  void SetTimeScale(float scale);

  core::Clock& GetClock();
  core::Random& GetRandom();
  World& GetWorld();
  Scheduler& GetScheduler();
  ComponentRegistry& GetComponentRegistry();
  AssetSource& GetAssetSource();
  Templates& GetTemplates();
  Assets& GetAssets();
  Renderer& GetRenderer();
  Audio& GetAudio();
  Input& GetInput();
  /// Writes the stores' files off the game's thread; everything handed to it is on the disk when the engine
  /// has gone.
  core::FileWriter& GetFileWriter();
  Preferences& GetPreferences();
  Tweens& GetTweens();

 private:
  struct State;

  void AdvanceTime();

  std::unique_ptr<State> m_State;
};

/// The current frame's time.
inline const FrameTime& Time() {
  return Engine::Current().Time();
}

}  // namespace engine
