// The invitation income on its way: a page at a time of what friends will earn the player once they have
// played far enough, loaded further as the list is pulled past its end.
#pragma once

#include <vector>

#include "activities/invite/OnTheWayItem.h"
#include "engine/scene/Handle.h"
#include "engine/task/Lifetime.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class ScrollView;
class Text;
}  // namespace engine

namespace activities {

class InviteModel;

class OnTheWayForm final : public ui::UGuiForm {
 public:
  static constexpr float kRowGap = 20;
  static constexpr float kPullBeyond = -0.1f;
  static constexpr float kTurnSeconds = 2;

 protected:
  void InitUIProperties() override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void Request(int pageNumber);
  void ShowRows();
  void SetRefreshing(bool refreshing);

  engine::Handle<engine::Button> varBtn_back;
  engine::Handle<engine::Text> varText_title;
  engine::Handle<engine::SceneObject> varRewards_content;
  engine::Handle<engine::SceneObject> varScrollViewRect;
  engine::Handle<engine::SceneObject> varRewardItem;
  engine::Handle<engine::ScrollView> varScrollView;
  engine::Handle<engine::SceneObject> varRefresh;
  engine::Handle<engine::SceneObject> varRefresh_icon;
  engine::Handle<engine::Text> m_Empty;

  int page = 1;
  int m_Capacity = 1;
  bool m_Refreshing = false;
  /// The list has been within its ends since the last page was asked for.
  bool m_PullEnded = true;
  std::vector<OnTheWayItem> m_Rows;
};

}  // namespace activities
