#include "net/InternalWebRequestEvents.h"

#include <utility>

namespace net {

std::shared_ptr<InternalWebRequestSuccessEventArgs> InternalWebRequestSuccessEventArgs::Create(
    int serialId, std::string uri, std::string responseBytes, framework::UserData userData) {
  auto event = Event::Create();
  event->SerialId = serialId;
  event->WebRequestUri = std::move(uri);
  event->m_ResponseBytes = std::move(responseBytes);
  event->UserData = std::move(userData);
  return event;
}

std::shared_ptr<InternalWebRequestFailureEventArgs> InternalWebRequestFailureEventArgs::Create(
    int serialId, std::string uri, std::string errorMessage, framework::UserData userData) {
  auto event = Event::Create();
  event->SerialId = serialId;
  event->WebRequestUri = std::move(uri);
  event->ErrorMessage = std::move(errorMessage);
  event->UserData = std::move(userData);
  return event;
}

}  // namespace net
