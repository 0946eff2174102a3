// The home screen has laid out its column of activity buttons, into which others may put their own.
#pragma once

#include <memory>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "framework/event/GameEvent.h"

namespace app {

class NotifyActivityBtnInitEventArgs final : public framework::Event<NotifyActivityBtnInitEventArgs> {
 public:
  static std::shared_ptr<NotifyActivityBtnInitEventArgs> Create(
      engine::Handle<engine::SceneObject> parentRect) {
    auto event = Event::Create();
    event->ParentRect = parentRect;
    return event;
  }

  /// The column.
  engine::Handle<engine::SceneObject> ParentRect;
};

}  // namespace app
