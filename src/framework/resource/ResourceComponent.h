// Loads assets by path, highest priority first. A load always answers in a later frame, with one of its two
// callbacks, unless its owner ends first. A failure without a callback is logged.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/FrameworkComponent.h"
#include "framework/resource/ResourceMode.h"

namespace engine {
class Font;
class ObjectTemplate;
class Sound;
class Sprite;
}  // namespace engine

namespace framework {

class ResourceUpdater;

template <class T>
using AssetLoaded = std::function<void(std::shared_ptr<const T> asset)>;
using AssetFailed = std::function<void(const std::string& errorMessage)>;

class ResourceComponent final : public FrameworkComponent {
 public:
  ResourceComponent();
  ~ResourceComponent() override;

  /// T is std::string (the whole file), engine::ObjectTemplate, engine::Sprite, engine::Font or
  /// engine::Sound.
  template <class T>
  void LoadAsset(engine::Lifetime& owner, std::string assetName, int priority, AssetLoaded<T> onSuccess,
                 AssetFailed onFailure = {});

  std::size_t PendingCount() const { return m_Pending.size(); }

  ResourceMode Mode() const;

  /// Package mode: makes the shipped files the ones in use, and calls back in a later frame.
  void InitResources(engine::Lifetime& owner, std::function<void()> onComplete);

  /// Packs of other variants are left out of an update.
  const std::string& CurrentVariant() const { return m_Variant; }
  void SetCurrentVariant(std::string variant) { m_Variant = std::move(variant); }

  /// The updatable mode's version list, verification, check and update (ResourceUpdater.h).
  ResourceUpdater& Updater() { return *m_Updater; }

 private:
  struct PendingLoad {
    engine::LifetimeToken owner;
    int priority = 0;
    std::int64_t frame = 0;
    std::function<void()> run;
  };

  void Load(engine::Properties& properties) override;
  void OnStep(float elapseSeconds, float realElapseSeconds) override;
  void OnShutdown() override;

  void Enqueue(engine::Lifetime& owner, int priority, std::function<void()> run);
  /// Has the pictures that a layout shows decoded while its load waits for a later frame.
  static void PrepareAhead(const std::string& assetName);

  std::vector<PendingLoad> m_Pending;  ///< In the order in which they are served.
  int m_LoadsPerFrame = 16;
  ResourceMode m_Mode = ResourceMode::Package;
  std::string m_Variant;
  std::unique_ptr<ResourceUpdater> m_Updater;
};

}  // namespace framework
