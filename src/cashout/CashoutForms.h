// Lets layouts name cash-out's forms and their rows.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace cashout {

void RegisterCashoutForms(engine::ComponentRegistry& registry);

}  // namespace cashout
