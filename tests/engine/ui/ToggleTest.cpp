/*
 * Builds three toggles under one group, taps the middle one twice and checks the group's choice,
 * the toggles' states and the order of change events. It does so once with allowNone false and
 * once with it true, taking the tree down after each pass.
 */
#include <gmock/gmock.h>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/support/PointerTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class ToggleTest : public PointerTest {};

TEST_F(ToggleTest, AGroupKeepsOneToggleOnAndOnlyAllowNoneLetsTheLastOneGo) {
  for (const bool allowNone : {false, true}) {
    SceneObject& root = Build(fmt::format(R"(
      <Node stretch="0">
        <Add type="ToggleGroup" allowNone="{}"/>
        <Graphic name="a" pos="-300,0" size="200,200">
          <Add type="Toggle" on="true" onMarks="tick"/><Node name="tick"/>
        </Graphic>
        <Graphic name="b" size="200,200"><Add type="Toggle"/></Graphic>
        <Graphic name="c" pos="300,0" size="200,200"><Add type="Toggle" on="true"/></Graphic>
      </Node>)",
                                          allowNone));
    Toggle& a = root.Get<Toggle>("a");
    Toggle& b = root.Get<Toggle>("b");
    const ToggleGroup& group = root.Get<ToggleGroup>();
    std::vector<std::string> changes;
    for (Toggle* toggle : {&a, &b, &root.Get<Toggle>("c")}) {
      subscriptions.push_back(toggle->OnValueChanged([&changes, toggle](bool on) {
        changes.push_back(toggle->Object().Name() + (on ? " on" : " off"));
      }));
    }
    EXPECT_EQ(group.Chosen(), &a);  // the first that starts on keeps the choice
    EXPECT_FALSE(root.Get<Toggle>("c").IsOn());

    Tap({0, 0});
    EXPECT_EQ(group.Chosen(), &b);
    EXPECT_FALSE(root.At("a/tick").IsActiveSelf());
    Tap({0, 0});
    EXPECT_EQ(b.IsOn(), !allowNone);
    // The silent change moves the choice without an event: with allowNone false it also turns b
    // off, yet neither "a on" nor "b off" reaches the list.
    a.SetOnSilently(true);
    EXPECT_EQ(group.Chosen(), &a);
    EXPECT_FALSE(b.IsOn());

    if (allowNone) {
      EXPECT_THAT(changes, ElementsAre("a off", "b on", "b off"));
    } else {
      EXPECT_THAT(changes, ElementsAre("a off", "b on"));
    }
    // The callbacks refer to changes, which lives for one pass, so the toggles go while it still
    // exists.
    root.Destroy();
    StepFrames();
  }
}

}  // namespace
}  // namespace engine
