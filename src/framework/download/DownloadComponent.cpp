/*
 * Queues downloads and hands them to an HttpClient, at most kAtOnce at a time. AddDownload starts
 * one at once if there is room; otherwise OnStep does so when others have finished. Each download
 * carries a token of its owner, which is checked before it starts, in each step and before each
 * callback, so an ended owner hears nothing more. Finished bodies are written to disk, if asked
 * for, before success is reported.
 */
#include "framework/download/DownloadComponent.h"

#include <exception>
#include <utility>

#include "core/File.h"
#include "engine/Engine.h"
#include "engine/layout/Properties.h"
#include "engine/task/Guarded.h"
#include "framework/web_request/HttpClient.h"

namespace framework {

DownloadComponent::DownloadComponent()
    : FrameworkComponent(StepOrder::Traffic), m_Client(std::make_unique<HttpClient>()) {}

// Defined here because the header only declares HttpClient, and the unique_ptr needs the whole
// type to delete it.
DownloadComponent::~DownloadComponent() = default;

void DownloadComponent::Load(engine::Properties& properties) {
  properties.Read("timeout", m_TimeoutSeconds);
}

void DownloadComponent::AddDownload(engine::Lifetime& owner, Download download) {
  // After shutdown the download is dropped without a call to onFailure.
  if (IsShutDown()) return;
  m_Waiting.push_back(Waiting{owner.Token(), std::move(download)});
  StartWaiting();
}

void DownloadComponent::StartWaiting() {
  while (!m_Waiting.empty() && m_Client->PendingCount() < kAtOnce) {
    Waiting waiting = std::move(m_Waiting.front());
    m_Waiting.pop_front();
    // A download whose owner ended while it waited is dropped here and takes up no place, so the
    // loop goes on to the next.
    if (waiting.owner.IsAlive()) Start(std::move(waiting));
  }
}

void DownloadComponent::Start(Waiting waiting) {
  const engine::LifetimeToken token = waiting.owner;
  Download& download = waiting.download;
  HttpRequest request{.uri = download.uri,
                      .timeoutSeconds = m_TimeoutSeconds,
                      .idleTimeout = true,
                      .maxLength = download.maxLength};
  if (download.onProgress) {
    // Moves onProgress out of the download before the rest of it moves into the completion
    // callback below.
    request.onProgress = [token, onProgress = std::move(download.onProgress)](std::size_t length) {
      if (token.IsAlive()) onProgress(length);
    };
  }
  const int id =
      m_Client->Add(std::move(request), [token, download = std::move(download)](HttpResult result) {
        if (!token.IsAlive()) return;
        if (result.succeeded && !download.filePath.empty()) {
          try {
            core::WriteFileAtomically(download.filePath, result.body);
          } catch (const std::exception& error) {
            // A file that cannot be written turns the finished transfer into a failure, so
            // onSuccess means that the file is in place.
            result.succeeded = false;
            result.errorMessage = error.what();
          }
        }
        if (result.succeeded) {
          if (download.onSuccess) download.onSuccess(std::move(result.body));
        } else if (download.onFailure) {
          download.onFailure(result.errorMessage);
        }
      });
  m_Owners.emplace_back(id, token);
}

void DownloadComponent::WaitForTraffic(double patienceSeconds) {
  m_Client->WaitForTraffic(patienceSeconds);
}

void DownloadComponent::OnStep(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
  // A download whose owner has ended is called off, so that it costs nothing more.
  std::erase_if(m_Owners, [this](const auto& owner) {
    if (!m_Client->IsPending(owner.first)) return true;
    if (owner.second.IsAlive()) return false;
    m_Client->Cancel(owner.first);
    return true;
  });
  // Runs after the sweep above, so that callbacks which add downloads do not change m_Owners while
  // it is being walked. Starting the waiting ones last fills the places freed in this same step.
  m_Client->Poll(engine::Time().realNow);
  StartWaiting();
}

void DownloadComponent::OnShutdown() {
  m_Client->CancelAll();
  m_Waiting.clear();
  m_Owners.clear();
}

}  // namespace framework
