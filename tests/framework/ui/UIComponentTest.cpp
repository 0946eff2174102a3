/*
 * Runs UIComponent inside a framework built from markup and judges it by the log that its forms
 * leave behind. Tests open small layout assets as forms, step frames and compare the shared
 * `notes` list with an exact sequence, so the order of callbacks is checked as well as their
 * presence. The probe forms and the group helper all write to that one list. The list and the
 * probe's static switches outlive a single test, so the fixture's constructor resets them before
 * it builds anything. Its Open helper clears the list again after the opening frame, which leaves
 * only what happens later to be compared.
 */
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "framework/base/BaseComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/ui/FormLogic.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIEvents.h"
#include "framework/ui/UIGroup.h"
#include "tests/framework/support/FrameworkTest.h"

namespace framework {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class PingEvent final : public PayloadEvent<PingEvent> {};

// The probes are created from layouts and hold no reference to the fixture, so they write to a
// global. One list for all objects is also what puts the steps of different forms in a single
// order.
std::vector<std::string> notes;

/// Writes down its steps as "<object name> <step>", and does what the test asks of it.
class ProbeForm final : public FormLogic {
 public:
  static inline std::string closeOnOpen;    ///< The form of this name closes itself as it opens.
  static inline std::string closeOnUpdate;  ///< ... and this one in its first update, as a back key would.

 private:
  void Note(const std::string& step) { notes.push_back(Object().Name() + " " + step); }
  UIComponent& UI() { return Framework::Get<UIComponent>(); }

  void OnInit(const UserData&) override { Note("init"); }
  void OnRecycle() override { Note("recycle"); }
  // Each opening of a ProbeForm must pass its name as a std::string in the user data, because the
  // pointer from As is dereferenced here.
  void OnOpen(const UserData& userData) override {
    FormLogic::OnOpen(userData);
    Note("open " + *userData.As<std::string>());
    // The close runs nested inside the opening: OnClose has already made its note when CloseForm
    // returns, and the rest of this method still runs for a form that is closed.
    if (Object().Name() == closeOnOpen) UI().CloseForm(*this);
    Listen<PingEvent>([this] { Note("ping"); });  // after its own closing, for that form
  }
  void OnClose(bool isShutdown, const UserData& userData) override {
    FormLogic::OnClose(isShutdown, userData);
    Note(isShutdown ? "shutdown" : "close");
  }
  void OnPause() override {
    FormLogic::OnPause();
    Note("pause");
  }
  void OnResume() override {
    FormLogic::OnResume();
    Note("resume");
  }
  void OnCover() override { Note("cover"); }
  void OnReveal() override { Note("reveal"); }
  void OnRefocus(const UserData&) override { Note("refocus"); }
  // A note of "depth 1.2" means a group of depth 1 and the second place from the bottom within it.
  void OnDepthChanged(int groupDepth, int depth) override {
    Note("depth " + std::to_string(groupDepth) + "." + std::to_string(depth));
  }
  void OnUpdate(float, float) override {
    Note("update");
    if (Object().Name() == closeOnUpdate) UI().CloseForm(*this);
  }
};

/// Notes the depth that each group gets.
class DepthHelper final : public UIGroupHelper {
 public:
  void SetDepth(int depth) override { notes.push_back(Object().Name() + " at " + std::to_string(depth)); }
};

class UIComponentTest : public FrameworkTest {
 protected:
  UIComponentTest() {
    notes.clear();
    ProbeForm::closeOnOpen.clear();
    ProbeForm::closeOnUpdate.clear();
    // The markup below names its types as strings, so they have to be registered before Build.
    registry.Add<BaseComponent, EventComponent, ResourceComponent, UIComponent, ProbeForm, DepthHelper>();
    // The root node carries the form's letter as its name, and that is what the notes and the two
    // static switches compare against.
    for (const char* name : {"A", "B", "C", "T"}) {
      WriteAsset(std::string("Forms/") + name + ".layout", std::string("<ProbeForm name=\"") + name + "\"/>");
    }
    // A layout that loads but holds no form logic, for the test of failed openings.
    WriteAsset("Forms/Plain.layout", "<Node/>");
    // The groups are given as name:depth with the higher one first, so a test can tell sorting by
    // depth from the order of declaration. The capacity of 2 is the number of closed instances
    // kept for reuse.
    Build(R"(
      <Node name="Framework">
        <Add type="BaseComponent"/>
        <Add type="EventComponent"/>
        <Add type="ResourceComponent"/>
        <Add type="UIComponent" groups="Top:2 Default:1" groupHelper="DepthHelper" capacity="2"/>
      </Node>)");
    ui = &Framework::Get<UIComponent>();
    // Building the groups has already made notes. Moving them out keeps them for the one test that
    // reads them and lets the others start from an empty list.
    groupNotes = std::exchange(notes, {});
  }

