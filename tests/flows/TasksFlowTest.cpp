// The Task and Invite tabs as the player meets them against the local backend: stars that fly into a chest
// and a chest that credits what the backend then grants, a refused collection that lets the player leave,
// the day change, and an invitation code that a friend binds while the tab is open.
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "activities/invite/InviteBindForm.h"
#include "activities/invite/InviteManager.h"
#include "activities/invite/InviteModel.h"
#include "activities/tasks/TaskForm.h"
#include "activities/tasks/TaskManager.h"
#include "app/Constant.h"
#include "app/UGF.h"
#include "app/events/NotifyUpdateTaskUserInfoEventArgs.h"
#include "backend/LocalBackend.h"
#include "core/Clock.h"
#include "core/Json.h"
#include "data/DataUserInfoManager.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/setting/SettingComponent.h"
#include "tests/flows/support/FlowTest.h"
#include "tests/support/TempDir.h"
#include "tools/driver/Driver.h"
#include "ui/UIExtension.h"

namespace app {
namespace {

using core::Json;
using ::testing::HasSubstr;
using ::testing::Not;

// These paths select requests in two ways: Requests() counts what the game sent to them, and
// Refuse, Fail and Rewrite arrange what comes back from them.
constexpr const char* kTaskInfo = "task/daily_task_info";
constexpr const char* kTaskAward = "task/daily_task_award";
constexpr const char* kBoxAward = "task/daily_box_award";

// The constructor only prepares the backend. The game starts in Start(), so a test can still add
// players or arrange answers before it calls FirstRunHome.
class TasksFlowTest : public tests::FlowTest {
 protected:
  TasksFlowTest() {
    // The clock and the folder go in by address and path, so both must outlive the backend.
    backend = std::make_unique<backend::LocalBackend>(
        backend::Options{.dataDir = backendDir.Path(), .clock = &backendClock});
    // The preset is in place before the game first connects. The player that the first run creates
    // therefore has both guides done and 1000 gold, and the tests can go straight to the tabs.
    backend->PresetNewPlayers([](backend::Player& player) {
      player.guidesDone = {backend::kFirstLevelGuide, backend::kWithdrawGuide};
      player.level = 2;
      player.gold = core::Decimal(1000);
    });
  }
  // The game goes before the backend that it talks to.
  ~TasksFlowTest() override { driver.reset(); }

  // Hides the base Start, so that a test cannot forget to point the game at its own backend.
  void Start() { FlowTest::Start(backend->Address()); }

  // Walks a new player through the language choice and the privacy page to the main screen. The
  // flag also settles which texts the test may expect: "us" gives English, "br" Portuguese.
  void FirstRunHome(const std::string& flag) {
    Start();
    ChooseLanguage(flag);
    Ok("tap PrivacyPolicyForm/content_bg/btn_next");
    Ok("wait MainForm");
    Ok("step 1");
  }

  /// Opens the Task tab and lets its first fill and update run.
  void OpenTasks() {
    Ok("tap MainForm/varTask_btn");
    Ok("wait TaskForm");
    Ok("step 1");
  }

  // Null when the tab is not open, since the cast passes a null form through, and also when the
  // form has another type. Tests assert on it before they read showAnim.
  activities::TaskForm* Tasks() {
    return dynamic_cast<activities::TaskForm*>(ui::UIExtension::GetUIForm(UGF::UI(), ui::UIFormId::TaskForm));
  }

