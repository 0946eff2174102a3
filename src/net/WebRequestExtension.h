// Every backend request of the game goes out here: the caller names a descriptor and hands over the path
// and the values of its params; the pipeline fills the public block, signs it, queues the POST with the
// login token and answers the serial id. The reply comes back as an InternalWebRequestSuccessEventArgs or
// InternalWebRequestFailureEventArgs, through WebRequestResponseStation, which retries failures.
//
//   const int serialId = co_await WebRequestExtension::Request<PhotoUpLoadRequest>(
//       {std::string("card/collection"), userId, cardId, stars}, this);
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/Json.h"
#include "core/Record.h"
#include "core/TypeName.h"
#include "engine/task/Task.h"
#include "framework/UserData.h"
#include "net/ParamArray.h"
#include "net/RequestContext.h"
#include "net/WebRequestConfigBase.h"
#include "net/WebUtility.h"

namespace net {

/// A descriptor filled from the arguments, before the public block is added.
struct PreparedRequest {
  std::string port;
  SignView paramsView;
  core::Json paramsJson;
};

/// A descriptor type, kept so that a failed request can be built again.
struct RequestType {
  const std::string& name;
  PreparedRequest (*prepare)(const std::vector<std::any>& args);
};

/// What the pipeline keeps of a queued request, under its serial id.
struct RequestParams {
  int originSerialId = 0;  ///< The serial id of the request's first attempt.
  const RequestType* m_RequestType = nullptr;
  std::vector<std::any> m_RequestParams;  ///< The path, then the values of the params.
  framework::UserData m_UserData;
  int m_RetryCount = 0;
  /// The first attempt's nonce. Every resend carries it, so that the backend can tell a request whose
  /// answer was lost, and which it has carried out already, from a new one.
  std::string m_Nonce;
};

class WebRequestExtension {
 public:
  static constexpr float kDefaultTimeout = -1;

  /// Queues the request and answers its serial id. `args` holds the path, then the values of the params
  /// record in its order; missing ones keep their defaults and extra ones are ignored. A value of the
  /// wrong type is an error, and nothing is queued. Until the attribution identifier is known, the
  /// request waits for it.
  template <class T>
  static engine::Task<int> Request(std::vector<std::any> args, framework::UserData userData,
                                   bool isSign = true) {
    return Send(TypeOf<T>(), std::move(args), std::move(userData), isSign, kDefaultTimeout);
  }
  /// The same with the arguments in a bag from the pool; the bag is not touched afterwards.
  template <class T>
  static engine::Task<int> Request(const ParamArray& args, framework::UserData userData, bool isSign = true) {
    return Request<T>(args._parameters, std::move(userData), isSign);
  }
  template <class T>
  static engine::Task<int> Request(std::vector<std::any> args, framework::UserData userData,
                                   float timeoutSeconds) {
    return Send(TypeOf<T>(), std::move(args), std::move(userData), true, timeoutSeconds);
  }
  /// With the type known at run time; the retry uses it, with the nonce of the request's first attempt.
  static engine::Task<int> Request(const RequestType& type, std::vector<std::any> args,
                                   framework::UserData userData, std::string firstNonce = {}) {
    return Send(type, std::move(args), std::move(userData), true, kDefaultTimeout, std::move(firstNonce));
  }

  template <class T>
  static const RequestType& TypeOf() {
    static const RequestType type{core::TypeName<T>(), &Prepare<T>};
    return type;
  }

  /// Fills an already built descriptor's body, signs it and answers its JSON text.
  template <class T>
  static engine::Task<std::string> SetupBodyData(T& descriptor, std::vector<std::any> args, bool isSign) {
    SetupParamsData(descriptor.body.params, args);
    co_await SetupCommonParams(descriptor.body.public_);
    co_return SignAndWrite(descriptor.body.public_, WebUtility::ObjectToDictionary(&descriptor.body.params),
                           core::ToJson(descriptor.body.params), isSign);
  }

  /// Fills the public block; waits for the attribution identifier.
  static engine::Task<> SetupCommonParams(RequestPublicData& block);
  /// The attribution service's identifier, once it has one; kept for the whole process.
  static engine::Task<std::string> GetOrRequestAdidAsync();

  /// Sets member i of the params record to argument i + 1, for as many as both have.
  template <class Params>
  static void SetupParamsData(Params& params, const std::vector<std::any>& args) {
    std::size_t index = 0;
    core::ForEachField(params, [&](std::string_view key, auto& member) {
      if (index + 1 < args.size()) Assign(member, args[index + 1], key);
      ++index;
    });
  }

  static void AddWebRequestParams(int serialId, const RequestType& type, std::vector<std::any> args,
                                  framework::UserData userData, int originSerialId);
  static void RemoveWebRequestParams(int serialId);
  /// The record of a queued request, or null.
  static RequestParams* FindWebRequestParams(int serialId);

  /// Serial id to record, for every attempt of a request until it ends.
  inline static std::map<int, RequestParams> m_RequestParamsDict;
  /// The attribution identifier, once known; it lasts for the process.
  inline static std::string _cachedAdid;
  inline static bool _isAdidRequested = false;

  /// Installs what requests read. Kept across a soft restart.
  static void SetContext(std::shared_ptr<RequestContext> context);
  static RequestContext& Context();
  static bool HasContext();

 private:
  template <class T>
  static PreparedRequest Prepare(const std::vector<std::any>& args) {
    static_assert(std::is_base_of_v<WebRequestConfigBase, T>);
    T descriptor{};
    if (args.empty()) throw std::invalid_argument("A request needs its path as its first argument.");
    descriptor.port = PathOf(args[0]);
    SetupParamsData(descriptor.body.params, args);
    return {descriptor.port, WebUtility::ObjectToDictionary(&descriptor.body.params),
            core::ToJson(descriptor.body.params)};
  }

  /// A fresh request without `firstNonce`; a resend, signed anew, with it.
  static engine::Task<int> Send(const RequestType& type, std::vector<std::any> args,
                                framework::UserData userData, bool isSign, float timeoutSeconds,
                                std::string firstNonce = {});
  static std::string SignAndWrite(RequestPublicData& block, const SignView& paramsView,
                                  const core::Json& paramsJson, bool isSign);
  static std::string PathOf(const std::any& value);
  [[noreturn]] static void Mismatch(std::string_view key, const std::type_info& given);

  template <class Member>
  static void Assign(Member& member, const std::any& value, std::string_view key) {
    if (const auto* exact = std::any_cast<Member>(&value)) {
      member = *exact;
      return;
    }
    if constexpr (core::detail::Optional<Member>) {
      using Inner = typename Member::value_type;
      if (const auto* inner = std::any_cast<Inner>(&value)) {
        member = *inner;
        return;
      }
      if (!value.has_value() || value.type() == typeid(std::nullptr_t)) {
        member.reset();
        return;
      }
      if constexpr (std::is_same_v<Inner, std::string>) {
        if (const auto* text = std::any_cast<const char*>(&value)) {
          member = std::string(*text);
          return;
        }
      }
    }
    Mismatch(key, value.type());
  }
};

}  // namespace net