  /// Opens and lets the next frame show it.
  FormLogic& Open(const std::string& name, const char* group = "Default", bool pause = false) {
    ui->OpenForm("Forms/" + name + ".layout", group, 0, pause, name);
    StepFrames();
    // This also drops the updates and cover or pause notes that the opening caused in forms
    // already there. A test that wants to see those calls OpenForm itself.
    notes.clear();
    FormLogic* form = ui->GetForm("Forms/" + name + ".layout");
    if (!form) throw std::runtime_error(name + " did not open");
    return *form;
  }

  std::vector<std::string> OpenNames() const {
    std::vector<std::string> names;
    for (const FormLogic* form : ui->LoadedForms()) names.push_back(form->Object().Name());
    return names;
  }

  UIComponent* ui = nullptr;
  std::vector<std::string> groupNotes;
};

TEST_F(UIComponentTest, GroupsGetTheirHelperAndLieInTheOrderOfTheirDepths) {
  EXPECT_THAT(groupNotes, ElementsAre("UI Group - Top at 2", "UI Group - Default at 1"));
  std::vector<std::string> children;
  // Top is created first, as the notes above show, yet Default with depth 1 comes before Top with
  // depth 2 among the children.
  for (const auto& child : ui->InstanceRoot().Children()) children.push_back(child->Name());
  EXPECT_THAT(children, ElementsAre("UI Group - Default", "UI Group - Top"));
  EXPECT_EQ(ui->GetGroup("Top")->Depth(), 2);
  EXPECT_EQ(ui->GetGroup("Nowhere"), nullptr);
  EXPECT_EQ(Open("T", "Top").Object().Parent(), &ui->GetGroup("Top")->Object());
  // The name alone decides: a second Top is refused although it asks for another depth.
  EXPECT_THROW(ui->AddGroup("Top", 3), std::invalid_argument);
}

TEST_F(UIComponentTest, AFormOpensInALaterFrameAlsoWhenItsClosedInstanceIsReused) {
  std::vector<int> opened;
  engine::Lifetime listening;
  listening.Hold(Events().Subscribe<FormOpened>([&](const FormOpened& e) {
    if (*e.userData.As<std::string>() == "A") opened.push_back(e.SerialId);
  }));

  const int first = ui->OpenForm("Forms/A.layout", "Default", 0, false, std::string("A"));
  EXPECT_TRUE(ui->IsLoadingForm("Forms/A.layout"));
  EXPECT_THAT(notes, IsEmpty());
  StepFrames();
  // A fresh instance is initialised, opened and given its depth in this frame, but gets no update
  // in it yet.
  EXPECT_THAT(notes, ElementsAre("A init", "A open A", "A depth 1.1"));
  FormLogic& form = *ui->GetForm(first);
  EXPECT_TRUE(form.Object().IsActiveInHierarchy());
  EXPECT_EQ(form.SerialId(), first);

  notes.clear();
  ui->CloseForm(form);
  EXPECT_THAT(notes, ElementsAre("A close"));
  EXPECT_FALSE(ui->HasForm("Forms/A.layout"));
  EXPECT_FALSE(form.Object().IsActiveSelf());

  notes.clear();
  const int second = ui->OpenForm("Forms/A.layout", "Default", 0, false, std::string("A"));
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_EQ(ui->GetForm(second), nullptr);
  StepFrames();
  // The reused instance skips "init" and is already updated in the frame that opens it, unlike the
  // fresh one above.
  EXPECT_THAT(notes, ElementsAre("A open A", "A depth 1.1", "A update"));
  EXPECT_EQ(ui->GetForm(second), &form);  // the same instance, not initialised again
  // FormOpened goes through the event queue, so one more frame lets the second one arrive before
  // the serial ids are compared.
  StepFrames();
  EXPECT_THAT(opened, ElementsAre(first, second));
}

TEST_F(UIComponentTest, APausingFormHidesAndStopsTheOnesBelowUntilItGoes) {
  FormLogic& a = Open("A");
  FormLogic& b = Open("B", "Default", true);
  // LoadedForms lists the topmost form first.
  EXPECT_THAT(OpenNames(), ElementsAre("B", "A"));
  EXPECT_TRUE(a.IsPaused());
  EXPECT_TRUE(a.IsCovered());
  EXPECT_FALSE(a.Object().IsActiveSelf());
  EXPECT_EQ(b.DepthInGroup(), 2);

  StepFrames();
  EXPECT_THAT(notes, ElementsAre("B update"));  // a paused form is not updated

  notes.clear();
  FormLogic& c = Open("C");  // covers B without pausing it; A stays paused under B
  StepFrames();
  EXPECT_THAT(notes, ElementsAre("B update", "C update"));
  EXPECT_TRUE(b.IsCovered());
  EXPECT_FALSE(b.IsPaused());
  EXPECT_TRUE(a.IsPaused());

  notes.clear();
  ui->CloseForm(b);
  // With B gone, C drops from place 3 to 2. A was paused by B alone and C does not pause, so A
  // resumes but stays covered. A keeps place 1 and so gets no depth note.
  EXPECT_THAT(notes, ElementsAre("B close", "C depth 1.2", "A resume"));
  EXPECT_TRUE(a.Object().IsActiveSelf());
  EXPECT_TRUE(a.IsCovered());

  notes.clear();
  ui->RefocusForm(a);
  EXPECT_THAT(OpenNames(), ElementsAre("A", "C"));
  // The two forms swap places, and the notes run from the new top downwards: A rises from 1 to 2
  // and is revealed, then C falls from 2 to 1 and is covered.
  EXPECT_THAT(notes, ElementsAre("A refocus", "A depth 1.2", "A reveal", "C depth 1.1", "C cover"));
  EXPECT_FALSE(c.IsPaused());
}

TEST_F(UIComponentTest, FormsUpdateFromTheLowestUpSoThatOneBackKeyReachesOnlyTheTop) {
  Open("T", "Top");
  Open("A");
  Open("B");
  ProbeForm::closeOnUpdate = "T";
  StepFrames();
  // T was opened first but is updated last, because its group lies higher. When it closes itself,
  // A and B have had their update of this frame, so neither could react to the same key press.
  EXPECT_THAT(notes, ElementsAre("A update", "B update", "T update", "T close"));
  notes.clear();
  StepFrames();
  EXPECT_THAT(notes, ElementsAre("A update", "B update"));
}

TEST_F(UIComponentTest, AFormThatClosesAsItOpensKeepsNothingOfThatOpening) {
  FormLogic& a = Open("A");
  ProbeForm::closeOnOpen = "B";
  ui->OpenForm("Forms/B.layout", "Default", 0, false, std::string("B"));
  StepFrames();
  // There is no depth note for B and no cover note for A: B had left the group before either was
  // worked out.
  EXPECT_THAT(notes, ElementsAre("A update", "B init", "B open B", "B close"));
  EXPECT_THAT(OpenNames(), ElementsAre("A"));
  EXPECT_FALSE(a.IsCovered());

  notes.clear();
  Events().Fire(nullptr, PingEvent::Create());
  StepFrames();
  EXPECT_THAT(notes, ElementsAre("A update", "A ping"));  // B's subscription ended with it
}

TEST_F(UIComponentTest, KeepsOnlyTheNewestClosedInstances) {
  FormLogic& a = Open("A");
  ui->CloseForm(a);
  ui->CloseForm(Open("B"));
  ui->CloseForm(Open("C"));
  // Open cleared the list, so only the last close is seen. C is the third closed instance and the
  // capacity is 2, so A, closed longest ago, is recycled.
  EXPECT_THAT(notes, ElementsAre("C close", "A recycle"));
  StepFrames();

  notes.clear();
  Open("B");
  ui->OpenForm("Forms/A.layout", "Default", 0, false, std::string("A"));
  StepFrames();
  // "A init" proves that A had to be made anew, as its old instance was not kept.
  EXPECT_THAT(notes, ElementsAre("B update", "A init", "A open A", "A depth 1.2", "B cover"));
}

TEST_F(UIComponentTest, AnOpeningCanBeCalledOffAndAFailedOneIsReported) {
  std::vector<std::string> failures;
  engine::Lifetime listening;
  listening.Hold(Events().Subscribe<FormOpenFailed>(
      [&](const FormOpenFailed& e) { failures.push_back(e.assetName + ": " + e.errorMessage); }));

  const int calledOff = ui->OpenForm("Forms/A.layout", "Default", 0, false, std::string("A"));
  // The form is still loading here, so it is closed by its serial id. It leaves no note and counts
  // as no failure, which is why just two failures are expected below.
  ui->CloseForm(calledOff);
  ui->OpenForm("Forms/Missing.layout", "Default");
  ui->OpenForm("Forms/Plain.layout", "Default");
  StepFrames(2);

  EXPECT_THAT(notes, IsEmpty());
  EXPECT_THAT(OpenNames(), IsEmpty());
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_THAT(failures[0], HasSubstr("Forms/Missing.layout"));
  EXPECT_THAT(failures[1], HasSubstr("no form logic"));
  // An unknown group is the caller's mistake and throws at once, whereas a bad asset is reported
  // later by event.
  EXPECT_THROW(ui->OpenForm("Forms/A.layout", "Nowhere"), std::invalid_argument);
}

TEST_F(UIComponentTest, AShutdownClosesTheOpenFormsAndCallsOffTheLoadingOnes) {
  Open("A");
  ui->OpenForm("Forms/B.layout", "Top", 0, false, std::string("B"));
  Framework::Shutdown(ShutdownType::Quit);
  EXPECT_THAT(notes, ElementsAre("A shutdown"));
  // The extra frames would bring B to light if its loading had survived the shutdown, and would
  // show an update of A if it were still open.
  StepFrames(3);
  EXPECT_THAT(notes, ElementsAre("A shutdown"));
}

}  // namespace
}  // namespace framework
