#include "app/boot/BootViews.h"

#include "app/boot/LoadingForm.h"
#include "app/boot/LoginForm.h"
#include "app/boot/NativeDialogForm.h"
#include "app/boot/RetryForm.h"
#include "app/boot/UIInitForm.h"
#include "app/boot/UpdateResourceForm.h"
#include "engine/layout/ComponentRegistry.h"

namespace app::boot {

void RegisterBootViews(engine::ComponentRegistry& registry) {
  registry.Add<UIInitForm>();
  registry.Add<LoadingForm>();
  registry.Add<NativeDialogForm>();
  registry.Add<LoginForm>();
  registry.Add<RetryForm>();
  registry.Add<UpdateResourceForm>();
}

}  // namespace app::boot
