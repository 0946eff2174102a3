/*
 * Checks what UserData hands back for each kind of content: a value, a component, a plain address,
 * a pooled variable and nothing. The fixture's world supplies the scene object whose destruction
 * must empty the UserData that points at its component.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "framework/FrameworkComponent.h"
#include "framework/UserData.h"
#include "framework/reference/Variable.h"
#include "tests/framework/support/FrameworkTest.h"

namespace framework {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

class Panel : public engine::Component {};
class DialogPanel final : public Panel {};

struct DialogParams {
  std::string title;
};

class UserDataTest : public FrameworkTest {};

TEST_F(UserDataTest, AValueIsSharedByCopiesAndReadBackOnlyAsItsOwnType) {
  const UserData data = DialogParams{"Hello"};
  const UserData copy = data;  // NOLINT(performance-unnecessary-copy-initialization): the copy is tested
  // Equal pointers show that the copy refers to the same DialogParams, not to a second one with an
  // equal title.
  EXPECT_EQ(copy.As<DialogParams>(), data.As<DialogParams>());
  EXPECT_EQ(data.Get<DialogParams>().title, "Hello");
  // On a type mismatch As answers null, while Get below throws a logic_error that names both the
  // held and the requested type.
  EXPECT_EQ(data.As<std::string>(), nullptr);
  try {
    (void)data.Get<int>();
    ADD_FAILURE() << "a mismatch was not an error";
  } catch (const std::logic_error& error) {
    EXPECT_THAT(error.what(), AllOf(HasSubstr("DialogParams"), HasSubstr("int")));
  }
  EXPECT_EQ(data.Share<DialogParams>().get(), data.As<DialogParams>());
  EXPECT_FALSE(UserData() == data);
  EXPECT_FALSE(UserData());
  // A string literal is held as a std::string, so it is read back as one.
  EXPECT_EQ(UserData("text").Get<std::string>(), "text");
}

TEST_F(UserDataTest, AnObjectIsItsIdentityAndAComponentIsGoneWithItsObject) {
  const engine::Handle<engine::SceneObject> object = world.Create("dialog");
  DialogPanel& panel = object->Add<DialogPanel>();
  const UserData data = &panel;
  EXPECT_TRUE(data == &panel);
  EXPECT_EQ(data.As<Panel>(), &panel) << "a component can be asked for by its base";
  EXPECT_EQ(data.As<engine::Component>(), &panel);

  int plain = 0;
  const UserData address = &plain;
  EXPECT_TRUE(address == &plain);
  EXPECT_EQ(address.As<int>(), nullptr) << "a plain address can only be compared";

  auto variable = Var<int>::Create(4);
  const UserData pooled = variable;
  EXPECT_EQ(pooled.As<Variable>(), variable.get());

  // The UserData does not keep the component alive: once the object is destroyed and a frame has
  // stepped, it tests false, reads as null and equals an empty UserData.
  object->Destroy();
  StepFrames();
  EXPECT_FALSE(data);
  EXPECT_EQ(data.As<Panel>(), nullptr);
  EXPECT_TRUE(data == UserData());
}

}  // namespace
}  // namespace framework
