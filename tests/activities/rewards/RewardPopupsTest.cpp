// The reward popup queue with its item popup and the coin popup, the reward list popup and the coin burst,
// from their baked layouts, reached by taps in both languages.
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "activities/rewards/CoinFlyManager.h"
#include "activities/rewards/ItemRewardPopupForm.h"
#include "activities/rewards/RewardPopForm.h"
#include "activities/rewards/RewardPopupManager.h"
#include "data/AssetUtility.h"
#include "data/DataTableExtension.h"
#include "data/DataUserInfoManager.h"
#include "data/ItemConfigManager.h"
#include "engine/Engine.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data_table/DataTableComponent.h"
#include "framework/ui/UIComponent.h"
#include "services/InterstitialAdsManager.h"
#include "tests/app/support/GameSceneTest.h"
#include "ui/UIExtension.h"
#include "ui/home/CoinRewardPopupForm.h"

namespace activities {
namespace {

using data::RewardItem;
using framework::Language;
using ui::UIExtension;
using ui::UIFormId;

// The Popup group is the one the reward list test names when it opens its form. The root nodes
// stretch over the screen, so the layouts lie in the full screen area.
constexpr const char* kScene = R"(
<Node name="Game" stretch="0">
  <Node name="Main Camera" tag="MainCamera"><Add type="Camera" background="#4FC3F7"/></Node>
  <Node name="Framework" stretch="0">
    <BaseComponent/>
    <ResourceComponent mode="package"/>
    <EventComponent/>
    <DataTableComponent/>
    <LocalizationComponent/>
    <SettingComponent/>
    <SoundComponent groups="Music:2 Sound:8 UISound:16"/>
    <ObjectPoolComponent/>
    <UIComponent stretch="0" groups="Default:1 Popup:2 Top:4" groupHelper="UGuiGroupHelper"/>
  </Node>
  <Node name="Background" stretch="0"><Use piece="Background"/></Node>
</Node>)";

RewardItem Gold(int amount) {
  return {RewardItem::kGoldId, amount, RewardItem::kGoldType};
}
// Hint and Shuffle share one type and differ only in id. The popup rows tell them apart by
// picture, prop_1 for the hint and prop_2 for the shuffle.
RewardItem Hint(int amount) {
  return {RewardItem::kHintPropId, amount, RewardItem::kPropType};
}
RewardItem Shuffle(int amount) {
  return {RewardItem::kShufflePropId, amount, RewardItem::kPropType};
}

// Each test starts in English with 100 gold, the two tables loaded and the framework's components
// started. Balances expected further down count from that 100.
class RewardPopupsTest : public app::GameSceneTest {
 protected:
  RewardPopupsTest() {
    // The scene comes first: the framework lookups below find their components only once its nodes
    // exist.
    Build(kScene);
    auto& tables = framework::Framework::Get<framework::DataTableComponent>();
    for (const char* table : {"UIForm", "UISound"}) {
      data::DataTableExtension::LoadDataTable(tables, table,
                                              data::AssetUtility::GetDataTableAsset(table, false));
    }
    ui = &framework::Framework::Get<framework::UIComponent>();
    data::ItemConfigManager::Instance().Init();
    // The starting balance. Later sums build on it, such as 100 + 75 = 175 after the coin popup
    // and 100 + 25 = 125 after the first burst.
    Player().GoldRewards = Gold(100);
    Speak(Language::English);
    StepFrames(2);
  }
  // Both managers are singletons that outlive the fixture, so their state is dropped here and not
  // carried into the next test of the process.
  ~RewardPopupsTest() override {
    data::ItemConfigManager::Instance().Destroy();
    data::DataUserInfoManager::Instance().Destroy();
  }

  void Speak(Language language) {
    UseLanguage(language, data::AssetUtility::GetDictionaryAsset(language, "Default", false));
  }
  static data::UserInfos& Player() { return data::DataUserInfoManager::Instance().User(); }
  RewardPopupManager& Popups() { return RewardPopupManager::Instance(); }

