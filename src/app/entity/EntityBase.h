// The base of the game's entities: takes its placement from the EntityParams it is shown with, and gives the
// params back to their pool when hidden.
#pragma once

#include <memory>

#include "app/entity/EntityParams.h"
#include "framework/entity/EntityLogic.h"

namespace app {

class EntityBase : public framework::EntityLogic {
 public:
  static constexpr const char* kMissingParamsError = "创建Entity失败! 你必须为Entity传入EntityParams数据";

  int Id = 0;
  std::shared_ptr<EntityParams> Params;

 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnShow(const framework::UserData& userData) override;
  void OnHide(bool isShutdown, const framework::UserData& userData) override;

 private:
  /// The params of the user data, or null with the error logged.
  static std::shared_ptr<EntityParams> ParamsOf(const framework::UserData& userData);
};

}  // namespace app
