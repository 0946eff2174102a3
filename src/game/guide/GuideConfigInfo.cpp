/*
 * Loads the guide table into a map keyed by step id and reports guide progress to the backend and
 * the attribution SDK. Init starts the load, LoadConfig turns its text into rows, and
 * GetGuideConfig reads them. Loads and requests run under two lifetimes that Destroy ends.
 */
#include "game/guide/GuideConfigInfo.h"

#include <any>
#include <exception>
#include <memory>
#include <vector>

#include "app/Constant.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Record.h"
#include "data/AssetUtility.h"
#include "data/DataUserInfoManager.h"
#include "engine/task/Task.h"
#include "framework/Framework.h"
#include "framework/resource/ResourceComponent.h"
#include "game/guide/GuideReportProgressRequest.h"
#include "net/WebRequestExtension.h"
#include "platform/AttributionSdk.h"
#include "platform/Platform.h"

namespace game {
namespace {

// The arguments are taken by value, so the coroutine owns them while it waits.
engine::Task<> Send(std::vector<std::any> args, GuideConfigInfo* owner) {
  co_await net::WebRequestExtension::Request<GuideReportProgressRequest>(std::move(args), owner);
}

}  // namespace

// Without a resource component nothing loads here, and a later Init can still do it.
GuideConfigInfo::GuideConfigInfo() {
  if (framework::Framework::Find<framework::ResourceComponent>()) Init();
}

void GuideConfigInfo::Init() {
  if (!m_GuideConfigDict.empty()) return;
  framework::Framework::Get<framework::ResourceComponent>().LoadAsset<std::string>(
      m_Loads, data::AssetUtility::GetDataTableAsset(kGuideTableName, false),
      app::Constant::AssetPriority::DataTableAsset,
      [this](std::shared_ptr<const std::string> text) { LoadConfig(*text); },
      [](const std::string& errorMessage) {
        core::Log::Error("Load GuideInfo failure, errorMessage: {0}", errorMessage);
      });
}

void GuideConfigInfo::LoadConfig(std::string_view json) {
  // Parsed into a local list first, so bad or empty text leaves the held rows untouched.
  std::vector<GuideConfig> rows;
  try {
    rows = core::FromJsonText<std::vector<GuideConfig>>(json);
  } catch (const std::exception& error) {
    core::Log::Error("Load GuideInfo failure, errorMessage: {0}", error.what());
    return;
  }
  if (rows.empty()) {
    core::Log::Warning("Parse GuideInfo failure, json: {0}", json);
    return;
  }
  m_GuideConfigDict.clear();
  for (GuideConfig& row : rows) {
    const int id = row.id;
    // The first row with an id wins: of two rows with id 101, the second is logged and dropped.
    if (!m_GuideConfigDict.try_emplace(id, std::move(row)).second) {
      core::Log::Error("GuideInfo id {0} is duplicate", id);
    }
  }
}

const GuideConfig* GuideConfigInfo::GetGuideConfig(int id) const {
  const auto found = m_GuideConfigDict.find(id);
  // The pointer leads into the map, so it must not be kept across LoadConfig or Destroy, which
  // clear it.
  return found == m_GuideConfigDict.end() ? nullptr : &found->second;
}

void GuideConfigInfo::UpLoadGuideRequest(int guideId) {
  std::vector<std::any> args{std::string(GuideReportProgressRequest::kPath),
                             data::DataUserInfoManager::Instance().User().UserID, guideId};
  m_Requests.Run(Send(std::move(args), this));
}

bool GuideConfigInfo::AreAllGuidesComplete() {
  for (const auto& [guide, state] : data::DataUserInfoManager::Instance().User().GuideState) {
    // State 0 means pending and any other value counts as done; a player with no guide entries
    // therefore counts as complete.
    if (state == 0) return false;
  }
  return true;
}

void GuideConfigInfo::AllGuideComp() {
  if (!AreAllGuidesComplete()) return;
  // Checked before Attribution is used; without a platform the event is logged and not sent later.
  if (!platform::Platform::IsInstalled()) {
    core::Log::Warning("No attribution SDK for the event {0}", kAllGuidesCompleteToken);
    return;
  }
  platform::Platform::Attribution().TrackEvent(platform::AttributionEvent(kAllGuidesCompleteToken));
}

void GuideConfigInfo::Destroy() {
  // Both lifetimes end before the map is cleared, so a late load cannot fill it again.
  m_Loads.End();
  m_Requests.End();
  m_GuideConfigDict.clear();
  isGuide = false;
  isGetItem = false;
  Singleton::Destroy();
}

}  // namespace game
