// The guides the player has completed: the first level's tutorial and the withdraw screen's guide.
#include <algorithm>
#include <vector>

#include "backend/Api.h"

namespace backend {

ApiReply GuideReportProgress(ApiCall& call) {
  CheckUserId(call);
  const int guide = IntParam(call.params, "guide_id");
  if (guide != kFirstLevelGuide && guide != kWithdrawGuide) {
    throw WrongParams("The request's guide_id must be 101 or 201.");
  }
  std::vector<int>& done = call.player.guidesDone;
  if (std::find(done.begin(), done.end(), guide) == done.end()) done.push_back(guide);
  const bool finished = std::find(done.begin(), done.end(), kFirstLevelGuide) != done.end() &&
                        std::find(done.begin(), done.end(), kWithdrawGuide) != done.end();
  return {.data = core::Json::Object({{"is_finish_guide", finished}})};
}

}  // namespace backend
