// What saving a store costs the thread that saves: writing, syncing and renaming the file there, or handing
// a snapshot to the file writer. The files go to the temporary folder, which should be on the disk that
// holds the data folder.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "core/FileWriter.h"
#include "core/KeyValueStore.h"

namespace core {
namespace {

namespace fs = std::filesystem;

/// A folder of its own, with a store about the size of the game's settings.
class StoreFolder {
 public:
  StoreFolder() : m_Path(fs::temp_directory_path() / "goldlink-store-bench") {
    fs::remove_all(m_Path);
    fs::create_directories(m_Path);
  }
  StoreFolder(const StoreFolder&) = delete;
  StoreFolder& operator=(const StoreFolder&) = delete;
  ~StoreFolder() { fs::remove_all(m_Path); }

  std::string File() const { return (m_Path / "settings.json").string(); }

  static void Fill(KeyValueStore& store) {
    for (const char* group : {"Music", "Sound", "UISound"}) {
      store.SetBool(std::string("Setting.") + group + "Muted", false);
      store.SetFloat(std::string("Setting.") + group + "Volume", 0.3F);
    }
    store.SetString("Setting.Language", "PortugueseBrazil");
    store.SetBool("PrivacyPolicy0", true);
    store.SetInt("InterstitialAdsProgress", 3);
  }

 private:
  fs::path m_Path;
};

/// Saves again and again, one change apart, and tells the slowest save too: a frame waits for that one.
void SaveRepeatedly(benchmark::State& state, KeyValueStore& store) {
  StoreFolder::Fill(store);
  int round = 0;
  std::chrono::steady_clock::duration slowest{};
  for (auto _ : state) {
    store.SetInt("round", ++round);
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(store.Save());
    slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
  }
  state.counters["slowest_ms"] = std::chrono::duration<double, std::milli>(slowest).count();
}

void BM_SaveAtOnce(benchmark::State& state) {
  const StoreFolder folder;
  KeyValueStore store(folder.File());
  SaveRepeatedly(state, store);
}
BENCHMARK(BM_SaveAtOnce)->Unit(benchmark::kMicrosecond);

void BM_SaveThroughWriter(benchmark::State& state) {
  const StoreFolder folder;
  FileWriter writer;
  KeyValueStore store(folder.File(), writer);
  SaveRepeatedly(state, store);
  writer.Flush();  // after the timed loop
}
BENCHMARK(BM_SaveThroughWriter)->Unit(benchmark::kMicrosecond);

/// The first save of a run, which starts the writer's thread.
void BM_FirstSaveThroughWriter(benchmark::State& state) {
  const StoreFolder folder;
  for (auto _ : state) {
    state.PauseTiming();
    auto writer = std::make_unique<FileWriter>();
    KeyValueStore store(folder.File(), *writer);
    StoreFolder::Fill(store);
    state.ResumeTiming();
    benchmark::DoNotOptimize(store.Save());
    state.PauseTiming();
    writer.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstSaveThroughWriter)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace core
