// Gives each group of forms a canvas of its own, at its depth times DepthFactor, so that every form of a
// higher group draws above every form of a lower one.
#pragma once

#include "engine/scene/Handle.h"
#include "framework/ui/UIGroup.h"

namespace engine {
class Canvas;
}

namespace ui {

class UGuiGroupHelper final : public framework::UIGroupHelper {
 public:
  /// The step in sorting order between two groups; forms of one group take steps of 100 within it.
  static constexpr int DepthFactor = 10000;

  int GetDepth() const { return m_Depth; }
  void SetDepth(int depth) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Canvas& CachedCanvas();

  int m_Depth = 0;
  engine::Handle<engine::Canvas> m_CachedCanvas;
};

}  // namespace ui