  // Looks the form up anew on each call and answers null when none is found or the form is of
  // another class. Tests use that null to see that a popup has gone or has not opened yet.
  ItemRewardPopupForm* ItemPopup() {
    return dynamic_cast<ItemRewardPopupForm*>(UIExtension::GetUIForm(*ui, UIFormId::ItemRewardPopupForm));
  }
  /// The amounts of the rows that show, in order.
  std::vector<std::string> ShownAmounts(ItemRewardPopupForm& form) {
    std::vector<std::string> amounts;
    for (const auto& row : form.Rows()) {
      // Empty and hidden rows are skipped, so a position in the result can differ from the index
      // that RowSprite takes.
      if (row && row->IsActiveSelf())
        amounts.push_back(row->Get<engine::Text>(ItemRewardPopupForm::kAmountName).GetText());
    }
    return amounts;
  }
  // The index counts all rows, hidden ones too, and one past the end throws from at(). A row
  // without a picture gives an empty name.
  std::string RowSprite(ItemRewardPopupForm& form, std::size_t index) {
    const auto& sprite = form.Rows().at(index)->Get<engine::Image>().GetSprite();
    return sprite ? sprite->Name() : "";
  }
  std::size_t SoundsPlayed(const std::string& name) {
    const auto& history = engine.GetAudio().History();
    // The slash and the dot enclose the whole file name: "coin" matches a path ending in /coin.wav
    // but not /coins.wav. The count covers everything since the history was last cleared.
    return static_cast<std::size_t>(std::count_if(history.begin(), history.end(), [&](const auto& played) {
      return played.path.find("/" + name + ".") != std::string::npos;
    }));
  }

  framework::UIComponent* ui = nullptr;
};

// Follows two entries through the queue. The third argument is the time in seconds until the popup
// closes itself, where 0 means it waits for the button, and the callback runs once its popup has
// closed.
TEST_F(RewardPopupsTest, QueuedItemPopupsOpenOneAfterTheOtherAsTheButtonOrTheTimerClosesEach) {
  std::vector<std::string> done;
  Popups().AddRewardPopup(RewardPopupType::ItemPopup, {Hint(3), Shuffle(2)}, 0,
                          [&] { done.push_back("first"); });
  Popups().AddRewardPopup(RewardPopupType::ItemPopup, Gold(120), 1, [&] { done.push_back("second"); });
  // Adding opens nothing on the spot; both entries still count as queued until frames run.
  EXPECT_EQ(Popups().QueuedCount(), 2u);
  Step(0.5);

  ItemRewardPopupForm* form = ItemPopup();
  ASSERT_NE(form, nullptr);
  EXPECT_THAT(ShownAmounts(*form), ::testing::ElementsAre("x3", "x2"));
  EXPECT_EQ(RowSprite(*form, 0), "prop_1");
  EXPECT_EQ(RowSprite(*form, 1), "prop_2");
  EXPECT_EQ(form->Object().Get<engine::Text>("panel/ribbon/title").GetText(), "You got presents!");
  Shot("item-reward-en");
  // Three seconds is well past the one-second timer of the second entry, so a timer wrongly
  // applied to the first would show here.
  Step(3);
  EXPECT_TRUE(form->IsOpen()) << "the first has no timer";
  EXPECT_TRUE(done.empty());

  TapOn(form->Object().At(ItemRewardPopupForm::kConfirmPath));
  EXPECT_THAT(done, ::testing::ElementsAre("first"));
  Step(0.5);
  EXPECT_EQ(SoundsPlayed("click"), 1u);
  // Fetched again, because the pointer from before belongs to the popup that was just closed.
  form = ItemPopup();
  ASSERT_NE(form, nullptr) << "the second did not follow";
  EXPECT_THAT(ShownAmounts(*form), ::testing::ElementsAre("x120"));
  // Counts all rows and not just the shown ones: leftovers of the first popup that were merely
  // hidden would slip past ShownAmounts.
  EXPECT_EQ(form->Rows().size(), 1u) << "the rows of the first were not destroyed";
  // With the half second above, 1.2 seconds have passed since the tap, which is beyond the timer
  // of 1.
  Step(0.7);
  EXPECT_EQ(ItemPopup(), nullptr) << "the timer did not close the second";
  EXPECT_THAT(done, ::testing::ElementsAre("first", "second"));
  EXPECT_EQ(Popups().Current(), nullptr);
  EXPECT_EQ(Popups().QueuedCount(), 0u);
}

// The rows keep the order in which the rewards were given, with props and gold mixed, and the
// translated texts must still fit their boxes.
TEST_F(RewardPopupsTest, TheItemPopupSpeaksPortuguese) {
  // The language changes before the popup is added, so the form is filled from the Portuguese
  // dictionary.
  Speak(Language::PortugueseBrazil);
  Popups().AddRewardPopup(RewardPopupType::ItemPopup, {Hint(1), Gold(250), Shuffle(1)});
  Step(0.5);
  ItemRewardPopupForm* form = ItemPopup();
  ASSERT_NE(form, nullptr);
  EXPECT_THAT(ShownAmounts(*form), ::testing::ElementsAre("x1", "x250", "x1"));
  EXPECT_EQ(form->Object().Get<engine::Text>("btn_confirm/label").GetText(), "Pegar");
  EXPECT_EQ(form->Object().Get<engine::Text>("panel/ribbon/title").GetText(), "Você ganhou presentes!");
  for (const char* path : {"panel/ribbon/title", "panel/note", "btn_confirm/label"}) {
    EXPECT_FALSE(form->Object().Get<engine::Text>(path).Overflows()) << path;
  }
  Shot("item-reward-pt");
}

// Here the form gets its parameters straight from the caller and no callback is set, so the button
// has to close it without the queue's help.
TEST_F(RewardPopupsTest, AnItemPopupOpenedWithoutTheQueueClosesByItsButton) {
  auto params = framework::ReferencePool::Acquire<RewardParams>();
  params->RewardItems = {Hint(4)};
  UIExtension::OpenUIForm(*ui, UIFormId::ItemRewardPopupForm, params);
  Step(0.5);
  ItemRewardPopupForm* form = ItemPopup();
  ASSERT_NE(form, nullptr);
  EXPECT_THAT(ShownAmounts(*form), ::testing::ElementsAre("x4"));
  TapOn(form->Object().At(ItemRewardPopupForm::kConfirmPath));
  EXPECT_FALSE(form->IsOpen());
}

// Only the gold of a gold entry counts towards the coin popup: 50 + 25 = 75, with the hint between
// them left out of the sum.
TEST_F(RewardPopupsTest, AGoldEntryOpensTheCoinPopupWithItsGoldAndTheQueueGoesOnOnceItClosesItself) {
  int done = 0;
  Popups().AddRewardPopup(RewardPopupType::GoldPopup, {Gold(50), Hint(1), Gold(25)}, 0, [&] { ++done; });
  Popups().AddRewardPopup(RewardPopupType::ItemPopup, Hint(2));
  Step(0.5);
  auto* coins =
      dynamic_cast<ui::CoinRewardPopupForm*>(UIExtension::GetUIForm(*ui, UIFormId::CoinRewardPopupForm));
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->AddNum(), core::Decimal(75));
  // 100 + 75 = 175. The same figure is checked again after the popup has closed, which would
  // expose a second credit on closing.
  EXPECT_EQ(Player().GoldRewards.num, core::Decimal(175)) << "credited once, as the popup opened";
  EXPECT_EQ(ItemPopup(), nullptr) << "the next entry must wait";

