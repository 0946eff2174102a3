/*
 * Feeds text to ParseData and reads it back through the typed getters, checking how lines are
 * split, how values convert and where a bad line ends the reading.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "framework/config/ConfigComponent.h"
#include "tests/framework/support/FrameworkTest.h"

namespace framework {
namespace {

class ConfigTest : public FrameworkTest {
 protected:
  ConfigComponent& config = world.Create("Framework").Add<ConfigComponent>();
};

TEST_F(ConfigTest, LinesOfNameAndValueGiveTypedValues) {
  // The first equals sign splits a line, so the Url value keeps its own "=b"; blanks around names
  // and values, carriage returns and blank lines drop out.
  ASSERT_TRUE(
      config.ParseData("# The main scene\r\nScene.Main = 1\n\n  Ad.Enabled=TRUE\nSpeed = 1.5\n"
                       "Url = http://localhost:8080/a=b\nEmpty =\n"));
  EXPECT_EQ(config.GetInt("Scene.Main"), 1);
  EXPECT_TRUE(config.GetBool("Ad.Enabled"));
  EXPECT_FLOAT_EQ(config.GetFloat("Speed"), 1.5f);
  EXPECT_EQ(config.GetString("Url"), "http://localhost:8080/a=b");
  EXPECT_EQ(config.GetString("Empty"), "");
  EXPECT_FALSE(config.Has("# The main scene"));

  EXPECT_THROW(config.GetInt("Missing"), std::out_of_range);
  EXPECT_THROW(config.GetInt("Speed"), std::invalid_argument);
  EXPECT_THROW(config.GetBool("Url"), std::invalid_argument);
}

TEST_F(ConfigTest, AMalformedLineStopsTheReadingWithAWarning) {
  // What came before the bad line stays in effect, so First is kept, while Later, on the third
  // line, is not reached.
  EXPECT_FALSE(config.ParseData("First = 1\nno equals sign\nLater = 2\n"));
  EXPECT_EQ(config.GetInt("First"), 1);
  EXPECT_FALSE(config.Has("Later"));
  EXPECT_THAT(logged, ::testing::ElementsAre(::testing::HasSubstr("line 2")));
  EXPECT_FALSE(config.ParseData(" = value\n"));
}

}  // namespace
}  // namespace framework
