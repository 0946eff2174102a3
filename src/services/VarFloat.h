// The float variable of the variable pool: VarFloat::Create(2.5f) takes one from the reference pool holding
// the value, and `value` reads it back.
#pragma once

#include "framework/reference/Variable.h"

namespace services {

using VarFloat = framework::Var<float>;
using VarInt = framework::Var<int>;

}  // namespace services
