#include "data/CardInfo.h"

#include <any>
#include <string>
#include <vector>

#include "data/DataUserInfoManager.h"
#include "data/PhotoUpLoadRequest.h"
#include "engine/task/Task.h"
#include "net/WebRequestExtension.h"

namespace data {
namespace {

engine::Task<> Send(std::vector<std::any> args, CardInfo* card) {
  co_await net::WebRequestExtension::Request<PhotoUpLoadRequest>(std::move(args), card);
}

}  // namespace

void CardInfo::UpLoadCardInfo(int num) {
  std::vector<std::any> args{std::string("card/collection"), DataUserInfoManager::Instance().User().UserID,
                             card_id, num};
  m_Requests.Run(Send(std::move(args), this));
}

}  // namespace data
