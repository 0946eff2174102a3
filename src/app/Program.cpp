#include "app/Program.h"

#include <cstdlib>
#include <string>

#include "app/boot/BootViews.h"
#include "app/utility/MainThreadDispatcher.h"
#include "app/utility/TimerUtility.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/Templates.h"
#include "engine/render/Renderer.h"
#include "framework/Framework.h"
#include "services/VariablePoolComponent.h"
#include "ui/KitShowcase.h"
#include "ui/UGuiGroupHelper.h"

namespace app {
namespace {

/// The language of the user's locale, as the C library reads it.
framework::Language LocaleLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return framework::LanguageOfLocale(value);
  }
  return framework::Language::English;
}

}  // namespace

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  registry.Add<ui::KitShowcase>();
  registry.Add<ui::UGuiGroupHelper, services::VariablePoolComponent>();
  boot::RegisterBootViews(registry);
  registry.Add<MainThreadDispatcher>();
  registry.Add<TimerUtility>();
}

Program::Program(core::Clock& clock, core::Random& random, ProgramOptions options, bool headless)
    : m_Options(std::move(options)) {
  framework::HostOptions& host = framework::Framework::Options();
  if (!host.deviceLanguage) host.deviceLanguage = LocaleLanguage();

  m_Engine = std::make_unique<engine::Engine>(clock, random,
                                              engine::EngineOptions{
                                                  .assetFolder = engine::AssetSource::DefaultFolder(),
                                                  .dataFolder = m_Options.dataDir,
                                                  .windowSize = m_Options.size,
                                                  .headless = headless,
                                              });
  framework::RegisterFrameworkComponents(m_Engine->GetComponentRegistry());
  RegisterGameComponents(m_Engine->GetComponentRegistry());

  m_Engine->GetTemplates().Load(std::string(kFirstScene))->Instantiate();
  core::Log::Info("Showing {0}.", kFirstScene);
}

Program::~Program() {
  framework::Framework::Shutdown(framework::ShutdownType::Quit);
  m_Engine.reset();
}

engine::Renderer& Program::GetRenderer() {
  return m_Engine->GetRenderer();
}

void Program::Step() {
  m_Engine->Step();
}

}  // namespace app
