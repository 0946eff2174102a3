// The kinds of reward popup that the queue shows; each is the number of the form that shows it.
#pragma once

namespace activities {

enum class RewardPopupType {
  GoldPopup = 50,  ///< The coin popup, which credits the gold.
  ItemPopup = 51,  ///< A row for each reward, closed by its button.
};

}  // namespace activities