  // Nobody taps here. The coin popup ends by itself although its entry has a time of 0, and only
  // then does the waiting item popup open.
  Step(3.5);
  EXPECT_FALSE(coins->IsOpen());
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Player().GoldRewards.num, core::Decimal(175));
  ASSERT_NE(ItemPopup(), nullptr);
  EXPECT_THAT(ShownAmounts(*ItemPopup()), ::testing::ElementsAre("x2"));
}

TEST_F(RewardPopupsTest, TheRewardListShowsASlotForEachRewardAndClosesItself) {
  // This form is opened by its asset path and group instead of a UIFormId, and the rewards travel
  // as a plain vector in place of RewardParams.
  ui->OpenForm(data::AssetUtility::GetUIFormAsset(RewardPopForm::kAssetName), "Popup", 0, false,
               std::vector<RewardItem>{Gold(1500), Shuffle(2)});
  Step(0.5);
  auto* form = dynamic_cast<RewardPopForm*>(
      ui->GetForm(data::AssetUtility::GetUIFormAsset(RewardPopForm::kAssetName)));
  ASSERT_NE(form, nullptr);
  engine::SceneObject& root = form->Object();
  // The top bar shows the player's own balance, which the 1,500 gold in the list has not changed.
  EXPECT_EQ(root.Get<engine::Text>("top/gold/text_gold_num").GetText(), "100");
  EXPECT_TRUE(root.At("reward/slot_0").IsActiveSelf());
  EXPECT_TRUE(root.At("reward/slot_1").IsActiveSelf());
  // Two rewards fill slots 0 and 1; a slot without a reward stays hidden.
  EXPECT_FALSE(root.At("reward/slot_2").IsActiveSelf());
  EXPECT_EQ(root.Get<engine::Text>("reward/slot_0/num").GetText(), "x1,500");
  EXPECT_EQ(root.Get<engine::Text>("reward/slot_1/num").GetText(), "x2");
  auto& gold = root.Get<engine::Image>("reward/slot_0/icon");
  auto& shuffle = root.Get<engine::Image>("reward/slot_1/icon");
  EXPECT_EQ(shuffle.GetSprite()->Name(), "prop_2");
  EXPECT_FLOAT_EQ(shuffle.GetTransform().Size().x, gold.GetTransform().Size().x * 1.2f) << "a prop is larger";
  Shot("reward-list-en");
  // Together with the half second above this makes 2.1 seconds without a tap, by which time the
  // list has closed.
  Step(1.6);
  EXPECT_FALSE(form->IsOpen());
}

