/*
 * Queues asset loads and serves a limited number of them in each step. LoadAsset wraps the read
 * and its callbacks in one function, Enqueue files it in m_Pending by priority, and OnStep takes
 * out the loads that are due and runs them. The read itself happens inside that run, through
 * LoadPackaged, on the thread that steps the component. Each entry carries its owner's token,
 * which is checked when it is taken out and again just before it runs. Shutdown empties the queue
 * without answering.
 */
#include "framework/resource/ResourceComponent.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/Assets.h"
#include "engine/layout/ObjectTemplate.h"
#include "engine/layout/Properties.h"
#include "engine/layout/Templates.h"
#include "engine/task/Guarded.h"
#include "framework/Framework.h"
#include "framework/resource/PackagedAssets.h"
#include "framework/resource/ResourceUpdater.h"

namespace framework {

template <>
std::shared_ptr<const std::string> LoadPackaged<std::string>(const std::string& assetName) {
  return std::make_shared<const std::string>(engine::Engine::Current().GetAssetSource().Read(assetName));
}

template <>
std::shared_ptr<const engine::ObjectTemplate> LoadPackaged<engine::ObjectTemplate>(
    const std::string& assetName) {
  return engine::Engine::Current().GetTemplates().Load(assetName);
}

ResourceComponent::ResourceComponent()
    : FrameworkComponent(StepOrder::Resources), m_Updater(std::make_unique<ResourceUpdater>(*this)) {}

ResourceComponent::~ResourceComponent() = default;

void ResourceComponent::Load(engine::Properties& properties) {
  properties.Read("mode", m_Mode,
                  {{"package", ResourceMode::Package}, {"updatable", ResourceMode::Updatable}});
  properties.Read("loadsPerFrame", m_LoadsPerFrame);
}

ResourceMode ResourceComponent::Mode() const {
  // A mode set in the framework's options wins over the one that Load read.
  return Framework::Options().resourceMode.value_or(m_Mode);
}

template void ResourceComponent::LoadAsset<std::string>(engine::Lifetime&, std::string, int,
                                                        AssetLoaded<std::string>, AssetFailed);
template void ResourceComponent::LoadAsset<engine::ObjectTemplate>(engine::Lifetime&, std::string, int,
                                                                   AssetLoaded<engine::ObjectTemplate>,
                                                                   AssetFailed);

void ResourceComponent::InitResources(engine::Lifetime& owner, std::function<void()> onComplete) {
  // The replacements are dropped at once; only the callback waits for a later frame.
  engine::Engine::Current().GetAssetSource().SetReplacements({});
  Enqueue(owner, std::numeric_limits<int>::max(), std::move(onComplete));
}

void ResourceComponent::PrepareAhead(const std::string& assetName) {
  engine::Assets& assets = engine::Engine::Current().GetAssets();
  if (!assets.DecodesAhead()) return;
  try {
    assets.Prepare(*LoadPackaged<engine::ObjectTemplate>(assetName));
  } catch (const std::exception&) {
    // The load itself meets the error again and answers with it.
  }
}

void ResourceComponent::Enqueue(engine::Lifetime& owner, int priority, std::function<void()> run) {
  // A request after shutdown is dropped without a callback.
  if (IsShutDown()) return;
  // Served highest priority first, and in the order asked within one priority.
  const auto place = std::find_if(m_Pending.begin(), m_Pending.end(),
                                  [&](const PendingLoad& pending) { return pending.priority < priority; });
  // With priorities 5, 3, 3 waiting, a new 3 goes to the end and a 4 goes before the first 3.
  m_Pending.insert(place, PendingLoad{.owner = owner.Token(),
                                      .priority = priority,
                                      .frame = engine::Time().frame,
                                      .run = std::move(run)});
}

void ResourceComponent::OnStep(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
  const std::int64_t frame = engine::Time().frame;
  // Due loads leave m_Pending before any of them runs, because a callback may ask for another
  // load, and that insertion would invalidate the iterators of the loop.
  std::vector<PendingLoad> batch;
  for (auto pending = m_Pending.begin(); pending != m_Pending.end();) {
    // A setting of 0 or less still serves one load per step, so the queue cannot stall.
    if (static_cast<int>(batch.size()) >= std::max(m_LoadsPerFrame, 1)) break;
    // Loads of ended owners are dropped without using up a place in the batch.
    if (!pending->owner.IsAlive()) {
      pending = m_Pending.erase(pending);
    } else if (pending->frame < frame) {
      batch.push_back(std::move(*pending));
      pending = m_Pending.erase(pending);
    } else {
      // Asked for in this same frame, so it stays for a later one; loads of lower priority behind
      // it may still be served now.
      ++pending;
    }
  }
  for (PendingLoad& load : batch) {
    // An earlier callback of this batch may have ended the owner, or shut the framework down.
    if (IsShutDown()) return;
    if (load.owner.IsAlive()) engine::Guarded("an asset's callback", load.run);
  }
}

void ResourceComponent::OnShutdown() {
  m_Pending.clear();
  m_Updater->Stop();
}

}  // namespace framework
