/*
 * Registers a component during its construction, once m_Order is set, because Register sorts by
 * it.
 */
#include "framework/FrameworkComponent.h"

#include "framework/Framework.h"

namespace framework {

FrameworkComponent::FrameworkComponent(StepOrder order) : m_Order(order) {
  Framework::Register(*this);
}

}  // namespace framework
