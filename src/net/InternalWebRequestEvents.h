// How a request of the pipeline ended, for its requester: a reply (whatever its code), or a transport
// failure after the last retry. Both carry the serial id that the first attempt was given.
#pragma once

#include <memory>
#include <string>

#include "framework/UserData.h"
#include "framework/event/GameEvent.h"

namespace net {

class InternalWebRequestSuccessEventArgs final : public framework::Event<InternalWebRequestSuccessEventArgs> {
 public:
  static std::shared_ptr<InternalWebRequestSuccessEventArgs> Create(int serialId, std::string uri,
                                                                    std::string responseBytes,
                                                                    framework::UserData userData);

  /// The reply's body as it came, UTF-8 JSON.
  const std::string& GetWebResponseBytes() const { return m_ResponseBytes; }

  std::string WebRequestUri;
  framework::UserData UserData;

 private:
  std::string m_ResponseBytes;
};

class InternalWebRequestFailureEventArgs final : public framework::Event<InternalWebRequestFailureEventArgs> {
 public:
  static std::shared_ptr<InternalWebRequestFailureEventArgs> Create(int serialId, std::string uri,
                                                                    std::string errorMessage,
                                                                    framework::UserData userData);

  std::string WebRequestUri;
  std::string ErrorMessage;  ///< "Timeout" for a time-out.
  framework::UserData UserData;
};

}  // namespace net
