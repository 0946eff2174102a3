/*
 * Drives a dropdown through taps at world positions and checks the caption, the list it opens and
 * the values it reports. The fixture builds the control with a template for the list, fills in
 * three options, then records each reported value in a vector. Opening makes a separate "Dropdown
 * List" object beside the template, and closing takes effect at once, while the object's removal
 * is checked after a further step.
 */
#include <gmock/gmock.h>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/PointerTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class DropdownTest : public PointerTest {
 protected:
  DropdownTest()
      : root(Build(R"(
          <Graphic name="type" size="400,100">
            <Add type="Dropdown"/>
            <Text name="Label" stretch="0"/>
            <Graphic name="Template" anchor="bottom" pivot="top" size="400,500">
              <Add type="ScrollView"/>
              <Node name="Viewport" stretch="0">
                <Node name="Content" anchor="0,1,1,1" pivot="top" size="0,100">
                  <Graphic name="Item" anchor="0,1,1,1" pivot="top" size="0,100">
                    <Add type="Toggle"/><Text name="Item Label" stretch="0"/>
                  </Graphic>
                </Node>
              </Node>
            </Graphic>
          </Graphic>)")),
        dropdown(root.Get<Dropdown>()) {
    dropdown.SetOptions({{"CPF", nullptr}, {"Phone", nullptr}, {"E-mail", nullptr}});
    // Subscribing after SetOptions keeps the filling of the list out of the recorded values.
    subscriptions.push_back(dropdown.OnValueChanged([this](int value) { values.push_back(value); }));
  }

  std::string Caption() const { return root.Get<Text>("Label").PlainText(); }

  // Members are initialised in declaration order, so root has to stay above dropdown, which is
  // looked up in it.
  SceneObject& root;
  Dropdown& dropdown;
  std::vector<int> values;
};

TEST_F(DropdownTest, TheListShowsEveryOptionAndAnEntryOrTheBlockerClosesIt) {
  EXPECT_EQ(Caption(), "CPF");
  EXPECT_FALSE(root.At("Template").IsActiveSelf());

  Tap({0, 0});
  ASSERT_TRUE(dropdown.IsExpanded());
  SceneObject& list = root.At("Dropdown List");
  EXPECT_FLOAT_EQ(list.GetTransform().Size().y, 300);  // shrunk to its three entries
  EXPECT_EQ(list.Get<Text>("Viewport/Content/Item 1/Item Label").PlainText(), "Phone");

  // The list hangs from the control's lower edge at y = -50 with entries 100 high, so the third
  // covers -250 to -350 and this tap hits its middle.
  Tap({0, -300});
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(Caption(), "E-mail");
  StepFrames();
  EXPECT_EQ(root.Find("Dropdown List"), nullptr);

  Tap({0, 0});
  Tap({0, 600});  // the blocker, far from the list
  EXPECT_FALSE(dropdown.IsExpanded());
  StepFrames();
  // The blocker must not stay behind as a further root once the list has closed.
  EXPECT_EQ(world.Roots().size(), 1u);

  dropdown.SetInteractable(false);
  Tap({0, 0});
  EXPECT_FALSE(dropdown.IsExpanded());
  dropdown.SetOptions({{"CPF", nullptr}});
  EXPECT_EQ(dropdown.Value(), 0);
  // Cutting the options to one moves the value from 2 to 0 without a report, so the tap on the
  // third entry remains the one recorded change.
  EXPECT_THAT(values, ElementsAre(2));
}

}  // namespace
}  // namespace engine
