#include "ui/widgets/CameraSet.h"

#include <algorithm>

#include "engine/scene/Camera.h"
#include "framework/Framework.h"
#include "framework/ui/UIComponent.h"

namespace ui {

void CameraSet::OnCreate() {
  m_MainCamera = engine::Camera::Main();
}

void CameraSet::OnEnable() {
  auto* forms = framework::Framework::Find<framework::UIComponent>();
  engine::Camera* camera = forms ? forms->UICamera() : nullptr;
  if (!camera) return;
  camera->renderType = engine::CameraRenderType::Overlay;
  engine::Camera* main = m_MainCamera.Get();
  if (!main || main == camera) return;
  // Once in the stack is enough: enabling the object again must not draw the forms twice.
  const engine::Handle<engine::Camera> stacked(camera);
  if (std::find(main->stack.begin(), main->stack.end(), stacked) == main->stack.end()) {
    main->stack.push_back(stacked);
  }
}

}  // namespace ui
