/*
 * Owns the engine's services and runs them one frame at a time. Step advances the clocks, then
 * passes input, world, tweens, scheduled tasks and audio their turn in a fixed order. Suspend
 * names a foreground object: until Resume, game time stands still and scheduled tasks wait, while
 * the foreground gets its own delta. All services live in State, whose member order sets how they
 * are built and destroyed, and one global pointer makes the single engine reachable through
 * Current.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/Clock.h"
#include "core/FileWriter.h"
#include "engine/Preferences.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/input/SystemTextDevice.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/Templates.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/task/Scheduler.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

/// After a stall, game time moves on by no more than this, so that nothing jumps across the screen.
constexpr double kLongestFrame = 1.0 / 3;

Engine* currentEngine = nullptr;

}  // namespace

// The services come before the world, so that they outlive the objects that use them.
struct Engine::State {
  State(core::Clock& clock, core::Random& random, EngineOptions options)
      : clock(clock), random(random), options(std::move(options)) {}

  // The clock and the random source belong to the caller and must outlive the engine. These three
  // members stay first because initialisers below read them: lastReading needs the clock, and the
  // asset source, preferences and audio need the options.
  core::Clock& clock;
  core::Random& random;
  EngineOptions options;
  /// Last to go, so that every store's final save is on the disk when the engine is.
  core::FileWriter files{};

  FrameTime time{};
  double lastReading = clock.Seconds();
  Handle<SceneObject> foreground{};
  float foregroundDelta = 0;
  bool quitting = false;

  ComponentRegistry components{};
  AssetSource assetSource{options.assetFolder};
  Assets assets{assetSource};
  Templates templates{assetSource};
  Scheduler scheduler{};
  Input input{world};  // keeps only a reference until the first frame
  Preferences preferences{options.dataFolder, files};
  Audio audio{!options.headless};
  Tweens tweens{};
  World world{};
  Renderer renderer{world};
};

Engine::Engine(core::Clock& clock, core::Random& random, EngineOptions options) {
  if (currentEngine) throw std::logic_error("Only one engine can exist at a time.");
  m_State = std::make_unique<State>(clock, random, std::move(options));
  // Set once State is complete, so Current() throws if a service calls it while being constructed.
  currentEngine = this;
  RegisterEngineComponents(m_State->components);
  SetWindowSize(m_State->options.windowSize);
  if (!m_State->options.headless) m_State->input.SetTextDevice(std::make_unique<SystemTextDevice>());
}

Engine::~Engine() {
  // The world is emptied first, while every service still exists and Current() still works for
  // objects being torn down. Preferences are saved after that, to include what the teardown
  // changed, and Flush follows because the save goes through the file writer.
  m_State->world.Clear();
  m_State->tweens.Clear();
  m_State->scheduler.CancelAll();
  m_State->preferences.Save();
  m_State->files.Flush();
  // State itself is destroyed after this body, so the destructors of its members can no longer use
  // Current().
  currentEngine = nullptr;
}

Engine& Engine::Current() {
  if (!currentEngine) throw std::logic_error("There is no engine.");
  return *currentEngine;
}

void Engine::Step() {
  State& state = *m_State;
  AdvanceTime();

  // Read once, so that the whole frame works with the same foreground; a Suspend or Resume during
  // an update takes full effect in the next frame.
  const SceneObject* foreground = Foreground();
  state.input.BeginFrame(foreground);
  state.world.Start(foreground);
  state.world.Update(foreground);
  state.tweens.Update(state.time, foreground, state.foregroundDelta);
  if (!foreground) {
    state.scheduler.Step(state.time.frame);
  }
  state.audio.Update(state.foregroundDelta);
  // Runs after tweens and scheduled tasks, so late updates see what those changed in this frame.
  state.world.LateUpdate(foreground);
  state.world.EndFrame();
  state.files.ReportFailures();
}

void Engine::AdvanceTime() {
  State& state = *m_State;
  const double reading = state.clock.Seconds();
  // The last reading moves on in suspended frames too, so the time spent suspended is not made up
  // after Resume.
  const double passed = reading - std::exchange(state.lastReading, reading);
  state.foregroundDelta = static_cast<float>(passed);

  FrameTime& time = state.time;
  const double real = state.foreground ? 0 : passed;
  // The cap applies before the scale. A stall of 2 seconds adds 2 to realNow but only 1/3 to now
  // at scale 1, and 2/3 at scale 2. foregroundDelta is neither capped nor scaled.
  const double scaled = std::min(real, kLongestFrame) * time.scale;
  time.realNow += real;
  time.now += scaled;
  time.realDelta = static_cast<float>(real);
  time.delta = static_cast<float>(scaled);
  ++time.frame;
}

void Engine::Suspend(SceneObject& foreground) {
  m_State->foreground = foreground;
}
void Engine::Resume() {
  m_State->foreground = nullptr;
}
SceneObject* Engine::Foreground() const {
  return m_State->foreground.Get();
}
float Engine::ForegroundDelta() const {
  return m_State->foregroundDelta;
}
// Only sets a flag. Step does not look at it, so the loop that calls Step has to check IsQuitting.
void Engine::Quit() {
  m_State->quitting = true;
}
bool Engine::IsQuitting() const {
  return m_State->quitting;
}
// In the world's units, not window pixels; the window's pixel size is in Options().
Vec2 Engine::ScreenSize() const {
  return m_State->world.ScreenRect().Size();
}

void Engine::SetWindowSize(Vec2 pixels) {
  m_State->options.windowSize = pixels;
  // The width is fixed and the height follows the window's shape: 1000 by 2000 pixels gives twice
  // kScreenWidth, before the clamp. The lower bound of 1 avoids dividing by a zero width.
  const float height = std::round(kScreenWidth * pixels.y / std::max(pixels.x, 1.f));
  m_State->world.SetScreenSize({kScreenWidth, std::clamp(height, kShortestScreen, kTallestScreen)});
}

const EngineOptions& Engine::Options() const {
  return m_State->options;
}
const FrameTime& Engine::Time() const {
  return m_State->time;
}
// Takes effect at the next AdvanceTime. A scale of 0 stops now and delta, while realNow and
// realDelta run on.
void Engine::SetTimeScale(float scale) {
  m_State->time.scale = scale;
}
core::Clock& Engine::GetClock() {
  return m_State->clock;
}
core::Random& Engine::GetRandom() {
  return m_State->random;
}
// The services returned from here on live in State, so the references end with the engine.
World& Engine::GetWorld() {
  return m_State->world;
}
Scheduler& Engine::GetScheduler() {
  return m_State->scheduler;
}
ComponentRegistry& Engine::GetComponentRegistry() {
  return m_State->components;
}
AssetSource& Engine::GetAssetSource() {
  return m_State->assetSource;
}
Templates& Engine::GetTemplates() {
  return m_State->templates;
}
Assets& Engine::GetAssets() {
  return m_State->assets;
}
Input& Engine::GetInput() {
  return m_State->input;
}
Audio& Engine::GetAudio() {
  return m_State->audio;
}
core::FileWriter& Engine::GetFileWriter() {
  return m_State->files;
}
Preferences& Engine::GetPreferences() {
  return m_State->preferences;
}
Tweens& Engine::GetTweens() {
  return m_State->tweens;
}
Renderer& Engine::GetRenderer() {
  return m_State->renderer;
}

}  // namespace engine
