// Fetches files over HTTP, a few at a time. A download fails when no byte arrives for the time-out.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/task/Lifetime.h"
#include "framework/FrameworkComponent.h"

namespace framework {

class HttpClient;

struct Download {
  std::string uri;
  std::size_t maxLength = 0;  ///< A longer file is a failure; 0 for no limit.
  /// When set, the file is written there whole, replacing the old one, before onSuccess.
  std::string filePath;
  std::function<void(std::size_t currentLength)> onProgress;
  std::function<void(std::string bytes)> onSuccess;
  std::function<void(const std::string& errorMessage)> onFailure;
};

class DownloadComponent final : public FrameworkComponent {
 public:
  static constexpr std::size_t kAtOnce = 4;

  DownloadComponent();
  ~DownloadComponent() override;

  /// The callbacks run in later frames; the download ends with its owner.
  void AddDownload(engine::Lifetime& owner, Download download);

  /// See Framework::WaitForTraffic.
  void WaitForTraffic(double patienceSeconds);

 private:
  void Load(engine::Properties& properties) override;
  void OnStep(float elapseSeconds, float realElapseSeconds) override;
  void OnShutdown() override;

  struct Waiting {
    engine::LifetimeToken owner;
    Download download;
  };

  void Start(Waiting waiting);
  void StartWaiting();

  std::unique_ptr<HttpClient> m_Client;
  std::deque<Waiting> m_Waiting;                                ///< Beyond those under way.
  std::vector<std::pair<int, engine::LifetimeToken>> m_Owners;  ///< Of those under way.
  float m_TimeoutSeconds = 30;
};

}  // namespace framework
