/*
 * Cuts an excessive width back on every update, so later stretching is undone too.
 */
#include "ui/widgets/AnswerLayoutHandle.h"

#include "engine/scene/Transform.h"

namespace ui {

void AnswerLayoutHandle::OnUpdate() {
  engine::Transform& rect = GetTransform();
  if (rect.Size().x > kMaxWidth) rect.SetSize({kMaxWidth, rect.Size().y});
}

}  // namespace ui