// Checks the split on its own first, then a whole burst in which the shares are credited coin by
// coin.
TEST_F(RewardPopupsTest, TheCoinBurstSplitsTheGoldIntoTenSharesAndCreditsEachAsItsCoinLands) {
  struct Case {
    const char* amount;
    std::vector<int> wholeShares;
    const char* first;
  };
  // 25 over ten parts is 2 each with 5 left, so the first five shares get one more. 7 gives seven
  // ones and three zeros. 30.5 splits its whole 30 into threes, and the first share also takes the
  // 0.5.
  for (const Case& split :
       {Case{"25", {3, 3, 3, 3, 3, 2, 2, 2, 2, 2}, "3"}, Case{"7", {1, 1, 1, 1, 1, 1, 1, 0, 0, 0}, "1"},
        Case{"30.5", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, "3.5"}}) {
    const auto shares = CoinFlyManager::SplitShares(core::Decimal(split.amount), 10);
    ASSERT_EQ(shares.size(), 10u);
    core::Decimal sum;
    for (std::size_t i = 0; i < shares.size(); ++i) {
      sum += shares[i];
      // The first share may carry the fraction, so it is compared with its own expected value
      // after the loop.
      if (i > 0) {
        EXPECT_EQ(shares[i], core::Decimal(split.wholeShares[i])) << split.amount << " share " << i;
      }
    }
    EXPECT_EQ(shares[0], core::Decimal(split.first)) << split.amount;
    EXPECT_EQ(sum, core::Decimal(split.amount)) << "gold was lost";
  }
  // Zero parts would mean a division by zero; the split answers with an empty list and reports an
  // error instead.
  EXPECT_TRUE(CoinFlyManager::SplitShares(5, 0).empty());
  EXPECT_THAT(errors, ::testing::Contains("part_num must be greater than 0"));

  auto params = framework::ReferencePool::Acquire<RewardParams>();
  params->RewardItems = {Gold(25)};
  int done = 0;
  params->callback = [&] { ++done; };
  // Cleared so that the ten coin sounds counted below come from this burst alone.
  engine.GetAudio().ClearHistory();
  CoinFlyManager::Instance().StartFly({300, 800}, params);
  // The burst is looked at after 0.4 seconds in flight, after 0.9 while coins land, and after 2.0
  // when all have landed.
  Step(0.4);
  EXPECT_TRUE(CoinFlyManager::Instance().IsFlying());
  Shot("coin-burst-en");
  Step(0.5);
  Shot("coin-burst-landing-en");
  Step(1.1);
  EXPECT_FALSE(CoinFlyManager::Instance().IsFlying());
  // The callback runs once for the burst, not once for each of its ten coins.
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Player().GoldRewards.num, core::Decimal(125));
  EXPECT_EQ(SoundsPlayed("coin"), 10u);
  // Landed coins stay as children of the manager's object and are only switched off, ready for the
  // next burst.
  for (const auto& child : CoinFlyManager::Instance().Object().Children()) {
    EXPECT_FALSE(child->IsActiveSelf()) << "a coin was not taken back";
  }
  EXPECT_EQ(CoinFlyManager::Instance().Object().Children().size(), 10u);

  // The next burst takes the same coins out of the pool.
  CoinFlyManager::Instance().StartFly({300, 800}, params);
  Step(2);
  EXPECT_EQ(CoinFlyManager::Instance().Object().Children().size(), 10u);
  // The same params object serves both bursts, so its reward and callback must outlast the first:
  // 125 + 25 = 150, and the callback has run twice.
  EXPECT_EQ(Player().GoldRewards.num, core::Decimal(150));
  EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace activities
