/*
 * Moves the game from one scene to the next: entering silences sounds, hides entities, unloads the
 * old scenes and starts loading the row whose id an earlier procedure left in the state machine.
 * The load is followed by its event, which sets a flag that OnUpdate polls, and only then can the
 * main procedure take over. A missing row or a failed load ends in the start-up dead end, with the
 * flag still false.
 */
#include "app/procedure/ProcedureChangeScene.h"

#include <string>

#include "app/Constant.h"
#include "app/UGF.h"
#include "app/boot/UIInitForm.h"
#include "app/procedure/ProcedureLoginAfterPreLoad.h"
#include "app/procedure/ProcedureMain.h"
#include "app/procedure/StartupDeadEnd.h"
#include "core/Log.h"
#include "data/AssetUtility.h"
#include "data/DRScene.h"
#include "data/SoundExtension.h"
#include "framework/base/BaseComponent.h"
#include "framework/data_table/DataTableComponent.h"
#include "framework/entity/EntityComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/scene/SceneComponent.h"
#include "framework/sound/SoundComponent.h"

namespace app {

void ProcedureChangeScene::OnEnter(framework::StateMachine& owner) {
  m_IsChangeSceneComplete = false;
  // Subscribed before LoadScene below, so the outcome of the load cannot arrive unheard; the
  // procedure's own pointer goes along as user data and sorts out loads started elsewhere.
  Listen<framework::SceneLoaded>([this](const framework::SceneLoaded& event) {
    if (event.userData != this) return;
    // A row with a music id of 0 starts no music.
    if (m_BackgroundMusicId > 0) data::SoundExtension::PlayMusic(UGF::Sound(), m_BackgroundMusicId);
    m_IsChangeSceneComplete = true;
  });
  Listen<framework::SceneLoadFailed>([this](const framework::SceneLoadFailed& event) {
    if (event.userData != this) return;
    core::Log::Error("Load scene '{0}' failure, error message '{1}'.", event.assetName, event.errorMessage);
    ShowStartupDeadEnd("the scene did not load");
  });
  if (boot::UIInitForm* view = boot::UIInitForm::Instance()) {
    view->RefresgDescription(UGF::Localization().GetString("tips.going"));
  }

  UGF::Sound().StopAllLoadingSounds();
  UGF::Sound().StopAllLoadedSounds();
  UGF::Entity().HideAllLoadingEntities();
  UGF::Entity().HideAllLoadedEntities();
  for (const std::string& scene : UGF::Scene().LoadedScenes()) UGF::Scene().UnloadScene(scene);
  UGF::Base().ResetNormalGameSpeed();

  // ProcedureLoginAfterPreLoad sets this value just before it changes state; an id of 1 equals
  // MenuSceneId and so leads on to ProcedureMain.
  const int sceneId = owner.GetData<int>(ProcedureLoginAfterPreLoad::kNextSceneId);
  m_ChangeToMain = sceneId == MenuSceneId;
  const data::DRScene* row = UGF::DataTable().GetRow<data::DRScene>(sceneId);
  if (!row) {
    core::Log::Warning("Can not load scene '{0}' from data table.", sceneId);
    ShowStartupDeadEnd("the scene has no row");
    return;
  }
  UGF::Scene().LoadScene(data::AssetUtility::GetSceneAsset(row->AssetName),
                         Constant::AssetPriority::SceneAsset, this);
  m_BackgroundMusicId = row->BackgroundMusicId;
}

void ProcedureChangeScene::OnUpdate(framework::StateMachine& owner, float /*elapseSeconds*/,
                                    float /*realElapseSeconds*/) {
  if (!m_IsChangeSceneComplete) return;
  if (m_ChangeToMain) owner.ChangeState<ProcedureMain>();
}

}  // namespace app
