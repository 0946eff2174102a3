// The behaviour of a form: the component on the root of its layout, which the UI component drives.
// An override calls the base step first. Any step may open and close forms, its own included.
#pragma once

#include <string>
#include <utility>

#include "engine/scene/Component.h"
#include "framework/UserData.h"
#include "framework/event/EventComponent.h"

namespace framework {

class UIGroup;

class FormLogic : public engine::Component {
 public:
  /// Of the current opening; 0 while closed.
  int SerialId() const { return m_SerialId; }
  const std::string& AssetName() const { return m_AssetName; }

  bool IsOpen() const { return m_SerialId != 0; }
  bool IsPaused() const { return m_Paused; }
  bool IsCovered() const { return m_Covered; }
  /// 1 for the lowest form of its group.
  int DepthInGroup() const { return m_DepthInGroup; }

  /// Ends right after OnClose.
  engine::Lifetime& WhileOpen() { return m_WhileOpen; }
  void WhileOpen(engine::Subscription subscription) { m_WhileOpen.Hold(std::move(subscription)); }

 protected:
  /// Subscribes to an event until the form closes.
  template <class T, class Handler>
  void Listen(Handler handler) {
    WhileOpen(Events().Subscribe<T>(std::move(handler)));
  }

  /// Once an instance, before its first OnOpen.
  virtual void OnInit(const UserData& /*userData*/) {}
  /// The closed instance is about to be destroyed.
  virtual void OnRecycle() {}
  virtual void OnOpen(const UserData& /*userData*/) { SetVisible(true); }
  virtual void OnClose(bool /*isShutdown*/, const UserData& /*userData*/) { SetVisible(false); }
  /// A form that pauses those it covers has opened above this one, which is hidden and not updated.
  virtual void OnPause() { SetVisible(false); }
  virtual void OnResume() { SetVisible(true); }
  virtual void OnCover() {}
  virtual void OnReveal() {}
  virtual void OnRefocus(const UserData& /*userData*/) {}

  /// Every frame while open and not paused. The UI component calls it, lowest form first, in place of the
  /// engine's update, which a form does not use: forms that override this one hide that one on purpose.
  virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
  void OnUpdate() final {}
#pragma GCC diagnostic pop

  virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}
  virtual void SetVisible(bool visible) {
    SetActive(visible);
  }

 private:
  friend class UIComponent;
  friend class UIGroup;

  std::string m_AssetName;
  UIGroup* m_Group = nullptr;
  int m_SerialId = 0;
  int m_DepthInGroup = 0;
  bool m_PausesCovered = false;
  bool m_Paused = false;
  bool m_Covered = false;
  engine::Lifetime m_WhileOpen;
};

}  // namespace framework
