// A flinging scroll view that also tells a receiver of every drag and press on it, for lists whose owner
// reacts to the pointer as well as letting it scroll.
#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Handle.h"
#include "ui/widgets/AutoVelocityScrollRect.h"

namespace ui::ZtCommon {

class ScrollRectPro : public AutoVelocityScrollRect, public engine::PressHandler {
 public:
  class IEventSystemHelperPro {
   public:
    virtual void OnBeginDrag(const engine::PointerEvent& event) = 0;
    virtual void OnDrag(const engine::PointerEvent& event) = 0;
    virtual void OnEndDrag(const engine::PointerEvent& event) = 0;
    virtual void OnPointerClick(const engine::PointerEvent& event) = 0;
    virtual void OnPointerUp(const engine::PointerEvent& event) = 0;
    virtual void OnPointerDown(const engine::PointerEvent& event) = 0;

   protected:
    virtual ~IEventSystemHelperPro() = default;
  };

  /// Null for none. A receiver that is a component is forgotten when it is destroyed; any other must
  /// outlive the view or be replaced first.
  void Init(IEventSystemHelperPro* receiver);

  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;
  void OnPointerClick(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerDown(const engine::PointerEvent& event) override;

 private:
  IEventSystemHelperPro* Receiver() const;

  IEventSystemHelperPro* eventHelper = nullptr;
  engine::Handle<engine::Trackable> m_ReceiverAlive;
  bool m_ReceiverTracked = false;
};

}  // namespace ui::ZtCommon
