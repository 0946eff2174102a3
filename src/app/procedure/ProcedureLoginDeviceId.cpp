// The login's own device-id generator, beside the login of ProcedureLogin.cpp.
#include "app/procedure/ProcedureLogin.h"
#include "core/Digest.h"
#include "core/SecureRandom.h"

namespace app {

std::string ProcedureLogin::GenerateDeviceId() {
  return core::ToHex(core::SecureRandomBytes(16));
}

}  // namespace app
