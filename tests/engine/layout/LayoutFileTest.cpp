/*
 * Builds scenes from layout text and checks how pieces, styles, repeats and references expand, and
 * how bad layouts are refused. The fixture registers a small Label component and puts its own kit
 * files in place of assets, so the layouts under test use known pieces and styles. A refused
 * layout must throw an AssetError and leave the world empty.
 */
#include <gmock/gmock.h>

#include "core/File.h"
#include "engine/layout/Properties.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/support/Mutants.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

struct Label : Component {
  void Load(Properties& properties) override {
    // The names read here are the ones a layout may set on a Label; a field whose attribute is
    // absent keeps its default. Another name, such as colour, is refused.
    properties.Read("words", words);
    properties.Read("weight", weight);
    properties.Read("about", about);
  }

  std::string words;
  int weight = 0;
  Handle<SceneObject> about;
};

class LayoutFileTest : public EngineTest {
 protected:
  LayoutFileTest() {
    // Has to happen before a layout or a kit piece that uses Label is built.
    engine.GetComponentRegistry().AddAs<Label>("Label");
    // Style B builds on A, title has a default for uses that give none, and the Slot marks where
    // the children of a Use go. Loop uses itself, to test the limit on nesting.
    const std::pair<std::string, std::string> kit[] = {
        {"Styles",
         R"(<Styles><Style name="A" weight="1" unused="x"/><Style name="B" style="A" words="b"/></Styles>)"},
        {"Card",
         R"(<Piece title="none"><Node size="5"><Label name="t" words="${title}"><Slot/></Label></Node></Piece>)"},
        {"Loop", R"(<Piece><Use piece="Loop"/></Piece>)"}};
    AssetSource::Replacements files;
    for (const auto& [name, text] : kit) {
      const std::string file = dataDir.Path() + "/" + name;
      core::WriteFileAtomically(file, text);
      // Maps the asset path that the engine asks for to the file just written.
      files["Assets/Game/UI/Kit/" + name + ".layout"] = file;
    }
    engine.GetAssetSource().SetReplacements(files);
  }
};

TEST_F(LayoutFileTest, PiecesStylesAndRepeatsExpand) {
  SceneObject& root = Build(R"(
    <Node>
      <Repeat count="2" from="1">
        <Use piece="Card" name="card${i}" title="No. ${i}" pos="${(i - 1) * 50},${cos(180)}">
          <Label name="inner" style="B" weight="${i * 10}"/>
        </Use>
      </Repeat>
    </Node>)");
  EXPECT_EQ(root.Get<Label>("card2/t").words, "No. 2");
  // The repeat runs i through 1 and 2, so card2 gets (2 - 1) * 50 = 50, and cos takes degrees,
  // giving -1.
  EXPECT_EQ(root.At("card2").GetTransform().LocalPosition(), Vec2(50, -1));
  EXPECT_EQ(root.Get<Label>("card1/t/inner").words, "b");
  // The element's own weight, 1 * 10, wins over the 1 that style B takes from A.
  EXPECT_EQ(root.Get<Label>("card1/t/inner").weight, 10);
}

TEST_F(LayoutFileTest, ACloneRefersToItsOwnObjectsFirst) {
  SceneObject& root = Build(R"(
    <Node id="form">
      <Node name="row"><Label name="in" about="icon"/><Label name="out" about="form"/><Node id="icon"/></Node>
    </Node>)");
  SceneObject& copy = root.At("row").Clone(&root);
  // The icon lies inside the cloned row, so the copy points to its own; the form lies outside, so
  // the copy keeps pointing to the original.
  EXPECT_EQ(copy.Get<Label>("in").about.Get(), copy.Find("icon"));
  EXPECT_EQ(copy.Get<Label>("out").about.Get(), &root);
}

TEST_F(LayoutFileTest, ABrokenLayoutNamesItsLineAndLeavesNothingBehind) {
  const std::pair<std::string, std::string> cases[] = {
      {"<Node pos=1/>", "attribute"},
      {"<Mystery/>", "'Mystery' is not a component"},
      {R"(<Label colour="red"/>)", "'colour' of Label is unknown"},
      {R"(<Node pos="left"/>)", "not a list of numbers"},
      {R"(<Label about="ghost"/>)", "'ghost'"},
      {R"(<Node id="root"/>)", "repeats 'root'"},
      {R"(<Node style="Z"/>)", "no style 'Z'"},
      {R"(<Node scale="${1 / 0}"/>)", "cannot work out"},
      {R"(<Use piece="Missing"/>)", "no piece 'Missing'"},
      {R"(<Use piece="Loop"/>)", "nests too deeply"},
      {R"(<Repeat count="2000000000"/>)", "too many objects"}};
  for (const auto& [element, problem] : cases) {
    try {
      Build("<Node id=\"root\">\n" + element + "\n</Node>");
      ADD_FAILURE() << element << " was accepted";
    } catch (const AssetError& error) {
      EXPECT_THAT(error.what(), HasSubstr("layout:2"));
      EXPECT_THAT(error.what(), HasSubstr(problem));
    }
    EXPECT_TRUE(world.Roots().empty());
  }
}

// Damaged layouts: each builds, or is refused with an AssetError and leaves no object behind.
TEST_F(LayoutFileTest, ADamagedLayoutBuildsOrIsRefusedWithAnAssetError) {
  constexpr const char* kLayout = R"(<Node id="root" size="100,50">
  <Repeat count="3" from="1">
    <Use piece="Card" name="card${i}" title="No. ${i}" pos="${(i - 1) * 50},${cos(180)}">
      <Label name="inner" style="B" weight="${i * 10}" about="root"/>
    </Use>
  </Repeat>
  <Label name="plain" words="a &amp; b" weight="-3" scale="0.5" active="true"/>
</Node>)";
  int refused = 0;
  // The fixed seeds choose the damage, so that a failure can be repeated.
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    for (const tests::Mutant& mutant : tests::Mutants(kLayout, seed, 120, {"<Node>", "</Node>"})) {
      try {
        Build(mutant.text);
        // Empties the world after a layout that built, so the check after a later refusal sees
        // only what that one left.
        world.Clear();
      } catch (const AssetError&) {
        // Just AssetError is caught: another exception fails the test.
        ++refused;
        EXPECT_TRUE(world.Roots().empty()) << mutant.what;
      }
    }
  }
  // Guards against damage so mild that refusal is hardly tested.
  EXPECT_GT(refused, 100);
}

}  // namespace
}  // namespace engine
