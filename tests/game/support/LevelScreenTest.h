// The level screen from its baked layout, on a level table and a player that each test sets, with helpers
// that find tiles by cell and tap them where their icons are shown, as a player would.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/AssetUtility.h"
#include "data/DataLevelInfoManager.h"
#include "data/DataTableExtension.h"
#include "data/DataUserInfoManager.h"
#include "data/RewardItem.h"
#include "engine/assets/AssetSource.h"
#include "engine/ui/Image.h"
#include "framework/data_table/DataTableComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/BoxItem.h"
#include "game/GameForm.h"
#include "game/GameManager.h"
#include "game/rules/PathSearch.h"
#include "tests/app/support/GameSceneTest.h"
#include "tests/support/TempDir.h"
#include "ui/UIExtension.h"
#include "ui/UIFormId.h"

namespace game {

/// Stands in for the forms that the level screen opens (pause, time over, fail, success), so that a test
/// sees what was opened and with what.
class ResultStandIn final : public ::ui::UGuiForm {
 public:
  framework::UserData opened;

 protected:
  void OnOpen(const framework::UserData& userData) override {
    UGuiForm::OnOpen(userData);
    opened = userData;
  }
};

class LevelScreenTest : public app::GameSceneTest {
 protected:
  static constexpr const char* kScene = R"(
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
    <UIComponent stretch="0" groups="Default:1 Popup:2 Guide:3 Top:4" groupHelper="UGuiGroupHelper"/>
  </Node>
</Node>)";

  /// With `standInResults`, the pause and result forms are empty stand-ins, so that a test of the board
  /// sees only what the board does.
  explicit LevelScreenTest(bool standInResults = true) {
    engine.GetComponentRegistry().Add<ResultStandIn>();
    engine::AssetSource::Replacements standIns;
    for (const char* form : {"GameSettingForm", "GameTimeOverForm", "GameFailForm", "GameSuccessForm"}) {
      if (!standInResults) break;
      const std::filesystem::path file =
          std::filesystem::path(standInDir.Path()) / (std::string(form) + ".xml");
      std::ofstream(file) << R"(<ResultStandIn stretch="0"/>)";
      standIns[data::AssetUtility::GetUIFormAsset(form)] = file.string();
    }
    engine.GetAssetSource().SetReplacements(std::move(standIns));
    Build(kScene);
    auto& tables = framework::Framework::Get<framework::DataTableComponent>();
    for (const char* table : {"UIForm", "UISound", "Music"}) {
      data::DataTableExtension::LoadDataTable(tables, table,
                                              data::AssetUtility::GetDataTableAsset(table, false));
    }
    ui = &framework::Framework::Get<framework::UIComponent>();
    Speak(framework::Language::English);
    data::UserInfos& user = data::DataUserInfoManager::Instance().User();
    user.UserID = 7;
    user.ParseGuideId("101:1;201:1");
    user.SetPropInitCount({{data::RewardItem::kHintPropId, core::Decimal(1), data::RewardItem::kPropType},
                           {data::RewardItem::kShufflePropId, core::Decimal(1), data::RewardItem::kPropType}},
                          2147483647);
    StepFrames(2);
    GameManager& manager = GameManager::Instance();
    manager.combo_limit_time = 3;
    manager.remaining_time_to_star = 10;
    manager.resurrection_time = 30;
    manager.weakGuideTipsTime = 5;
    manager.ad_prop = 2;
    manager.interstitialAdsStartLevel = 1000;  // the interstitials are a story of their own
  }

  ~LevelScreenTest() override {
    data::DataLevelInfoManager::Instance().m_levelConfigDict.clear();
    if (auto* manager = GameManager::GetInstance()) manager->Destroy();
    StepFrames();
  }

  void Speak(framework::Language language) {
    UseLanguage(language, data::AssetUtility::GetDictionaryAsset(language, "Default", false));
  }

  /// Opens the level screen on `level` and reveals its board.
  GameForm& Play(const levelData& level) {
    data::DataLevelInfoManager::Instance().m_levelConfigDict[level.level] = level;
    GameManager::Instance().currentLevel = level.level;
    if (GameForm* open = Form()) {
      open->SetMap(true);
    } else {
      ::ui::UIExtension::OpenUIForm(*ui, ::ui::UIFormId::GameForm);
      StepFrames(3);
      Form()->SetMap(true);
    }
    Step(3);
    return *Form();
  }

  GameForm* Form() {
    return dynamic_cast<GameForm*>(::ui::UIExtension::GetUIForm(*ui, ::ui::UIFormId::GameForm));
  }

  GameManager& Manager() { return GameManager::Instance(); }

  BoxItem* TileAt(Cell cell) {
    for (const engine::Handle<BoxItem>& tile : Manager().boxItemList) {
      if (tile && tile->Coordinate() == cell) return tile.Get();
    }
    return nullptr;
  }

  /// Taps the tile's icon where it is drawn now.
  void TapTile(BoxItem& tile) { TapOn(tile.Icon()); }

  /// The first pair that the rules would join, or none.
  std::optional<std::pair<BoxItem*, BoxItem*>> AnyPair() {
    const Board board = Manager().CurrentBoard();
    const std::optional<TilePair> pair = FindAnyPair(board);
    if (!pair) return std::nullopt;
    return std::pair{TileAt(board.Tiles()[pair->first].cell), TileAt(board.Tiles()[pair->second].cell)};
  }

  /// Whether every tile's image stands on its cell.
  bool ImagesOnTheirCells() {
    for (const engine::Handle<BoxItem>& tile : Manager().boxItemList) {
      const engine::Vec2 at = tile->Infotra().GetTransform().LocalPosition();
      const engine::Vec2 want = tile->PlaceOf(tile->Coordinate());
      if (std::abs(at.x - want.x) > 0.5f || std::abs(at.y - want.y) > 0.5f) return false;
    }
    return true;
  }

  /// Lays the kinds of a picture over the board on screen, one letter a kind and a dot for no tile, and
  /// shows it at once; the picture has the board's rows and columns.
  void Lay(const std::vector<std::string>& picture) {
    GameManager& manager = Manager();
    std::vector<engine::Handle<BoxItem>> kept;
    for (const engine::Handle<BoxItem>& tile : manager.boxItemList) {
      const Cell cell = tile->Slot();
      const char letter = picture.at(cell.x).at(cell.y);
      if (letter == '.') {
        tile->DoDispel();
        continue;
      }
      const float size = tile->GetTransform().LocalScale().x;
      const int kind = letter - 'a' + 1;
      tile->Init(
          cell, kind, engine.GetAssets().LoadSpriteByName("Tiles/set1_" + std::to_string(kind)),
          engine.GetAssets().LoadSpriteByName((cell.x + cell.y) % 2 ? "Game/cell_dark" : "Game/cell_light"),
          size);
      tile->DoShow(0);
      kept.push_back(tile);
    }
    manager.boxItemList = kept;
    manager.curretnBoxItem = {};
    manager.gameState = EGameState::gaming;
    StepFrames(10);
  }

  /// The stand-in of that form while it is open, else null.
  ResultStandIn* Opened(::ui::UIFormId id) {
    return dynamic_cast<ResultStandIn*>(::ui::UIExtension::GetUIForm(*ui, id));
  }

  tests::TempDir standInDir;
  framework::UIComponent* ui = nullptr;
};

}  // namespace game
