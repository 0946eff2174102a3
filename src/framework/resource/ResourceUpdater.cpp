/*
 * Brings the packs on disk in line with the stored version list. UpdateVersionList downloads and
 * stores that list, Check sorts its packs into m_Ready and m_Missing, Update downloads one group
 * of the missing ones, and Commit puts the ready packs in use. Check must run before Update, since
 * it alone fills m_Missing. Verify stands apart: it rereads the installed packs and strikes
 * damaged ones from the record. The long jobs are coroutines run under m_Running that start a
 * frame after the call, so their answers never arrive inside it.
 */
#include "framework/resource/ResourceUpdater.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "core/File.h"
#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "framework/Framework.h"
#include "framework/download/DownloadComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/resource/ResourceEvents.h"
#include "framework/web_request/WebRequestComponent.h"

namespace framework {
namespace {

namespace fs = std::filesystem;

template <class T>
std::shared_ptr<T> PackEventFor(const ResourcePack& pack) {
  auto event = T::Create();
  event->name = pack.FullName();
  return event;
}

bool Contains(const std::vector<ResourcePack>& packs, const ResourcePack& pack) {
  return std::find(packs.begin(), packs.end(), pack) != packs.end();
}

}  // namespace

/// The downloads of one update, which run side by side.
struct ResourceUpdater::Batch {
  // Fetches of this batch that have not ended yet; Update waits for it to reach 0.
  int pending = 0;
  std::vector<ResourcePack> arrived;
  bool failed = false;
};

ResourceUpdater::ResourceUpdater(ResourceComponent& resources)
    : m_Resources(resources), m_Store(PackStore::DefaultFolder()) {}

bool ResourceUpdater::NeedsVersionList(int latestResourceVersion) const {
  const std::optional<VersionList> list = m_Store.ReadVersionList();
  // A list that is missing or unreadable counts as outdated.
  return !list || list->version != latestResourceVersion;
}

void ResourceUpdater::UpdateVersionList(engine::Lifetime& owner, Fingerprint expected,
                                        std::function<void()> onSuccess, ListFailed onFailure) {
  const std::string uri = JoinPath(m_UpdatePrefixUri, expected.FileName(VersionList::kName));
  auto fail = [uri, onFailure](const std::string& errorMessage) {
    if (onFailure) onFailure(uri, errorMessage);
  };
  Download download{.uri = uri,
                    .maxLength = static_cast<std::size_t>(std::max(expected.compressedLength, 1)),
                    .onSuccess = owner.Bind([this, expected, fail, onSuccess](std::string bytes) {
                      // The list that was stored stays until its successor has arrived whole and reads well.
                      try {
                        m_Store.WriteVersionList(VersionList::Parse(expected.Unpack(bytes)));
                      } catch (const std::exception& error) {
                        fail(error.what());
                        return;
                      }
                      if (onSuccess) onSuccess();
                    }),
                    .onFailure = owner.Bind(fail)};
  // The download runs under the updater's own lifetime, while both callbacks are bound to the
  // caller's. Storing the list is part of the success callback.
  Framework::Get<DownloadComponent>().AddDownload(m_Running, std::move(download));
}

void ResourceUpdater::VerifyResources(engine::Lifetime& owner,
                                      std::function<void(bool allSound)> onComplete) {
  // Only the owner's token goes along, so the work is finished and the record corrected even when
  // the owner ends meanwhile; just the answer is left out.
  m_Running.Run(Verify(owner.Token(), std::move(onComplete)));
}

void ResourceUpdater::CheckResources(engine::Lifetime& owner,
                                     std::function<void(const ResourceCheck&)> onComplete) {
  m_Running.Run(Check(owner.Token(), std::move(onComplete)));
}

void ResourceUpdater::UpdateResources(engine::Lifetime& owner, const std::string& group,
                                      std::function<void(bool success)> onComplete) {
  m_Running.Run(Update(owner.Token(), group, std::move(onComplete)));
}

engine::Task<> ResourceUpdater::Verify(engine::LifetimeToken owner, std::function<void(bool)> onComplete) {
  co_await engine::NextFrame();
  std::vector<ResourcePack> sound;
  const std::vector<ResourcePack> installed = m_Store.Installed();
  for (const ResourcePack& pack : installed) {
    Events().Fire(this, PackEventFor<PackVerifyStarted>(pack));
    if (m_Store.IsUnpacked(pack)) {
      sound.push_back(pack);
      Events().Fire(this, PackEventFor<PackVerified>(pack));
    } else {
      Events().Fire(this, PackEventFor<PackVerifyFailed>(pack));
    }
  }
  // With nothing installed, 0 equals 0 and the answer is true.
  const bool allSound = sound.size() == installed.size();
  if (!allSound) {
    // The record is rewritten before the folders go, so it does not name a pack whose folder was
    // removed on purpose. With three packs of which one is damaged, two stay in both places.
    m_Store.SetInstalled(sound);
    m_Store.RemoveAllBut(sound);
  }
  // The events reach their handlers before the answer does.
  co_await engine::NextFrame();
  if (owner.IsAlive() && onComplete) onComplete(allSound);
}

// Compares the pack with the files in the asset source's folder, past any replacements. A match
// means that nothing has to be downloaded. A pack without assets counts as shipped.
bool ResourceUpdater::Shipped(const ResourcePack& pack) const {
  const std::string& folder = engine::Engine::Current().GetAssetSource().Folder();
  for (const PackedAsset& asset : pack.assets) {
    const std::string path = (fs::path(folder) / asset.path).string();
    std::error_code error;
    if (fs::file_size(path, error) != static_cast<std::uintmax_t>(asset.length) || error) return false;
    const std::optional<std::string> bytes = core::TryReadFile(path);
    if (!bytes || !asset.Matches(*bytes)) return false;
  }
  return true;
}

void ResourceUpdater::Commit(const std::vector<ResourcePack>& packs) const {
  // The order matters: the old folders are removed last, once neither the record nor the engine
  // points at them. Stopping halfway leaves at most folders too many, which a later RemoveAllBut
  // clears.
  m_Store.SetInstalled(packs);
  m_Store.Mount(packs);
  m_Store.RemoveAllBut(packs);
}

engine::Task<> ResourceUpdater::Check(engine::LifetimeToken owner,
                                      std::function<void(const ResourceCheck&)> onComplete) {
  co_await engine::NextFrame();
  ResourceCheck result;
  // Each check sorts the list afresh, so results of an earlier one must not linger.
  m_Ready.clear();
  m_Missing.clear();
  const std::vector<ResourcePack> installed = m_Store.Installed();
  if (const std::optional<VersionList> list = m_Store.ReadVersionList()) {
    for (const ResourcePack& pack : list->packs) {
      // A pack without a variant suits every variant.
      if (!pack.variant.empty() && pack.variant != m_Resources.CurrentVariant()) continue;
      // A pack that is shipped but not unpacked enters neither list, as the shipped files serve
      // it. Of four packs with two unpacked, one shipped and one absent, m_Ready gets two and
      // updateCount is 1.
      if (m_Store.IsUnpacked(pack)) {
        m_Ready.push_back(pack);
      } else if (!Shipped(pack)) {
        m_Missing.push_back(pack);
        ++result.updateCount;
        result.updateTotalLength += pack.file.length;
        result.updateTotalCompressedLength += pack.file.compressedLength;
      }
    }
  }
  // Counts recorded packs that are no longer ready: with A and B installed and B and C ready, the
  // count is 1.
  result.removedCount = static_cast<int>(std::count_if(
      installed.begin(), installed.end(), [&](const auto& pack) { return !Contains(m_Ready, pack); }));
  m_Checked = true;
  if (m_Missing.empty()) {
    Commit(m_Ready);
  } else {
    // What was in use serves until the update has brought everything.
    m_Store.Mount(installed);
  }
  if (owner.IsAlive() && onComplete) onComplete(result);
}

// The group is taken by value because the coroutine goes on after UpdateResources has returned,
// when a reference to the caller's string could dangle.
engine::Task<> ResourceUpdater::Update(engine::LifetimeToken owner, std::string group,
                                       std::function<void(bool)> onComplete) {
  co_await engine::NextFrame();
  auto batch = std::make_shared<Batch>();
  for (const ResourcePack& pack : m_Missing) {
    if (pack.group != group) continue;
    // Counted before the fetch starts, so that the wait below cannot see 0 while one is still to
    // come.
    ++batch->pending;
    m_Running.Run(FetchInto(pack, batch));
  }
  const auto finished = [batch] { return batch->pending == 0; };
  // A group with nothing missing leaves the count at 0, and the update then succeeds without a
  // download.
  co_await engine::WaitUntil(finished);

  // Without an earlier check m_Ready is empty, and committing it would clear the record and remove
  // every pack folder. After a failure the packs that arrived stay in m_Missing, but their folders
  // remain, so a new check can find them ready.
  if (!batch->failed && m_Checked) {
    for (ResourcePack& pack : batch->arrived) {
      // The erase compares with the pack, so it has to come before the move empties it.
      std::erase(m_Missing, pack);
      m_Ready.push_back(std::move(pack));
    }
    Commit(m_Ready);
  }
  co_await engine::NextFrame();
  if (owner.IsAlive() && onComplete) onComplete(!batch->failed);
}

engine::Task<> ResourceUpdater::FetchInto(ResourcePack pack, std::shared_ptr<Batch> batch) {
  const bool arrived = co_await Fetch(pack);
  if (arrived) {
    batch->arrived.push_back(std::move(pack));
  } else {
    batch->failed = true;
  }
  // Lowered last, so that Update finds the result already noted when the count reaches 0.
  --batch->pending;
}

engine::Task<bool> ResourceUpdater::Fetch(ResourcePack pack) {
  const std::string uri = JoinPath(m_UpdatePrefixUri, pack.FileName());
  // Counting starts at 0 for the first attempt, so there is one attempt more than kRetryCount: a
  // count of 2 would give attempts 0, 1 and 2.
  for (int retry = 0;; ++retry) {
    Events().Fire(this, PackEventFor<PackUpdateStarted>(pack));
    struct Outcome {
      bool done = false;
      std::optional<std::string> bytes;
      std::string errorMessage;
    };
    // Shared by the callbacks and this coroutine, so it lives as long as any of them still refers
    // to it. Each attempt gets a new one, which keeps a late callback from touching the next
    // attempt.
    auto outcome = std::make_shared<Outcome>();
    Download download{.uri = uri,
                      .maxLength = static_cast<std::size_t>(std::max(pack.file.compressedLength, 1)),
                      .onProgress =
                          [this, pack, outcome](std::size_t length) {
                            // Progress that comes in after the end is not reported.
                            if (outcome->done) return;
                            auto changed = PackEventFor<PackUpdateChanged>(pack);
                            changed->currentLength = static_cast<int>(length);
                            Events().Fire(this, std::move(changed));
                          },
                      .onSuccess =
                          [outcome](std::string bytes) {
                            outcome->bytes = std::move(bytes);
                            outcome->done = true;
                          },
                      .onFailure =
                          [outcome](const std::string& errorMessage) {
                            outcome->errorMessage = errorMessage;
                            outcome->done = true;
                          }};
    Framework::Get<DownloadComponent>().AddDownload(m_Running, std::move(download));
    const auto isDone = [outcome] { return outcome->done; };
    co_await engine::WaitUntil(isDone);

    if (outcome->bytes) {
      try {
        // Nothing is written before the download proves whole; the pack's folder is new.
        m_Store.Unpack(pack, pack.file.Unpack(*outcome->bytes));
        auto updated = PackEventFor<PackUpdated>(pack);
        updated->compressedLength = pack.file.compressedLength;
        Events().Fire(this, std::move(updated));
        co_return true;
      } catch (const std::exception& error) {
        // A download that arrives but does not unpack is treated like one that failed: the message
        // is kept and the loop goes on to the same event and retry.
        outcome->errorMessage = error.what();
      }
    }
    auto failed = PackEventFor<PackUpdateFailed>(pack);
    failed->downloadUri = uri;
    failed->errorMessage = outcome->errorMessage;
    failed->retryCount = retry;
    failed->totalRetryCount = kRetryCount;
    // Fired for the last attempt too, where retryCount equals totalRetryCount and tells listeners
    // that no retry follows.
    Events().Fire(this, std::move(failed));
    if (retry >= kRetryCount) co_return false;
  }
}

}  // namespace framework
