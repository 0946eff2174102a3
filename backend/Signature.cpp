#include "backend/Signature.h"

#include <algorithm>
#include <vector>

#include "core/Digest.h"

namespace backend {
namespace {

std::vector<const core::JsonMember*> InNameOrder(const core::Json& object) {
  std::vector<const core::JsonMember*> members;
  for (const core::JsonMember& member : object.Members()) members.push_back(&member);
  std::stable_sort(members.begin(), members.end(),
                   [](const core::JsonMember* a, const core::JsonMember* b) { return a->name < b->name; });
  return members;
}

std::string ValueText(const core::Json& value) {
  switch (value.GetKind()) {
    case core::Json::Kind::Bool: return value.AsBool() ? "True" : "False";
    case core::Json::Kind::Object: {
      core::Json sorted = core::Json::Object();
      for (const core::JsonMember* member : InNameOrder(value)) sorted.Set(member->name, member->value);
      return sorted.Dump();
    }
    default: return value.ToText();  // a string's own text, or the number's digits, or the array
  }
}

}  // namespace

std::string SigningPairs(const core::Json& members) {
  if (!members.IsObject()) return {};
  std::string text;
  for (const core::JsonMember* member : InNameOrder(members)) {
    if (member->value.IsNull()) continue;
    text += member->name;
    text += '=';
    text += ValueText(member->value);
    text += '&';
  }
  const auto first = text.find_first_not_of('&');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of('&') - first + 1);
}

std::string SigningText(const core::Json& publicBlock, const core::Json& params, std::string_view secret) {
  core::Json signedPart = publicBlock;
  signedPart.Remove("sig");
  std::string text = SigningPairs(signedPart);
  text += '&';
  text += SigningPairs(params);
  text += secret;
  return text;
}

std::string Signature(const core::Json& publicBlock, const core::Json& params, std::string_view secret) {
  return core::Md5Hex(SigningText(publicBlock, params, secret));
}

bool SignedWith(const core::Json& body, std::string_view secret) {
  const core::Json& sig = body["public"]["sig"];
  if (!sig.IsString()) return false;
  return core::SecretsEqual(sig.AsString(), Signature(body["public"], body["params"], secret));
}

}  // namespace backend
