/*
 * Tests how the item manager loads its list and looks items up by id. Init starts a load that ends
 * only after frames have been stepped, and both a broken and a missing file leave the earlier list
 * in place. The manager is a single shared instance, so the fixture destroys it after each test.
 */
#include <string>

#include <gmock/gmock.h>

#include "data/AssetUtility.h"
#include "data/ItemConfigManager.h"
#include "tests/ui/support/UIFormTest.h"

namespace data {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class ItemConfigManagerTest : public ui::UIFormTest {
 protected:
  ItemConfigManagerTest() { Start({}); }
  // Without this, items loaded by one test would still be found by the next.
  ~ItemConfigManagerTest() override { ItemConfigManager::Instance().Destroy(); }

  void WriteItems(const std::string& json) {
    WriteAsset(AssetUtility::GetDataTableAsset("item_dtitem", false), json);
  }
};

TEST_F(ItemConfigManagerTest, ItemsAreFoundOnceTheListHasLoaded) {
  WriteItems(R"([{"id": 10001, "type": 1, "name": "Item.Gold", "desc": "", "image_path": "gold.png"},
                 {"id": 1002, "name": "Item.Hint"}, {"id": 1002, "name": "Item.Second"}])");
  ItemConfigManager& items = ItemConfigManager::Instance();
  items.Init();
  EXPECT_EQ(items.GetItemById(10001), nullptr);  // not loaded yet
  StepFrames();
  ASSERT_NE(items.GetItemById(10001), nullptr);
  EXPECT_EQ(items.GetItemById(10001)->image_path, "gold.png");
  EXPECT_EQ(items.GetItemById(1002)->name, "Item.Hint");  // the first of that id
  EXPECT_EQ(items.GetItemById(7), nullptr);

  // Leaving drops the list, so an id that was found before now gives null.
  items.OnLeave();
  EXPECT_EQ(items.GetItemById(10001), nullptr);
}

TEST_F(ItemConfigManagerTest, AFailedLoadKeepsTheListItHad) {
  WriteItems(R"([{"id": 1003, "name": "Item.Shuffle"}])");
  ItemConfigManager& items = ItemConfigManager::Instance();
  items.Init();
  StepFrames();
  WriteItems("not a list");
  // A second Init loads again although a list is already there.
  items.Init();
  StepFrames();
  EXPECT_THAT(logged, Contains(HasSubstr("Load item_dtitem failure, errorMessage:")));
  EXPECT_NE(items.GetItemById(1003), nullptr);

  std::filesystem::remove(std::filesystem::path(assets.Path()) /
                          AssetUtility::GetDataTableAsset("item_dtitem", false));
  // Removes the message of the first failure, so the check below can be met only by the missing
  // file.
  logged.clear();
  items.Init();
  StepFrames();
  EXPECT_THAT(logged, Contains(HasSubstr("Load item_dtitem failure, errorMessage:")));
  EXPECT_NE(items.GetItemById(1003), nullptr);
}

}  // namespace
}  // namespace data
