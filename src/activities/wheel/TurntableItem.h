// One prize slot of the wheel: a pile of coins whose size tells the prize, and the amount.
#pragma once

#include <string>
#include <vector>

#include "data/RewardItem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace activities {

class TurntableItem final : public engine::Component {
 public:
  /// The three coin piles, smallest first; a layout may name others.
  static inline const std::vector<std::string> kDefaultSprites{"Wheel/coins_1", "Wheel/coins_2",
                                                               "Wheel/coins_3"};

  /// Icon variant 1 shows the first pile, 2 the second, any other the third.
  void SetItemInfo(const data::RewardItem& reward, int iconVariant);
  void SetDefaultInfo();

  /// The slot's picture and amount, for the driver and the tests.
  const std::string& SpriteName() const { return m_SpriteName; }
  std::string AmountText() const;

 protected:
  void Load(engine::Properties& properties) override;
  void OnCreate() override;
  /// Turns the amount half a turn wherever the wheel carries it upside down, so that it reads in any pose.
  void OnLateUpdate() override;

 private:
  void ShowSprite(std::size_t index);

  std::vector<std::string> m_Sprites = kDefaultSprites;
  std::string m_SpriteName;
  engine::Handle<engine::Image> m_Image;
  engine::Handle<engine::Text> m_Num;
  bool m_NumTurned = false;
};

}  // namespace activities
