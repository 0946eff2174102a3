/*
 * Builds a whole run of the game in its constructor and takes it down in its destructor; in
 * between, Step() only passes frames to the engine. Construction goes from the engine through the
 * component types, the platform ports and the request context to the configuration overlay, and
 * instantiates the first scene last, because that scene's objects look these things up. Much of
 * this state is process-wide (host options, platform, request context, overlay, singletons), so
 * the destructor clears what the next program in the same process must not inherit.
 */
#include "app/Program.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "activities/RewardActivities.h"
#include "activities/invite/InviteForms.h"
#include "activities/photo/PhotoForms.h"
#include "activities/rewards/RewardPopups.h"
#include "activities/tasks/TaskForms.h"
#include "activities/webview/WebViewForms.h"
#include "app/NewBehaviourScript.h"
#include "app/SingletonManager.h"
#include "app/UGF.h"
#include "app/UGFExtension.h"
#include "app/UpdateLocalizationLanguageComplate.h"
#include "app/boot/BootViews.h"
#include "app/boot/BuiltinDataComponent.h"
#include "app/boot/ProcedureCodeInit.h"
#include "app/boot/ProcedureLaunch.h"
#include "app/boot/ProcedureResourcesCheck.h"
#include "app/boot/ProcedureResourcesInit.h"
#include "app/boot/ProcedureResourcesUpdate.h"
#include "app/boot/ProcedureResourcesVerify.h"
#include "app/boot/ProcedureVersionCheck.h"
#include "app/boot/ProcedureVersionUpdate.h"
#include "app/entity/Entities.h"
#include "app/utility/MainThreadDispatcher.h"
#include "app/utility/TimerUtility.h"
#include "app/utility/Tools.h"
#include "cashout/CashoutForms.h"
#include "core/Log.h"
#include "data/SoundExtension.h"
#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/Assets.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/ObjectTemplate.h"
#include "engine/layout/Templates.h"
#include "engine/render/Renderer.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/sound/SoundComponent.h"
#include "game/GameForms.h"
#include "game/forms/LevelForms.h"
#include "net/GameRequestContext.h"
#include "net/WebRequestExtension.h"
#include "net/WebRequestResponseStation.h"
#include "platform/desktop/DesktopAdMediation.h"
#include "platform/desktop/DesktopJavaBridge.h"
#include "platform/desktop/DesktopPlatform.h"
#include "services/AndroidBridgeComponent.h"
#include "services/AttributionComponent.h"
#include "services/ReportComponent.h"
#include "services/VariablePoolComponent.h"
#include "services/WebViewComponent.h"
#include "ui/CommonForms.h"
#include "ui/KitShowcase.h"
#include "ui/OnboardingForms.h"
#include "ui/UGuiGroupHelper.h"
#include "ui/home/HomeForms.h"
#include "ui/widgets/Widgets.h"

namespace app {
namespace {

/// The language of the user's locale, as the C library reads it.
framework::Language LocaleLanguage() {
  // The first variable that is set and not empty decides: with LC_ALL set to an empty string,
  // LC_MESSAGES unset and LANG=de_DE.UTF-8, the value of LANG is used.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return framework::LanguageOfLocale(value);
  }
  return framework::Language::English;
}

/// What the desktop does in place of a phone's share sheet, told in the game's toast once there are forms.
void AnnounceInToast(const std::string& /*text*/) {
  auto* localization = framework::Framework::Find<framework::LocalizationComponent>();
  // The component is looked up on each call, since the announcement is installed before the first
  // scene exists. Without it, or without the text in the current language, there is no toast.
  if (!localization || !localization->HasString("Desktop.ShareCopied")) return;
  // The toast is only a courtesy, so a failure to show it is logged and does not reach the code
  // that announced the text.
  try {
    Tools::ShowTipsPopupForm(localization->GetString("Desktop.ShareCopied"));
  } catch (const std::exception& error) {
    core::Log::Warning("The toast could not say that the text was copied: {0}", error.what());
  }
}

}  // namespace

// The registry belongs to one engine, so this runs again for each Program. It must run before the
// first template is loaded, because a layout can only name components that are registered by then.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
  registry.Add<ui::KitShowcase>();
  registry.Add<ui::UGuiGroupHelper, services::VariablePoolComponent>();
  boot::RegisterBootViews(registry);
  ui::RegisterCommonForms(registry);
  ui::RegisterWidgets(registry);
  ui::RegisterOnboardingForms(registry);
  game::RegisterGameForms(registry);
  game::RegisterLevelForms(registry);
  ui::RegisterHomeForms(registry);
  activities::RegisterRewardActivities(registry);
  activities::RegisterTaskForms(registry);
  activities::RegisterInviteForms(registry);
  activities::RegisterPhotoForms(registry);
  activities::RegisterWebViewForms(registry);
  cashout::RegisterCashoutForms(registry);
  activities::RegisterRewardPopups(registry);
  RegisterEntities(registry);
  registry.Add<MainThreadDispatcher>();
  registry.Add<TimerUtility>();
  registry.Add<UGF, UGFExtension, boot::BuiltinDataComponent, NewBehaviourScript,
               UpdateLocalizationLanguageComplate>();
  registry.Add<net::WebRequestResponseStation>();
  registry.Add<services::ReportComponent, services::AndroidBridgeComponent, services::AttributionComponent,
               services::WebViewComponent>();
  // Procedures are not added to the registry passed in: ProcedureComponent keeps track of them by
  // type. A new boot procedure has to be added to this list as well.
  framework::ProcedureComponent::Register<boot::ProcedureLaunch, boot::ProcedureVersionCheck,
                                          boot::ProcedureResourcesInit, boot::ProcedureVersionUpdate,
                                          boot::ProcedureResourcesVerify, boot::ProcedureResourcesCheck,
                                          boot::ProcedureResourcesUpdate, boot::ProcedureCodeInit>();
}

