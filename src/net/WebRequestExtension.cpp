/*
 * Turns a descriptor type and a list of arguments into a signed POST and remembers it by serial
 * id, so that its reply or failure can be matched later. Send runs the whole chain: the params are
 * built first, then the public block is filled, which may wait frames for the attribution
 * identifier, then both are signed and written, and last the body is queued and its record stored.
 * The context has to be installed before the first request. The records, the cached identifier and
 * the context are process-wide and have no lock.
 */
#include "net/WebRequestExtension.h"

#include <fmt/core.h>

#include "core/Log.h"
#include "framework/Framework.h"
#include "framework/web_request/WebRequestComponent.h"

namespace net {
namespace {

constexpr const char* kChannel = "GooglePlay";

// A function-local static is built on first use, so a context can be installed without regard to
// the order in which other files' globals are set up.
std::shared_ptr<RequestContext>& InstalledContext() {
  static std::shared_ptr<RequestContext> context;
  return context;
}

}  // namespace

void WebRequestExtension::SetContext(std::shared_ptr<RequestContext> context) {
  InstalledContext() = std::move(context);
}

// Throws std::logic_error while none is installed. The reference lasts as long as that context
// stays installed, so it should not be kept across a wait.
RequestContext& WebRequestExtension::Context() {
  if (!InstalledContext()) throw std::logic_error("No request context is installed.");
  return *InstalledContext();
}

bool WebRequestExtension::HasContext() {
  return InstalledContext() != nullptr;
}

engine::Task<int> WebRequestExtension::Send(const RequestType& type, std::vector<std::any> args,
                                            framework::UserData userData, bool isSign, float timeoutSeconds,
                                            std::string firstNonce) {
  // Built before the wait, so an argument of the wrong type ends the request at once instead of
  // after the identifier arrives.
  PreparedRequest prepared = type.prepare(args);
  RequestPublicData block;
  co_await SetupCommonParams(block);
  // The rest of the block, the token and the secret are those of now; the nonce names the request.
  if (!firstNonce.empty()) block.nonce = std::move(firstNonce);
  const std::string body = SignAndWrite(block, prepared.paramsView, prepared.paramsJson, isSign);

  RequestContext& context = Context();
  const std::string uri = framework::JoinPath(context.BaseUrl(), prepared.port);
  auto& queue = framework::Framework::Get<framework::WebRequestComponent>();
  const int serialId = queue.AddWebRequest(uri, body, userData, context.Token(), timeoutSeconds);
  // The id is passed twice because a fresh request is its own origin; a resend gets the first
  // attempt's id from the station afterwards.
  AddWebRequestParams(serialId, type, std::move(args), std::move(userData), serialId);
  // Has to follow AddWebRequestParams, which replaces the whole record and would wipe a nonce set
  // earlier.
  m_RequestParamsDict[serialId].m_Nonce = block.nonce.value_or(std::string());
  co_return serialId;
}

engine::Task<> WebRequestExtension::SetupCommonParams(RequestPublicData& block) {
  RequestContext& context = Context();
  context.FillDevice(block);
  block.channel = kChannel;
  // Taken before the wait: a request that waited long is sent with the time it was made.
  block.nonce = std::to_string(context.UnixMilliseconds());
  block.gaid = co_await GetOrRequestAdidAsync();
  // The context is fetched anew because another may have been installed during the wait.
  Context().FillDeviceStatus(block);
}

engine::Task<std::string> WebRequestExtension::GetOrRequestAdidAsync() {
  // Every waiter asks the service itself, once a frame: a waiter that ends with its run (a soft restart)
  // leaves nobody in the next run waiting on it.
  while (_cachedAdid.empty()) {
    _isAdidRequested = true;
    std::string adid = Context().AttributionId();
    if (!adid.empty()) {
      _cachedAdid = std::move(adid);
      break;
    }
    co_await engine::NextFrame();
  }
  co_return _cachedAdid;
}

std::string WebRequestExtension::SignAndWrite(RequestPublicData& block, const SignView& paramsView,
                                              const core::Json& paramsJson, bool isSign) {
  block.sig.reset();
  // The secret is read once, so that a new one arriving on the socket cannot split a signature.
  const std::string secret = Context().SigningSecret();
  block.sig = WebUtility::MakeSign(WebUtility::ObjectToDictionary(&block), paramsView, isSign, secret);
  // Written after signing: the body carries the signature, while the dictionary that was signed
  // had it null.
  core::Json body = core::Json::Object();
  body.Set("public", core::ToJson(block));
  body.Set("params", paramsJson);
  return body.Dump();
}

void WebRequestExtension::AddWebRequestParams(int serialId, const RequestType& type,
                                              std::vector<std::any> args, framework::UserData userData,
                                              int originSerialId) {
  // Overwrites a record already stored under this id; m_Nonce starts empty here.
  m_RequestParamsDict[serialId] = RequestParams{.originSerialId = originSerialId,
                                                .m_RequestType = &type,
                                                .m_RequestParams = std::move(args),
                                                .m_UserData = std::move(userData),
                                                .m_RetryCount = 0};
}

void WebRequestExtension::RemoveWebRequestParams(int serialId) {
  m_RequestParamsDict.erase(serialId);
}

// The pointer survives the adding of other records, since map nodes do not move, but not the
// removal of its own.
RequestParams* WebRequestExtension::FindWebRequestParams(int serialId) {
  const auto found = m_RequestParamsDict.find(serialId);
  return found == m_RequestParamsDict.end() ? nullptr : &found->second;
}

// Takes a std::string or a const char*; another type, a std::string_view included, throws.
std::string WebRequestExtension::PathOf(const std::any& value) {
  if (const auto* text = std::any_cast<std::string>(&value)) return *text;
  if (const auto* text = std::any_cast<const char*>(&value)) return *text;
  throw std::invalid_argument("A request's first argument is its path, a string.");
}

// An empty std::any is reported here as void, the type it gives for itself.
void WebRequestExtension::Mismatch(std::string_view key, const std::type_info& given) {
  throw std::invalid_argument(fmt::format("The argument for '{}' is a {}, which that member cannot take.",
                                          key, core::TypeName(given)));
}

}  // namespace net
