// The store's in-app review: first a review flow is requested, then it is launched with what came back.
// Whether the player really left a rating is never told.
#pragma once

#include <functional>
#include <string>

namespace platform {

/// What a requested flow hands to its launch.
struct ReviewInfo {
  std::string flow;
};

/// An empty `error` is success; otherwise it names the error.
struct ReviewResult {
  std::string error;
  ReviewInfo info;
};

class ReviewService {
 public:
  virtual ~ReviewService() = default;

  virtual void RequestReviewFlow(std::function<void(const ReviewResult&)> done) = 0;
  virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(const ReviewResult&)> done) = 0;
};

}  // namespace platform