Program::Program(core::Clock& clock, core::Random& random, ProgramOptions options, bool headless)
    : m_Options(std::move(options)) {
  // Checked before the host options, the engine or the platform are touched, so a refusal leaves
  // nothing to undo.
  if (m_Options.backendUrl.empty()) {
    throw std::invalid_argument("The program needs a backend's address; start the local backend first.");
  }
  framework::HostOptions& host = framework::Framework::Options();
  // A language that was set beforehand wins; the locale only fills the gap.
  if (!host.deviceLanguage) host.deviceLanguage = LocaleLanguage();

  // Everything here reads m_Options, because the options parameter was already moved from in the
  // initializer list.
  m_Engine = std::make_unique<engine::Engine>(clock, random,
                                              engine::EngineOptions{
                                                  .assetFolder = engine::AssetSource::DefaultFolder(),
                                                  .dataFolder = m_Options.dataDir,
                                                  .windowSize = m_Options.size,
                                                  .headless = headless,
                                              });
  framework::RegisterFrameworkComponents(m_Engine->GetComponentRegistry());
  RegisterGameComponents(m_Engine->GetComponentRegistry());

  platform::desktop::DesktopPorts desktop = platform::desktop::MakeDesktopPorts();
  // A plain pointer that owns nothing. It is taken here because the ports themselves are moved
  // into Platform below, and it must not be used once they are uninstalled.
  m_DesktopAds = desktop.ads;
  desktop.java->SetAnnounce(AnnounceInToast);
  // Finds the sound component at each press instead of capturing it, so the callback holds no
  // pointer that a soft restart would leave dangling; with no component the button is silent.
  desktop.ads->SetButtonSound([] {
    if (auto* sound = framework::Framework::Find<framework::SoundComponent>()) {
      data::SoundExtension::PlayUISound(*sound, data::SoundExtension::kClickSound);
    }
  });
  platform::Platform::Install(std::move(desktop.ports));
  // Requests get the same clock as the engine, so their timestamps and the game's time cannot
  // drift apart.
  net::WebRequestExtension::SetContext(std::make_shared<net::GameRequestContext>(clock));

  // Merged into a copy, so Options() still returns the configuration as it was given. The
  // backend's address is laid over it last, as HttpUrl.ReleaseHttpUrl, and so takes precedence
  // over one from the configuration file.
  core::Json config = m_Options.config;
  config.Merge(
      core::Json::Object({{"HttpUrl", core::Json::Object({{"ReleaseHttpUrl", m_Options.backendUrl}})}}));
  boot::BuiltinDataComponent::SetConfigOverlay(std::move(config));

  // Loading only yields the template, and a broken scene throws here; objects come into being with
  // Instantiate() below. The gap between the two is used to prepare the pictures.
  const std::shared_ptr<const engine::ObjectTemplate> firstScene =
      m_Engine->GetTemplates().Load(std::string(kFirstScene));
  if (m_Options.drawsEveryFrame) {
    // The loading view's pictures are decoded while the rest of the program is made, not in its first frame.
    // The launch shows the view at once: what the scene hides is decoded too.
    m_Engine->GetAssets().EnableDecodingAhead();
    m_Engine->GetAssets().Prepare(*firstScene, /*hiddenToo=*/true);
    m_Engine->GetRenderer().PlaceSideBySide(true);
  }
  // From here on components are created and may ask for the platform, the request context and the
  // overlay, so any further global set-up belongs above this line.
  firstScene->Instantiate();
  core::Log::Info("Showing {0}.", kFirstScene);
}

Program::~Program() {
  framework::Framework::Shutdown(framework::ShutdownType::Quit);
  // The run ends as a process would: its player data and push channel go, and the next program starts anew.
  SingletonManager::Instance().DestroyAll();
  // The engine goes after the singletons: the Destroy() of a SceneSingleton reaches through its
  // handle to an object in the engine's world.
  m_Engine.reset();
  // The platform and the request context outlast the engine, so components that are destroyed with
  // it can still call them.
  platform::Platform::Uninstall();
  net::WebRequestExtension::SetContext(nullptr);
}

// Defined here because the header only forward-declares engine::Engine.
engine::Renderer& Program::GetRenderer() {
  return m_Engine->GetRenderer();
}

void Program::Step() {
  m_Engine->Step();
}

}  // namespace app
