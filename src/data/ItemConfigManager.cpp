/*
 * Loads the item list as JSON text and answers lookups from memory. Init starts the load, OnLoaded
 * parses the text it delivers, and GetItemById searches the result. OnLeave drops the pending load
 * and the list, so lookups find nothing until Init has run again.
 */
#include "data/ItemConfigManager.h"

#include <exception>
#include <memory>

#include "app/Constant.h"
#include "core/Log.h"
#include "core/Record.h"
#include "data/AssetUtility.h"
#include "framework/Framework.h"
#include "framework/resource/ResourceComponent.h"

namespace data {
void ItemConfigManager::Init() {
  m_LoadAssetCallbacks.End();
  m_ItemAssetName = AssetUtility::GetDataTableAsset(kItemListName, false);
  const std::string assetName = m_ItemAssetName;
  framework::Framework::Get<framework::ResourceComponent>().LoadAsset<std::string>(
      m_LoadAssetCallbacks, assetName, app::Constant::AssetPriority::DataTableAsset,
      [this, assetName](std::shared_ptr<const std::string> text) { OnLoaded(assetName, *text); },
      [](const std::string& errorMessage) {
        core::Log::Error("Load item_dtitem failure, errorMessage: {0}", errorMessage);
      });
}

void ItemConfigManager::OnLoaded(const std::string& assetName, const std::string& text) {
  // The name was copied when the load began, so text for any asset but the one Init last asked for
  // is ignored.
  if (assetName != m_ItemAssetName) return;
  try {
    m_Items = core::FromJsonText<std::vector<Item>>(text);
  } catch (const std::exception& error) {
    core::Log::Error("Load item_dtitem failure, errorMessage: {0}", error.what());
  }
}

// The pointer leads into m_Items: do not keep it past a reload or OnLeave.
const Item* ItemConfigManager::GetItemById(int id) const {
  if (!m_Items) return nullptr;
  for (const Item& item : *m_Items) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

void ItemConfigManager::OnLeave() {
  m_LoadAssetCallbacks.End();
  m_Items.reset();
}

void ItemConfigManager::Destroy() {
  OnLeave();
  Singleton::Destroy();
}

}  // namespace data
