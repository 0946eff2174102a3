// One row of the income on its way: the amount a friend will bring, the day the friend joined, and what the
// friend still has to do for it.
#pragma once

#include <cstdint>
#include <string>

#include "activities/invite/InviteRecords.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace activities {

class OnTheWayItem {
 public:
  /// Binds the row's texts, children "amount", "date" and "comment" of `row`.
  explicit OnTheWayItem(engine::SceneObject& row);

  /// `condition` is the localized line under the amount.
  void SetData(const on_the_way_reward_item& entry, const std::string& condition);
  void SetActive(bool active);
  void Destroy();

  /// Unix seconds as the local day, "yyyy/MM/dd".
  static std::string LocalDate(std::int64_t unixSeconds);

 private:
  engine::Handle<engine::SceneObject> m_Row;
  engine::Handle<engine::Text> m_Amount;
  engine::Handle<engine::Text> m_Date;
  engine::Handle<engine::Text> m_Comment;
};

}  // namespace activities
