/*
 * Takes an entity through init, show and hide, with Params as the state the steps share. Showing
 * stores the params, attaches, places and then runs the show callback; hiding runs the hide
 * callback before it lets the params go. An override of OnShow has to call this one before it
 * reads Params or Id.
 */
#include "app/entity/EntityBase.h"

#include "core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/Framework.h"
#include "framework/entity/EntityComponent.h"

namespace app {

std::shared_ptr<EntityParams> EntityBase::ParamsOf(const framework::UserData& userData) {
  std::shared_ptr<EntityParams> params = userData.Share<EntityParams>();
  if (!params) core::Log::Error(kMissingParamsError);
  return params;
}

void EntityBase::OnInit(const framework::UserData& userData) {
  EntityLogic::OnInit(userData);
  Params = ParamsOf(userData);
  if (Params) Id = Params->Id;
}

void EntityBase::OnShow(const framework::UserData& userData) {
  EntityLogic::OnShow(userData);
  Id = EntityId();
  // A kept instance is shown again with new params, so they are taken at every showing.
  Params = userData.Share<EntityParams>();
  if (!Params) {
    core::Log::Error(kMissingParamsError);
    return;
  }
  const EntityParams& params = *Params;
  if (framework::EntityLogic* parent = params.AttchToEntity.Get(); parent && parent != this) {
    // Attaching precedes placing: the position and rotation below are world values and must be set
    // under the final parent, while the scale is relative to it.
    framework::Framework::Get<framework::EntityComponent>().AttachEntity(*this, *parent,
                                                                         params.ParentTransform.Get());
  }
  engine::Transform& transform = GetTransform();
  if (params.position) transform.SetWorldPosition({params.position->x, params.position->y});
  if (params.eulerAngles) transform.SetWorldRotation(params.eulerAngles->z);
  if (params.localScale) transform.SetLocalScale({params.localScale->x, params.localScale->y});
  if (params.gameObjecLayer >= 0) Object().SetLayer(params.gameObjecLayer);
  // Comes last, so a callback finds the entity attached and placed and can override that, as the
  // pop effects do with the scale.
  if (params.OnShowCallback) params.OnShowCallback(*this);
}

void EntityBase::OnHide(bool isShutdown, const framework::UserData& userData) {
  if (Params && Params->OnHideCallback) Params->OnHideCallback(*this);
  EntityLogic::OnHide(isShutdown, userData);
  // The pool takes them back with their last holder; at a shutdown they go with the entity.
  if (!isShutdown) Params = nullptr;
}

}  // namespace app
