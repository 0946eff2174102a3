// Holds the item list, which the loading step after the login reads, and finds an item by its id.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "data/Item.h"
#include "engine/task/Lifetime.h"

namespace data {

class ItemConfigManager final : public app::Singleton<ItemConfigManager> {
 public:
  static constexpr std::string_view kItemListName = "item_dtitem";

  /// Loads the list; it replaces the one held once it has loaded. A failure is logged and keeps the old one.
  void Init();
  /// The first item with that id, or null, also while the list has not loaded.
  const Item* GetItemById(int id) const;
  /// Forgets the pending load and the list.
  void OnLeave();
  /// For the soft restart: OnLeave, then the instance goes.
  void Destroy() override;

 private:
  friend class app::Singleton<ItemConfigManager>;
  ItemConfigManager() = default;

  void OnLoaded(const std::string& assetName, const std::string& text);

  std::optional<std::vector<Item>> m_Items;
  engine::Lifetime m_LoadAssetCallbacks;
  std::string m_ItemAssetName;
};

}  // namespace data
