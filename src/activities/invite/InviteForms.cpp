/*
 * Adds the five invitation form classes to the component registry in one call; a further form
 * class has to join this list before layouts can name it.
 */
#include "activities/invite/InviteForms.h"

#include "activities/invite/HeartRuleForm.h"
#include "activities/invite/InviteBindForm.h"
#include "activities/invite/InviteForm.h"
#include "activities/invite/InviteRuleForm.h"
#include "activities/invite/OnTheWayForm.h"
#include "engine/layout/ComponentRegistry.h"

namespace activities {

void RegisterInviteForms(engine::ComponentRegistry& registry) {
  registry.Add<InviteForm, InviteRuleForm, OnTheWayForm, InviteBindForm, HeartRuleForm>();
}

}  // namespace activities
