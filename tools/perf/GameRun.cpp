#include "tools/perf/GameRun.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include "app/Program.h"
#include "app/ProgramOptions.h"
#include "app/RestartSystem.h"
#include "app/SingletonManager.h"
#include "backend/LocalBackend.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "game/GameManager.h"

namespace perf {
namespace {

/// Offers that may open over one board while it is played.
constexpr int kMostOffersPerLevel = 3;
/// Taps on the play button that something floating over it may take.
constexpr int kMostCoveredTaps = 20;

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The offers and prompts that may open over the home screen or a board, each closed by the back key.
bool IsPopup(const std::string& form) {
  return form != "MainForm" && form != "GameForm" && !form.empty();
}

}  // namespace

FrameSummary Summarise(std::vector<double> seconds) {
  FrameSummary summary;
  summary.frames = seconds.size();
  if (seconds.empty()) return summary;
  const auto worst = std::max_element(seconds.begin(), seconds.end());
  summary.worst = *worst;
  summary.worstFrame = static_cast<std::size_t>(worst - seconds.begin());
  std::sort(seconds.begin(), seconds.end());
  const auto at = [&seconds](double fraction) {
    return seconds[std::min(seconds.size() - 1, static_cast<std::size_t>(fraction * seconds.size()))];
  };
  summary.p99 = at(0.99);
  summary.median = at(0.5);
  return summary;
}

Memory MemoryNow() {
  Memory memory;
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  std::size_t resident = 0;
  if (statm >> pages >> resident)
    memory.resident = resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const struct mallinfo2 heap = mallinfo2();
  memory.heapInUse = heap.uordblks + heap.hblkhd;
  return memory;
}

GameRun::GameRun() : m_DataDir(std::filesystem::temp_directory_path() / "goldlink-perf-XXXXXX") {
  if (!mkdtemp(m_DataDir.data())) throw std::system_error(errno, std::generic_category(), m_DataDir);
}

GameRun::~GameRun() {
  m_Driver.reset();
  std::error_code ignored;
  std::filesystem::remove_all(m_DataDir, ignored);
}

void GameRun::Stop() {
  m_Driver.reset();
  app::SingletonManager::Instance().DestroyAll();
}

void GameRun::Start() {
  Stop();
  app::ProgramOptions options;
  options.dataDir = m_DataDir;
  options.size = {kWidth, kHeight};
  // Every frame is drawn here, as in the window.
  options.drawsEveryFrame = true;
  const double made = Now();
  m_Driver = std::make_unique<driver::Driver>(std::move(options), 7);
  m_Driver->OnFrame([this](double seconds) { OnFrame(seconds); });
  SetPaced(m_Paced);
  m_LastFrameEnd = Now();
  m_NextFrame = m_LastFrameEnd;
  // The window's clock runs while the program is made, from its engine on: its first frame steps as far.
  const double making = m_LastFrameEnd - made;
  if (m_Paced && making > driver::Driver::kFrameSeconds)
    m_Driver->GetClock().Advance(making - driver::Driver::kFrameSeconds);
}

void GameRun::SetPaced(bool paced) {
  m_Paced = paced;
  if (m_Driver) m_Driver->SetTrafficPatience(paced ? 0 : driver::Driver::kDefaultTrafficPatience);
}

void GameRun::OnFrame(double stepSeconds) {
  const double start = Now();
  m_Driver->GetProgram().GetRenderer().BuildDrawList({kWidth, kHeight});
  const double end = Now();
  if (m_Recording)
    m_Frames.push_back(
        {.work = stepSeconds + (end - start), .drawList = end - start, .wall = end - m_LastFrameEnd});
  m_LastFrameEnd = end;
  if (!m_Paced) return;
  const double due = m_NextFrame + driver::Driver::kFrameSeconds;
  if (end > due) {
    // The window's game time follows the real clock: after a frame that ran late, the next one steps as much
    // further as the frame overran, just as a fill or a tween there would.
    m_Driver->GetClock().Advance(end - due);
    m_NextFrame = end;
    return;
  }
  m_NextFrame = due;
  std::this_thread::sleep_for(std::chrono::duration<double>(due - end));
}

core::Json GameRun::Ok(const std::string& line) {
  const auto answer = m_Driver->Run(line);
  if (!answer || !(*answer)["ok"].AsBool()) {
    const auto state = m_Driver->Run("state");
    throw std::runtime_error(fmt::format("'{0}' answered {1}; the game's state: {2}", line,
                                         answer ? answer->Dump() : "nothing", state ? state->Dump() : ""));
  }
  return *answer;
}

bool GameRun::Try(const std::string& line) {
  const auto answer = m_Driver->Run(line);
  return answer && (*answer)["ok"].AsBool();
}

std::string GameRun::Topmost() {
  const core::Json state = Ok("state");
  return state["forms"].Size() > 0 ? state["forms"][0].AsString() : std::string();
}

bool GameRun::IsOpen(const std::string& form) {
  const core::Json state = Ok("state");
  for (const core::Json& open : state["forms"].Items()) {
    if (open.AsString() == form) return true;
  }
  return false;
}

void GameRun::FirstRunHome() {
  Start();
  Ok("ad close");
  Ok("wait SelectLanguageForm");
  Ok("tap SelectLanguageForm/MainUI/Languagepoint/us");
  Ok("tap SelectLanguageForm/MainUI/ok");
  Ok("wait PrivacyPolicyForm");
  m_Driver->GetBackend()->EditPlayer([](backend::Player& player) {
    player.guidesDone = {backend::kFirstLevelGuide, backend::kWithdrawGuide};
    player.rated = true;
  });
  Ok("tap PrivacyPolicyForm/content_bg/btn_next");
  Ok("wait GameForm");
  // The login of this run came before the edit; the next one finds the tutorial done.
  Start();
  Ok("ad close");
  Ok("wait MainForm");
  ReturnHome();
}

void GameRun::SoftRestart() {
  app::RestartSystem::Instance().Restart();
  Ok("step 0.1");
  Ok("wait MainForm");
  ReturnHome();
}

void GameRun::ReturnHome() {
  for (int tries = 0; tries < 40; ++tries) {
    Ok("step 0.5");
    const std::string top = Topmost();
    if (top == "MainForm") return;
    if (top == "GameForm") {
      Try("tap GameForm/varSet");
      Ok("step 0.5");
      if (Try("tap GameSettingForm/varHome")) continue;
    }
    CloseTopmost();
  }
  throw std::runtime_error(fmt::format("the home screen does not come back; {0} is on top", Topmost()));
}

void GameRun::CloseTopmost() {
  const std::string top = Topmost();
  Ok("back");
  Ok("step 0.5");
  if (Topmost() != top) return;
  // Some offers take no back key: their close buttons go by one of these names.
  for (const char* close : {"Btn_close", "btn_close", "varClose", "varClose_btn", "varCloseBtn"}) {
    if (Try(fmt::format("tap {0}/{1}", top, close))) {
      Ok("step 0.5");
      return;
    }
  }
}

void GameRun::SetLevel(int level) {
  m_Driver->GetBackend()->EditPlayer([level](backend::Player& player) { player.level = level; });
}

void GameRun::EnterLevel() {
  // A balloon drifting over the play button takes the tap, and may open its offer: that is closed, and the
  // balloon let drift by.
  for (int tries = 0; !Try("tap MainForm/varPlay_btn"); ++tries) {
    if (tries == kMostCoveredTaps) throw std::runtime_error("the play button stays covered");
    ReturnHome();
  }
  Ok("wait GameForm");
  WaitForBoard();
}

void GameRun::WaitForBoard() {
  for (int tries = 0; tries < 80; ++tries) {
    const game::GameManager* manager = game::GameManager::GetInstance();
    const std::string top = Topmost();
    if (top == "GameForm" && manager && manager->gameState == game::EGameState::gaming &&
        !manager->boxItemList.empty())
      return;
    if (top != "GameForm" && top != "GameLoadingForm" && IsPopup(top) && tries > 8) CloseTopmost();
    Ok("step 0.25");
  }
  throw std::runtime_error(fmt::format("the board does not take taps; {0} is on top", Topmost()));
}

void GameRun::FinishLevel(bool next) {
  // An offer may open over the board while it is played: it is closed, and the board played on.
  for (int offers = 0; !Try("solve"); ++offers) {
    const std::string top = Topmost();
    if (top == "GameForm" || offers == kMostOffersPerLevel)
      throw std::runtime_error(fmt::format("the board cannot be solved; {0} is on top", top));
    CloseTopmost();
  }
  Ok("wait GameSuccessForm 20");
  Ok("step 3");
  Ok(next ? "tap GameSuccessForm/varContinue_btn" : "tap GameSuccessForm/varHomeBtn");
  Ok("step 3");
}

}  // namespace perf
