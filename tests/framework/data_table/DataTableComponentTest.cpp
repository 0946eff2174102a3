/*
 * Writes table files as assets, asks the component to read them and checks what comes back as
 * events. ReadData only starts a read; the rows and the loaded or failed event come once frames
 * are stepped. The fixture turns both events into lines in heard, so a test calls ReadData, steps
 * frames and then compares that list.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "framework/base/BaseComponent.h"
#include "framework/data_table/DataTableComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "tests/framework/support/FrameworkTest.h"

namespace framework {
namespace {

using ::testing::HasSubstr;

class DRMusic final : public DataRow {
 public:
  bool ParseText(std::string_view rowJson, const UserData&) override {
    const RowCells cells(rowJson);
    Id = cells.Int(0);
    assetName = cells.Text(2);
    return true;
  }
  std::string assetName;
};

class DataTableComponentTest : public FrameworkTest {
 protected:
  DataTableComponentTest() {
    engine::SceneObject& object = world.Create("Framework");
    object.Add<BaseComponent>();
    object.Add<EventComponent>();
    object.Add<ResourceComponent>();
    tables = &object.Add<DataTableComponent>();
    Life().Hold(Events().Subscribe<DataTableLoaded>([this](const DataTableLoaded& event) {
      // Get<std::string> needs the caller's data to be a std::string, which is why the tests pass
      // std::string("preload") and not a bare literal.
      heard.push_back("loaded " + event.assetName + " for " + event.userData.Get<std::string>());
    }));
    Life().Hold(Events().Subscribe<DataTableLoadFailed>([this](const DataTableLoadFailed& event) {
      heard.push_back("failed " + event.assetName + " for " + event.userData.Get<std::string>() + ": " +
                      event.errorMessage);
    }));
  }
  engine::Lifetime& Life() { return m_Life; }

  DataTableComponent* tables = nullptr;
  std::vector<std::string> heard;

 private:
  // Declared last so that it is destroyed first and ends the subscriptions before heard, which
  // their handlers write to, is gone.
  engine::Lifetime m_Life;
};

TEST_F(DataTableComponentTest, TablesAreReadInALaterFrameAndAnswerWithTheCallersData) {
  WriteAsset("DataTables/Music.json", R"([["Id"],["int"],["#"],[""],["1","","Main"],["2","","Level"]])");
  // Row 1 is good, but "x" is no number for the id, so reading stops there with one row kept.
  WriteAsset("DataTables/Broken.json", R"([["Id"],["int"],["#"],[""],["1","","Main"],["x"]])");
  DataTable<DRMusic>& music = tables->CreateTable<DRMusic>();
  DataTable<DRMusic>& extra = tables->CreateTable<DRMusic>("Extra");
  EXPECT_THROW(tables->CreateTable<DRMusic>("Extra"), std::logic_error);
  EXPECT_EQ(extra.FullName(), "DRMusic.Extra");

  tables->ReadData(music, "DataTables/Music.json", 100, std::string("preload"));
  tables->ReadData(extra, "DataTables/Broken.json", 100, std::string("preload"));
  // A second read into the same table, with other user data, shows that an answer carries the data
  // of its own call. Its failure leaves row 1 of the broken file in place.
  tables->ReadData(extra, "DataTables/Missing.json", 100, std::string("later"));
  EXPECT_EQ(music.Count(), 0u);
  StepFrames(2);

  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0], "loaded DataTables/Music.json for preload");
  EXPECT_THAT(heard[1], HasSubstr("failed DataTables/Broken.json for preload"));
  EXPECT_THAT(heard[2], HasSubstr("failed DataTables/Missing.json for later"));
  EXPECT_EQ(tables->GetRow<DRMusic>(2)->assetName, "Level");
  EXPECT_EQ(tables->GetTable<DRMusic>("Extra"), &extra);
  EXPECT_EQ(extra.Count(), 1u) << "the rows before the bad one stay";
  EXPECT_EQ(tables->GetRow<DRMusic>(3), nullptr);
}

TEST_F(DataTableComponentTest, AShutdownCallsOffTheReadsUnderWay) {
  WriteAsset("DataTables/Music.json", R"([[],[],[],[],["1","","Main"]])");
  DataTable<DRMusic>& music = tables->CreateTable<DRMusic>();
  tables->ReadData(music, "DataTables/Music.json", 100, std::string("preload"));
  // No frame has run since ReadData, so the read is still pending; after this neither event may
  // arrive.
  Framework::Shutdown(ShutdownType::Quit);
  StepFrames(2);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(music.Count(), 0u);
}

}  // namespace
}  // namespace framework