  // Members are destroyed in reverse order, so the backend, declared last, goes before the clock
  // and the folder that it was given. Keep it below both.
  tests::TempDir backendDir;
  /// The backend's time stands still unless a test moves it.
  core::SteppedClock backendClock;
  std::unique_ptr<backend::LocalBackend> backend;
};

TEST_F(TasksFlowTest, FinishedTasksFillTheBarAndAChestCreditsWhatTheBackendGrants) {
  FirstRunHome("us");
  // The progress is set before the tab opens, so the very first task answer already reports two
  // finished tasks and the collection starts without a tap.
  backend->EditPlayer([](backend::Player& player) {
    player.today.levelsCleared = 2;
    player.today.propsUsed = 1;
  });
  OpenTasks();
  ASSERT_NE(Tasks(), nullptr);
  EXPECT_TRUE(Tasks()->showAnim) << "the stars of two finished tasks are in the air";
  // Two tasks are finished but one request has gone out: they are collected together.
  ASSERT_EQ(backend->Requests(kTaskAward).size(), 1u);

  // While they fly the tab cannot be left, by the tabs or the back key.
  Ok("tap MainForm/varHome_btn");
  // Both ways out are tried before any time passes, while showAnim is still true. The half second
  // that follows would be enough for a tab that did accept them to close.
  Ok("back");
  Ok("step 0.5");
  EXPECT_EQ(Topmost(), "TaskForm");
  Ok("step 3");
  ASSERT_NE(Tasks(), nullptr);
  EXPECT_FALSE(Tasks()->showAnim);
  // The stars are read from the backend's own record, which shows that the collection was carried
  // out and not merely animated.
  EXPECT_EQ(backend->GetPlayer().today.taskStars, 20);
  const std::string shown = Texts();
  EXPECT_THAT(shown, HasSubstr("Clear 2 levels"));
  EXPECT_THAT(shown, HasSubstr("Spin the wheel 1×"));
  Shot("tasks-en");

  // The first chest credits at once, as the backend then does.
  const core::Decimal before = Gold();
  Ok("tap TaskForm/UI/top/gift_1");
  Ok("wait TaskRewardPopupForm");
  // Compared as soon as the popup is up, before its animation has run, because the credit must not
  // wait for the popup to close.
  EXPECT_EQ(Gold(), before + core::Decimal(100));
  Ok("step 0.7");
  Shot("task-chest-en");
  Ok("step 3");
  EXPECT_FALSE(IsOpen("TaskRewardPopupForm")) << "the popup closes by itself";
  ASSERT_EQ(backend->Requests(kBoxAward).size(), 1u);
  // The game added the 100 by itself; this checks that the backend granted the same sum and the
  // two balances have not drifted apart.
  EXPECT_EQ(backend->GetPlayer().gold, Gold());

  // The third chest needs 30 stars: a tap shows what it holds and opens nothing.
  Ok("tap TaskForm/UI/top/gift_3");
  Ok("step 0.3");
  EXPECT_THAT(Texts(), HasSubstr("x500"));
  EXPECT_FALSE(IsOpen("TaskRewardPopupForm"));
  // With the 0.3 seconds above, the tip has had 1.5 seconds and must have gone by itself.
  Ok("step 1.2");
  EXPECT_THAT(Texts(), Not(HasSubstr("x500")));
  // Still the single request of the first chest: the tap on a chest out of reach asked the backend
  // for nothing.
  EXPECT_EQ(backend->Requests(kBoxAward).size(), 1u);

  Ok("back");
  Ok("step 0.5");
  EXPECT_FALSE(IsOpen("TaskForm"));
  EXPECT_EQ(ui::UIExtension::currentClickFormID, 0);
}

/// A fault of the star collection or of the task answer that follows it.
struct CollectionFault {
  // Becomes the last part of the test's name, so it must be unique among the cases and hold only
  // letters, digits and underscores.
  std::string name;
  // Runs after the player is on the main screen and before the Task tab opens, so the first run
  // itself is not disturbed.
  std::function<void(backend::LocalBackend&)> arrange;
  /// The backend carried the collection out.
  bool collected = false;
  /// Lost in transport: the retry form offers a restart, so the tab is not left by taps.
  bool lost = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CollectionFault. Without it a failing case would be printed as raw bytes.
void PrintTo(const CollectionFault& fault, std::ostream* out) {
  *out << fault.name;
}

class TasksCollectionFaultTest : public TasksFlowTest,
                                 public ::testing::WithParamInterface<CollectionFault> {};

// One spin finishes one task worth 5 stars. The cases differ in whether the backend booked those
// stars before the fault. In every case the animation flag must be down again after four seconds,
// because a flag left up would hold the player on the tab.
TEST_P(TasksCollectionFaultTest, AFaultOfTheCollectionOrOfTheAnswerAfterItLetsThePlayerLeaveTheTab) {
  FirstRunHome("us");
  backend->EditPlayer([](backend::Player& player) { player.today.spins = 1; });
  GetParam().arrange(*backend);
  OpenTasks();
  Ok("step 4");
  ASSERT_NE(Tasks(), nullptr);
  EXPECT_FALSE(backend->Requests(kTaskAward).empty());
  EXPECT_FALSE(Tasks()->showAnim);
  // Where the fault hits the collection itself the backend still has 0 stars; where it hits the
  // answer afterwards the 5 are already booked.
  EXPECT_EQ(backend->GetPlayer().today.taskStars, GetParam().collected ? 5 : 0);
  if (GetParam().lost) return;
  Ok("tap MainForm/varHome_btn");
  Ok("step 0.5");
  EXPECT_FALSE(IsOpen("TaskForm"));

  // The next visit collects them, or shows them collected.
  backend->ClearFaults();
  // A collection that was refused is made now and brings the stars from 0 to 5. One that had gone
  // through must not count twice, so the total stays at 5 and does not reach 10.
  OpenTasks();
  Ok("step 4");
  EXPECT_EQ(backend->GetPlayer().today.taskStars, 5);
  EXPECT_FALSE(Tasks()->showAnim);
  ASSERT_TRUE(activities::TaskManager::Instance().LatestData());
  EXPECT_EQ(activities::TaskManager::Instance().LatestData()->have_done_task_list.size(), 1u);
}

/// The answer on opening goes through; the one after the collection meets the fault.
void AfterTheFirstAnswer(backend::LocalBackend& backend) {
  // The rewrite changes nothing and covers one answer. A fault arranged after it therefore meets
  // the second task answer, the one that follows the collection, so this must be called before
  // Refuse or Fail.
  backend.Rewrite(
      kTaskInfo, [](Json&) {}, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, TasksCollectionFaultTest,
    ::testing::Values(CollectionFault{.name = "CollectionRefused",
                                      .arrange =
                                          [](backend::LocalBackend& b) {
                                            // The last argument limits the refusal to one request.
                                            b.Refuse(kTaskAward, 5001, "Try again later.", 1);
                                          }},
                      CollectionFault{.name = "CollectionLost",
                                      .arrange = [](backend::LocalBackend& b) { b.Fail(kTaskAward); },
                                      .lost = true},
                      CollectionFault{.name = "AnswerAfterItRefused",
                                      .arrange =
                                          [](backend::LocalBackend& b) {
                                            AfterTheFirstAnswer(b);
                                            b.Refuse(kTaskInfo, 5002, "Try again later.", 1);
                                          },
                                      .collected = true},
                      CollectionFault{.name = "AnswerAfterItLost",
                                      .arrange =
                                          [](backend::LocalBackend& b) {
                                            AfterTheFirstAnswer(b);
                                            b.Fail(kTaskInfo);
                                          },
                                      .collected = true,
                                      .lost = true}),
    [](const ::testing::TestParamInfo<CollectionFault>& info) { return info.param.name; });

// Covers two ways in which the task list may or may not be replaced: a refusal must leave the
// stored answer alone, and the end of the day must bring a new one.
TEST_F(TasksFlowTest, ARefusedAnswerKeepsThePreviousOneAndTheDayChangeStartsTheTasksAgain) {
  FirstRunHome("br");
  // One of the two levels is cleared, so that task stays in the list with progress 1, while the
  // single spin finishes the wheel's task and is collected on opening.
  backend->EditPlayer([](backend::Player& player) {
    player.today.levelsCleared = 1;
    player.today.spins = 1;
  });
  OpenTasks();
  Ok("step 4");
  EXPECT_THAT(Texts(), HasSubstr("Conclua 2 fases"));
  Shot("tasks-pt");
  Ok("tap TaskForm/UI/top/gift_1");
  Ok("wait TaskRewardPopupForm");
  Ok("step 0.7");
  Shot("task-chest-pt");
  Ok("step 3");
  Ok("tap TaskForm/UI/top/gift_2");
  Ok("step 0.3");
  Shot("task-tip-pt");

  // A refused answer is toasted and leaves the previous one in force.
  Ok("tap MainForm/varHome_btn");
  // Arranged after the tab is left, so that it meets the request of the next opening.
  backend->Refuse(kTaskInfo, 5002, "Servidor ocupado.", 1);
  OpenTasks();
  EXPECT_THAT(Texts(), HasSubstr("Servidor ocupado."));
  auto& manager = activities::TaskManager::Instance();
  ASSERT_TRUE(manager.LatestData());
  ASSERT_EQ(manager.LatestData()->task_list.size(), 3u) << "the wheel's task was collected";
  // The progress of 1 comes from the earlier answer, which shows that the refusal neither emptied
  // nor reset it.
  EXPECT_EQ(manager.LatestData()->task_list[0].current_progress, 1);
  Ok("step 3");
  Ok("tap MainForm/varHome_btn");

  // Three seconds before midnight the countdown runs out and the new day's tasks come in.
  backend->EditPlayer([](backend::Player& player) { player.today.levelsCleared = 2; });
  backend->SetSecondsLeftToday(3);
  OpenTasks();
  // The steps move the game's time but not the backend's, so the backend's clock is moved on its
  // own: 3 seconds left minus 5 puts it 2 seconds into the new day. It must move before the
  // countdown runs out, or the game would be given the old day's tasks again.
  backendClock.Advance(5);
  Ok("step 4");
  Ok("step 1");
  const auto* latest = manager.LatestData();
  ASSERT_TRUE(latest);
  // Four again, because the wheel's task, collected yesterday and missing from the three above, is
  // back.
  ASSERT_EQ(latest->task_list.size(), 4u);
  for (const auto& task : latest->task_list) EXPECT_EQ(task.current_progress, 0) << task.task_id;
  // A full day has 86400 seconds, and two of them have gone by on the backend's clock, so a value
  // left over from the old day could not pass.
  EXPECT_GT(latest->remaining_time, 80000);
  EXPECT_EQ(backend->GetPlayer().today.levelsCleared, 0);
}

TEST_F(TasksFlowTest, AFriendWhoBindsTheCodeRaisesTheHeartsOnTheOpenTab) {
  FirstRunHome("us");
  Ok("tap MainForm/varInvite_btn");
  Ok("wait InviteForm");
  Ok("step 1");
  const std::string code = data::DataUserInfoManager::Instance().User().InviteCode;
  EXPECT_THAT(Texts(), HasSubstr("My code: " + code));
  Shot("invite-en");

  backend->AddFriend();
  // The balance arrives as a push and not as the answer to a request of the test, so the game is
  // stepped until it is there. The amount may be unset, hence the check before it is read.
  ASSERT_TRUE(tests::StepUntil(*driver, [] {
    const auto& hearts = data::DataUserInfoManager::Instance().User().InviteWithdrawAmount;
    return hearts && hearts->num == core::Decimal(1);
  })) << "the balance push";
  Ok("step 1");
  // The quotes and the comma are part of the match, so it takes a text that is exactly 1 and not a
  // longer one such as 10 or "1×".
  EXPECT_THAT(Texts(), HasSubstr(R"("text":"1",)"));

  // The heart's dot shows until the player has looked at the balance once.
  auto& settings = framework::Framework::Get<framework::SettingComponent>();
  // Also false when the tab is not open.
  const auto heartDot = [] {
    ui::UGuiForm* invite = ui::UIExtension::GetUIForm(UGF::UI(), 151);
    return invite && invite->Object().At("UI/card/hearts/red").IsActiveSelf();
  };
  // The setting is absent, not false, until the first look, and the dot shows for as long as that
  // lasts.
  EXPECT_FALSE(settings.Has(Constant::HeartRed()));
  EXPECT_TRUE(heartDot());
  Ok("tap InviteForm/varHeart_Btn");
  Ok("wait HeartRuleForm");
  Ok("step 0.5");
  // Opening the rules is what counts as the look: the setting is written and the dot gone before
  // any button in them is tapped.
  EXPECT_TRUE(settings.GetBool(Constant::HeartRed()));
  EXPECT_FALSE(heartDot());
  EXPECT_THAT(Texts(), HasSubstr("Cash out now"));
  Shot("invite-heart-rule-en");
  // The second button closes the rules; the first opens the withdraw screen for the hearts and closes them.
  Ok("tap HeartRuleForm/varBtn_copy");
  Ok("step 0.5");
  EXPECT_FALSE(IsOpen("HeartRuleForm"));
  Ok("tap InviteForm/varHeart_Btn");
  Ok("wait HeartRuleForm");
  Ok("step 0.5");
  Ok("tap HeartRuleForm/varBtn_now");
  Ok("wait WithdrawForm");
  Ok("step 0.5");
  EXPECT_FALSE(IsOpen("HeartRuleForm"));
  Ok("tap WithdrawForm/Back");
  Ok("step 0.5");

  Ok("tap InviteForm/varBtn_copy");
  Ok("step 0.2");
  EXPECT_THAT(Texts(), HasSubstr("Code copied"));
  Ok("step 3");  // the toast goes

  Ok("tap InviteForm/varHelpBtn");
  Ok("wait InviteRuleForm");
  Ok("step 0.5");
  Shot("invite-rules-en");
  Ok("tap InviteRuleForm/varBtn_back");
  Ok("step 0.5");
  EXPECT_FALSE(IsOpen("InviteRuleForm"));

  // Nothing in the game opens the income on the way; its manager can.
  activities::InviteManager::Instance().OpenOnTheWayForm();
  Ok("wait OnTheWayForm");
  Ok("step 1");
  EXPECT_THAT(Texts(), HasSubstr("when your friend clears 3 levels"));
  Shot("invite-on-the-way-en");
  Ok("tap OnTheWayForm/varBtn_back");
  Ok("step 0.5");
  EXPECT_FALSE(IsOpen("OnTheWayForm"));

  Ok("step 3");  // the toast goes
  Ok("back");
  Ok("step 0.5");
  EXPECT_FALSE(IsOpen("InviteForm"));
  EXPECT_EQ(ui::UIExtension::currentClickFormID, 0);
}

// With no answer the tab has no code to show or to copy, so the label must be missing and the copy
// button must not claim success.
TEST_F(TasksFlowTest, ARefusedInvitationAnswerKeepsTheTabOnItsDashes) {
  FirstRunHome("br");
  // Refuses one request, so the second opening further down is answered without clearing any
  // fault.
  backend->Refuse("invite/user_info", 5003, "Tente mais tarde.", 1);
  Ok("tap MainForm/varInvite_btn");
  Ok("wait InviteForm");
  Ok("step 1");
  const std::string shown = Texts();
  EXPECT_THAT(shown, HasSubstr("Tente mais tarde."));
  EXPECT_THAT(shown, Not(HasSubstr("Meu código")));
  Ok("tap InviteForm/varBtn_copy");
  Ok("step 0.2");
  EXPECT_THAT(Texts(), Not(HasSubstr("Código copiado")));

  // The next opening shows the hearts.
  Ok("step 3");
  // The tab has to be left first, as it is the opening that asks the backend again.
  Ok("tap MainForm/varHome_btn");
  Ok("tap MainForm/varInvite_btn");
  Ok("wait InviteForm");
  Ok("step 1");
  EXPECT_THAT(Texts(), HasSubstr("Meu código"));
  Shot("invite-pt");
  Ok("tap InviteForm/varHelpBtn");
  Ok("wait InviteRuleForm");
  Ok("step 0.5");
  Shot("invite-rules-pt");
  Ok("back");
  Ok("step 0.5");
  Ok("tap InviteForm/varHeart_Btn");
  Ok("wait HeartRuleForm");
  Ok("step 0.5");
  EXPECT_THAT(Texts(), HasSubstr("Sacar agora"));
  Shot("invite-heart-rule-pt");
  Ok("back");
  Ok("step 0.5");
  EXPECT_FALSE(IsOpen("HeartRuleForm"));
  // Gives the list of income on the way a friend to show in the picture.
  backend->AddFriend();
  Ok("step 0.5");
  activities::InviteManager::Instance().OpenOnTheWayForm();
  Ok("wait OnTheWayForm");
  Ok("step 1");
  Shot("invite-on-the-way-pt");
}

TEST_F(TasksFlowTest, AFriendsCodeIsCheckedTypedAndBoundOnceFromTheSettings) {
  // A copy of the inviter as created. Later changes to that player have to be read from the
  // backend again by id, as the balance check below does.
  const backend::Player inviter = backend->AddPlayer();
  FirstRunHome("us");
  const std::string ownCode = data::DataUserInfoManager::Instance().User().InviteCode;
  // Goes from the main screen through the settings to the code form, types and confirms. It leaves
  // the form as the answer left it, so the caller has to close it after a refusal before calling
  // this again.
  const auto enter = [this](const std::string& typed, const std::string& shot = {}) {
    Ok("tap MainForm/varSet");
    Ok("wait SettingForm");
    Ok("step 0.5");
    Ok("tap SettingForm/set/Menu/invite_button");
    Ok("wait InviteBindForm");
    Ok("step 0.5");
    Ok("tap InviteBindForm/varInput_code");
    // An empty code is confirmed without typing, so the command is left out.
    if (!typed.empty()) Ok("type " + typed);
    if (!shot.empty()) Shot(shot);
    Ok("tap InviteBindForm/varBtn_ok");
    Ok("step 0.5");
  };

  struct Case {
    std::string typed;
    std::string toast;
  };
  // The second entry looks filled in but is empty once zero-width spaces and blanks are removed.
  // The next two have 6 and 8 characters, one either side of the required 7. The last two have the
  // right form and are refused for what they are.
  const std::vector<Case> refused{
      {"", "Type your friend's code first"},
      {"\u200b \u200b", "Type your friend's code first"},
      {"ABC123", "Enter the 7-character code"},
      {"ABCD1234", "Enter the 7-character code"},
      {"ZZZZZZZ", "No player has this invitation code."},
      {ownCode, "That is your own code"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.typed);
    enter(c.typed);
    EXPECT_THAT(Texts(), HasSubstr(c.toast));
    EXPECT_TRUE(IsOpen("InviteBindForm"));
    Ok("step 3");  // the toast goes
    // A refusal keeps the form open, and the next round begins with a tap on the main screen.
    Ok("back");
    Ok("step 0.5");
  }
  EXPECT_TRUE(framework::Framework::Get<framework::SettingComponent>().GetBool(
      activities::InviteModel::ISCLICKEDFILLINVITIONCODE()));
  // Zero means that nobody has invited the player.
  EXPECT_EQ(backend->GetPlayer().invitedBy, 0);
  // Six attempts, two requests: the empty and wrongly sized codes are stopped in the game, while
  // the unknown code and the player's own reach the backend.
  EXPECT_EQ(backend->Requests("invite/accept_invite").size(), 2u);

  // Zero-width spaces, and the spaces that they leave at the ends, are not part of the code.
  enter("\u200b  " + inviter.inviteCode + "\u200b \u200b", "invite-bind-en");
  EXPECT_THAT(Texts(), HasSubstr("Code accepted"));
  EXPECT_FALSE(IsOpen("InviteBindForm"));
  EXPECT_EQ(backend->GetPlayer().invitedBy, inviter.id);
  // The heart goes to the inviter, not to the player who typed the code.
  EXPECT_EQ(backend->GetPlayer(inviter.id).inviteBalance, core::Decimal(1));
  EXPECT_TRUE(data::DataUserInfoManager::Instance().User().IsHasFillInInviteCode);

  // The settings no longer offer it.
  Ok("step 3");
  Ok("tap MainForm/varSet");
  Ok("wait SettingForm");
  Ok("step 0.5");
  EXPECT_THAT(Ok("buttons").Dump(), Not(HasSubstr("invite_button")));
}

TEST_F(TasksFlowTest, TheFriendsCodeFormSlidesAwayOnItsBackButtonAndClosesAtOnceOnTheBackKey) {
  FirstRunHome("br");
  // The button's pass comes first and must end with the form closed, since the second pass opens
  // it again from the main screen.
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey);
    Ok("tap MainForm/varSet");
    Ok("wait SettingForm");
    Ok("step 0.5");
    Ok("tap SettingForm/set/Menu/invite_button");
    Ok("wait InviteBindForm");
    Ok("step 0.5");
    EXPECT_THAT(Texts(), HasSubstr("Código do amigo"));
    if (!byKey) Shot("invite-bind-pt");
    if (byKey) {
      Ok("back");
      // Far shorter than the slide, which is still running after 0.3 seconds in the other branch,
      // so a form that slid away on the key would fail here.
      Ok("step 0.05");
    } else {
      Ok("tap InviteBindForm/varBtn_back");
      Ok("step 0.3");
      EXPECT_TRUE(IsOpen("InviteBindForm"));  // still on its way
      Ok("step 0.4");
    }
    EXPECT_FALSE(IsOpen("InviteBindForm"));
  }
}

TEST_F(TasksFlowTest, TheInvitationsCanBeSharedAndTheTabClosedByTheManagerAndTheCodeFormSlidesInBySize) {
  FirstRunHome("us");
  Ok("tap MainForm/varInvite_btn");
  Ok("wait InviteForm");
  Ok("step 1");
  int told = 0;
  // The handler refers to told, so the subscription is declared after it and is destroyed first.
  const engine::Subscription heard = framework::Events().Subscribe<app::NotifyUpdateTaskUserInfoEventArgs>(
      [&told](const app::NotifyUpdateTaskUserInfoEventArgs&) { ++told; });
  auto& manager = activities::InviteManager::Instance();
  // The address to share comes with the invitation config, which has to have arrived before
  // OpenInviteUrl is called.
  ASSERT_TRUE(manager.Model().m_ConfigInfo());
  const std::string shareUrl = manager.Model().m_ConfigInfo()->share_url;
  ASSERT_FALSE(shareUrl.empty());
  manager.OpenInviteUrl();
  Ok("step 0.1");
  EXPECT_EQ(engine::Engine::Current().GetInput().Clipboard(), shareUrl) << "shared as the invite button does";
  EXPECT_EQ(told, 1);
  manager.CloseInviteForm();
  Ok("step 0.5");
  EXPECT_FALSE(IsOpen("InviteForm"));
  EXPECT_EQ(told, 2);
  manager.CloseInviteForm();  // nothing left to close
  Ok("step 0.1");
  // The notice goes out on closing even when no tab is open, so the count rises from 2 to 3.
  EXPECT_EQ(told, 3);

  manager.OpenBindForm();
  Ok("wait InviteBindForm");
  Ok("step 0.5");
  auto* form = ui::UIExtension::GetUIForm(UGF::UI(), 154);
  ASSERT_NE(form, nullptr);
  engine::Transform& panel = form->Object().At("panel").GetTransform();
  const engine::Vec2 start = panel.AnchoredPosition();
  // Runs the entrance a second time on a form that already stands still, so that its course can be
  // measured from a known start.
  dynamic_cast<activities::InviteBindForm&>(*form).EnterForm();
  Ok("step 0.25");
  EXPECT_GT(panel.AnchoredPosition().y, start.y);
  // After 0.25 seconds the panel is between its start and its goal. The goal is the panel's own
  // height, so a panel of another size would travel to another place.
  EXPECT_LT(panel.AnchoredPosition().y, panel.Size().y);
  Ok("step 0.5");
  EXPECT_FLOAT_EQ(panel.AnchoredPosition().x, start.x);
  EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, panel.Size().y);
}

TEST_F(TasksFlowTest, TheIncomeOnTheWayLoadsAPageMoreWhenPulledPastItsEndAndStaysOnTheLastFullOne) {
  FirstRunHome("us");
  constexpr int kFriends = 8;
  for (int i = 0; i < kFriends; ++i) backend->AddFriend();
  Ok("step 1");
  // Counts the rows that are active, leaving out children that are switched off; a closed form
  // gives 0.
  const auto rows = [] {
    ui::UGuiForm* form = ui::UIExtension::GetUIForm(UGF::UI(), 152);
    int active = 0;
    if (!form) return active;
    for (const auto& child : form->Object().At("panel/list/Viewport/Content").Children()) {
      if (child->IsActiveSelf()) ++active;
    }
    return active;
  };
  // Page and page size of every request so far, in the order they were made, so a page asked for
  // twice shows up twice.
  const auto pages = [this] {
    std::vector<std::pair<int, int>> asked;
    for (const auto& request : backend->Requests("invite/on_the_way")) {
      const Json params = request.Params();
      asked.emplace_back(params["page"].AsInt(), params["page_size"].AsInt());
    }
    return asked;
  };

  // Nothing in the game opens the list; its manager can.
  activities::InviteManager::Instance().OpenOnTheWayForm();
  Ok("wait OnTheWayForm");
  Ok("step 1");
  // The list is 900 high and a row 150 with a gap of 20: a page holds 6.
  using Pages = std::vector<std::pair<int, int>>;
  // A row with its gap takes 170, and 900 / 170 is about 5.3, so it takes six rows to fill the
  // height.
  EXPECT_EQ(pages(), (Pages{{1, 6}}));
  EXPECT_EQ(rows(), 6);

  Ok("drag 540 1200 540 900");
  Ok("step 1");
  EXPECT_EQ(pages(), (Pages{{1, 6}, {2, 6}}));
  // The second page brings the 2 friends left over from 8, and they are added below the first 6
  // instead of replacing them.
  EXPECT_EQ(rows(), kFriends);

  // The third page is empty: the list stays on the second, with every friend shown.
  Ok("drag 540 1200 540 900");
  Ok("step 1");
  EXPECT_EQ(pages(), (Pages{{1, 6}, {2, 6}, {3, 6}}));
  EXPECT_EQ(rows(), kFriends);
  Ok("drag 540 1200 540 900");
  Ok("step 1");
  // The empty page did not count as loaded: a further pull asks for page 3 again and not for page
  // 4, so friends who join later can still appear.
  EXPECT_EQ(pages().back(), (std::pair{3, 6}));

  Ok("back");
  Ok("step 0.5");
  EXPECT_FALSE(IsOpen("OnTheWayForm"));
}

}  // namespace
}  // namespace app
