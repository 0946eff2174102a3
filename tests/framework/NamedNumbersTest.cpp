/*
 * Builds small layouts whose Grouped component passes its "groups" attribute to ReadNamedNumbers,
 * then checks either the list that it kept or the error that Build throws. The fixture registers
 * Grouped before a test builds anything, because the layouts name it by type.
 */
#include <gmock/gmock.h>

#include "engine/assets/AssetSource.h"
#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"
#include "framework/NamedNumbers.h"
#include "tests/framework/support/FrameworkTest.h"

namespace framework {
namespace {

using ::testing::HasSubstr;

/// Keeps the groups that its layout gives it.
class Grouped final : public engine::Component {
 public:
  std::vector<NamedNumber> groups;

 private:
  void Load(engine::Properties& properties) override { groups = ReadNamedNumbers(properties, "groups"); }
};

class NamedNumbersTest : public FrameworkTest {
 protected:
  NamedNumbersTest() { registry.Add<Grouped>(); }
};

TEST_F(NamedNumbersTest, GroupsAreNamesWithOneNumberEach) {
  const auto& groups = Build(R"(<Node><Add type="Grouped" groups="Music:2 Sound:8 UI:Sound:16"/></Node>)")
                           .Get<Grouped>()
                           .groups;
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].name, "Music");
  EXPECT_EQ(groups[1].number, 8);
  // The last colon separates name from number, so "UI:Sound:16" gives the name "UI:Sound" and the
  // number 16.
  EXPECT_EQ(groups[2].name, "UI:Sound");
  EXPECT_EQ(groups[2].number, 16);
  // A missing attribute reads as an empty list, not as an error.
  EXPECT_TRUE(Build(R"(<Node><Add type="Grouped"/></Node>)").Get<Grouped>().groups.empty());
}

TEST_F(NamedNumbersTest, AMalformedGroupNamesTheLayoutAndTheAttribute) {
  // In turn: no colon, no number, no name, a number in letters, a negative number, and a name
  // given twice.
  for (const char* groups : {"Music", "Music:", ":2", "Music:two", "Music:-1", "Music:2 Music:3"}) {
    try {
      Build(std::string(R"(<Node><Add type="Grouped" groups=")") + groups + R"("/></Node>)");
      ADD_FAILURE() << groups << " was accepted";
    } catch (const engine::AssetError& error) {
      EXPECT_THAT(error.what(), HasSubstr("groups")) << groups;
      EXPECT_THAT(error.what(), HasSubstr("layout:")) << groups;
    }
  }
}

}  // namespace
}  // namespace framework
