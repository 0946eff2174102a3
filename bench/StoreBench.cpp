// What saving a store costs the thread that saves: writing, syncing and renaming the file there, or handing
// a snapshot to the file writer. The files go to the temporary folder, which should be on the disk that
// holds the data folder.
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

void BM_SaveAtOnce(benchmark::State& state) {
  const StoreFolder folder;
  KeyValueStore store(folder.File());
  StoreFolder::Fill(store);
  int round = 0;
  for (auto _ : state) {
    store.SetInt("round", ++round);
    benchmark::DoNotOptimize(store.Save());
  }
}
BENCHMARK(BM_SaveAtOnce)->Unit(benchmark::kMicrosecond);

void BM_SaveThroughWriter(benchmark::State& state) {
  const StoreFolder folder;
  FileWriter writer;
  KeyValueStore store(folder.File(), writer);
  StoreFolder::Fill(store);
  int round = 0;
  for (auto _ : state) {
    store.SetInt("round", ++round);
    benchmark::DoNotOptimize(store.Save());
  }
  state.PauseTiming();
  writer.Flush();
  state.ResumeTiming();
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
