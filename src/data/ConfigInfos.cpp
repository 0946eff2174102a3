#include "data/ConfigInfos.h"

#include "app/boot/BuiltinDataComponent.h"
#include "framework/Framework.h"

namespace data {

std::string ConfigInfos::DynamicSignature() const {
  std::string secret = dynamicSignature->Get();
  if (!secret.empty()) return secret;
  const auto* builtinData = framework::Framework::Find<app::boot::BuiltinDataComponent>();
  return builtinData ? builtinData->HttpSignature() : std::string();
}

}  // namespace data
