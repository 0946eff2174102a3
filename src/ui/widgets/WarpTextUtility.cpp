/*
 * Bends a text step by step in a coroutine, passing CurveBend a count that grows by one after each
 * pause.
 */
#include "ui/widgets/WarpTextUtility.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/TextCurve.h"

namespace ui {

engine::Task<> WarpTextUtility::WarpText() {
  if (!m_TextComponent) co_return;
  const std::size_t count = m_TextComponent->Layout().characters.size();
  // The text can be destroyed during a pause, so the handle is tested again before each step.
  for (std::size_t bent = 1; bent <= count && m_TextComponent; ++bent) {
    m_TextComponent->SetBend(CurveBend(*m_TextComponent, VertexCurve(), kCurveScale * kCurveUnits, bent));
    m_TextComponent->MarkMeshDirty();
    co_await engine::Delay(kCharacterSeconds);
  }
}

void WarpTextUtility::OnCreate() {
  m_TextComponent = Object().TryGet<engine::Text>();
}

}  // namespace ui
