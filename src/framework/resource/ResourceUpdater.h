// The updatable mode, in the order of its steps: compare the version list, download it, verify the installed
// packs, check what is missing, update. Callbacks run in a later frame and end with their owner; progress is
// reported by the events of ResourceEvents.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/task/Lifetime.h"
#include "engine/task/Task.h"
#include "framework/resource/PackStore.h"
#include "framework/resource/VersionList.h"

namespace framework {

class ResourceComponent;

struct ResourceCheck {
  int removedCount = 0;
  int updateCount = 0;
  std::int64_t updateTotalLength = 0;
  std::int64_t updateTotalCompressedLength = 0;
};

class ResourceUpdater {
 public:
  static constexpr int kRetryCount = 3;

  using ListFailed = std::function<void(const std::string& downloadUri, const std::string& errorMessage)>;

  /// Keeps its files in PackStore::DefaultFolder().
  explicit ResourceUpdater(ResourceComponent& resources);

  /// The address of the folder that holds the version list and the packs.
  const std::string& UpdatePrefixUri() const { return m_UpdatePrefixUri; }
  void SetUpdatePrefixUri(std::string uri) { m_UpdatePrefixUri = std::move(uri); }

  /// True unless the stored version list is readable and of that version.
  bool NeedsVersionList(int latestResourceVersion) const;
  void UpdateVersionList(engine::Lifetime& owner, Fingerprint expected, std::function<void()> onSuccess,
                         ListFailed onFailure);

  /// Forgets each installed pack that is damaged, so that the check asks for it again.
  void VerifyResources(engine::Lifetime& owner, std::function<void(bool allSound)> onComplete);

  /// Puts the installed packs to use and finds those to download: the packs of the current variant whose
  /// assets neither shipped with the app nor are installed.
  void CheckResources(engine::Lifetime& owner, std::function<void(const ResourceCheck&)> onComplete);

  /// Downloads the group's packs that the check found; without a check before it, it does nothing. They come
  /// into use together, once all have arrived; until then, and after a failure, the packs that were in use
  /// stay so. Each pack is tried 1 + kRetryCount times.
  void UpdateResources(engine::Lifetime& owner, const std::string& group,
                       std::function<void(bool success)> onComplete);

  /// Ends every step that is under way.
  void Stop() { m_Running.End(); }

 private:
  struct Batch;

  engine::Task<> Verify(engine::LifetimeToken owner, std::function<void(bool)> onComplete);
  engine::Task<> Check(engine::LifetimeToken owner, std::function<void(const ResourceCheck&)> onComplete);
  engine::Task<> Update(engine::LifetimeToken owner, std::string group, std::function<void(bool)> onComplete);
  engine::Task<> FetchInto(ResourcePack pack, std::shared_ptr<Batch> batch);
  engine::Task<bool> Fetch(ResourcePack pack);

  /// Whether every asset of the pack shipped with the app as the pack has it.
  bool Shipped(const ResourcePack& pack) const;
  /// Makes these the packs in use, and forgets all others.
  void Commit(const std::vector<ResourcePack>& packs) const;

  ResourceComponent& m_Resources;
  PackStore m_Store;
  std::string m_UpdatePrefixUri;
  std::vector<ResourcePack> m_Ready;    ///< Of the check: wanted, and unpacked already.
  std::vector<ResourcePack> m_Missing;  ///< Of the check: wanted, and to download.
  bool m_Checked = false;               ///< An update without a check has nothing to put to use.
  engine::Lifetime m_Running;
};

}  // namespace framework
