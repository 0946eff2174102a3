#include "tools/monkey/RandomPlayer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <typeindex>
#include <utility>

#include <fmt/core.h>

#include "app/ProgramOptions.h"
#include "app/RestartSystem.h"
#include "app/SingletonManager.h"
#include "backend/LocalBackend.h"
#include "core/Decimal.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Text.h"
#include "core/TypeName.h"
#include "data/DRUIForm.h"
#include "framework/Framework.h"
#include "framework/data_table/DataTableComponent.h"
#include "framework/ui/FormLogic.h"
#include "framework/ui/UIComponent.h"
#include "tools/driver/Driver.h"

namespace monkey {

using core::Json;

Faults Faults::Lossless() {
  Faults faults;
  faults.delayedReplies = true;
  faults.failingAds = true;
  faults.cutSockets = true;
  faults.softRestarts = true;
  faults.dayChanges = true;
  return faults;
}

Faults Faults::All() {
  Faults faults = Lossless();
  faults.refusedReplies = true;
  faults.lostReplies = true;
  return faults;
}

std::string RunResult::Summary() const {
  std::ostringstream out;
  out << actions << " actions";
  for (const auto& [name, count] : counts) out << ", " << name << " " << count;
  out << "; " << screens.size() << " screens, " << forms.size() << " forms";
  out << "; " << levelsWon << " levels won";
  out << "; guides done:";
  if (guidesDoneAt.empty()) out << " none";
  for (const auto& [guide, action] : guidesDoneAt) out << fmt::format(" {0} at {1}", guide, action);
  if (goldCompared) out << "; gold " << clientGold << " on the client, " << backendGold << " on the backend";
  out << "; seconds:";
  for (const auto& [command, spent] : seconds) out << fmt::format(" {0} {1:.1f}", command, spent);
  for (const std::string& problem : problems) out << "\n  " << problem;
  return out.str();
}

namespace {

// The screen's size in layout units, where taps and drags land.
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

constexpr std::array kTypedTexts = {
    "a", "12345", "player@example.com", "  ", "^_<b>x</b>", "999999999999", "ção", "0", "-1", "\\\"'"};
constexpr std::array kAdOutcomes = {"player", "reward", "close", "fail", "none"};

// What a player types into a field whose name tells what it wants: the first of these words that the name
// holds chooses the text.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kFittingTexts = {
    {{"name", "Ana Souza"},
     {"phone", "11987654321"},
     {"email", "ana@example.com"},
     {"cpf", "12345678909"},
     {"other", "11912345678"},
     {"account", "ana@example.com"},
     {"code", "ABC123"}}};

struct Control {
  std::string path;
  std::string kind;
  bool reachable = false;
  int x = 0;
  int y = 0;
};

class Session {
 public:
  explicit Session(const RunOptions& options) : m_Options(options), m_Random(options.seed) {
    backend::Options backendOptions;
    backendOptions.seed = options.seed;
    backendOptions.recordTraffic = true;
    backendOptions.dataDir = options.backendDataDir;
    m_Backend = std::make_unique<backend::LocalBackend>(std::move(backendOptions));
    if (Returning()) {
      m_Backend->PresetNewPlayers([](backend::Player& player) {
        player.guidesDone = {backend::kFirstLevelGuide, backend::kWithdrawGuide};
        player.level = 4;
        player.gold = core::Decimal(9000);
      });
    }
  }

  ~Session() {
    m_Driver.reset();
    framework::Framework::Options().resourceMode.reset();
  }

  RunResult PlayThrough() {
    Start();
    for (m_Action = 1; m_Action <= m_Options.actions; ++m_Action) {
      if (m_Options.beforeAction) m_Options.beforeAction(*m_Backend, m_Random);
      Act();
      if (m_Options.afterAction) {
        if (const auto state = Run("state")) {
          if (std::string problem = m_Options.afterAction(*state, *m_Backend); !problem.empty())
            Problem(problem);
        }
      }
      if (m_Action % 20 == 0) CheckWayOut();
      NoteGuidesDone();
      Count("screen " + Screen(), false);
    }
    Settle();
    ReadFormTable();
    m_Result.actions = m_Options.actions;
    return std::move(m_Result);
  }

 private:
  void Start() {
    m_Driver.reset();
    app::SingletonManager::Instance().DestroyAll();
    framework::Framework::Options().resourceMode = framework::ResourceMode::Package;
    app::ProgramOptions options;
    options.dataDir = m_Options.dataDir;
    options.size = {kWidth, kHeight};
    options.backendUrl = m_Backend->Address();
    m_Driver = std::make_unique<driver::Driver>(std::move(options), m_Options.seed);
    // Every frame, so that a form that opens and closes between two actions counts too.
    m_Driver->OnFrame([this](double /*seconds*/) { NoteOpenForms(); });
  }

  void NoteOpenForms() {
    const auto* ui = framework::Framework::Find<framework::UIComponent>();
    if (!ui) return;
    for (const framework::FormLogic* form : ui->LoadedForms()) {
      const std::type_info& type = typeid(*form);
      if (m_FormsSeen.insert(type).second) m_Result.forms.insert(core::TypeName(type));
    }
  }

  // Half the runs meet the game as a new player, the others come back with the tutorial behind them.
  bool Returning() const { return m_Options.seed % 2 == 0; }

  std::optional<Json> Run(const std::string& line) {
    if (!m_Checking && !line.starts_with("state") && !line.starts_with("buttons")) Remember(line);
    const auto start = std::chrono::steady_clock::now();
    auto answer = m_Driver->Run(line);
    m_Result.seconds[line.substr(0, line.find(' '))] +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return answer;
  }
  bool Ok(const std::string& line) {
    const auto answer = Run(line);
    return answer && (*answer)["ok"].AsBool();
  }
  bool Chance(float probability) { return m_Random.Real() < probability; }
  // The last steps before a problem, to find it again.
  void Remember(const std::string& what) {
    m_Trail.push_back(fmt::format("{0}: {1}", m_Action, what));
    if (m_Trail.size() > kTrailLength) m_Trail.pop_front();
  }
  void Count(const std::string& what, bool asAction = true) {
    if (asAction)
      ++m_Result.counts[what];
    else
      ++m_Result.screens[what];
  }

  std::vector<std::string> Forms() {
    std::vector<std::string> forms;
    if (const auto state = Run("state")) {
      for (const Json& form : (*state)["forms"].Items()) forms.push_back(form.AsString());
    }
    return forms;
  }
  std::string Screen() {
    std::string screen;
    for (const std::string& form : Forms()) screen += (screen.empty() ? "" : " > ") + form;
    return screen.empty() ? "(no form)" : screen;
  }

  void NoteGuidesDone() {
    if (m_Result.guidesDoneAt.size() == 2) return;
    std::vector<int> done;
    try {
      done = m_Backend->GetPlayer().guidesDone;
    } catch (const std::exception&) {
      return;  // no player has logged in yet
    }
    for (const int guide : done) m_Result.guidesDoneAt.try_emplace(guide, Returning() ? 0 : m_Action);
  }

  void ReadFormTable() {
    const auto* tables = framework::Framework::Find<framework::DataTableComponent>();
    const auto* table = tables ? tables->GetTable<data::DRUIForm>() : nullptr;
    if (!table) return;
    for (const data::DRUIForm* row : table->GetRows()) m_Result.formTable.insert(row->AssetName);
  }

  std::vector<Control> Controls() {
    std::vector<Control> controls;
    const auto answer = Run("buttons");
    if (!answer || !(*answer)["ok"].AsBool()) return controls;
    for (const Json& button : (*answer)["buttons"].Items()) {
      if (!button["interactable"].AsBool()) continue;
      const Json& rect = button["rect"];
      Control control;
      control.path = button["path"].AsString();
      control.kind = button["kind"].AsString();
      control.reachable = button["reachable"].AsBool();
      control.x = std::clamp(rect[0].AsInt() + rect[2].AsInt() / 2, 0, kWidth);
      control.y = std::clamp(rect[1].AsInt() + rect[3].AsInt() / 2, 0, kHeight);
      controls.push_back(std::move(control));
    }
    return controls;
  }

  void Problem(const std::string& what) {
    std::string trail;
    for (const std::string& step : m_Trail) trail += "\n      " + step;
    m_Result.problems.push_back(
        fmt::format("action {0}: {1} on {2}; before it:{3}", m_Action, what, Screen(), trail));
  }

  void Act() {
    if (Chance(kFollowGuide) && FollowGuide()) return;
    // A player in front of a board mostly plays it.
    if (Chance(kPlayTheBoard) && SolveSome(6, "play pairs")) return;
    const float roll = m_Random.Real();
    if (roll < 0.55f) return TapControl();
    if (roll < 0.62f) return Tap(m_Random.Between(0, kWidth), m_Random.Between(0, kHeight), "tap anywhere");
    if (roll < 0.66f) return Drag();
    if (roll < 0.69f) return Type();
    if (roll < 0.75f) {
      Count("back");
      Ok("back");
      return;
    }
    if (roll < 0.83f) return PlayPairs();
    if (roll < 0.93f) {
      // Now and then the player looks away for a while, as long as a level's clock or a popup's count-down.
      if (Chance(0.2f)) {
        Count("look away");
        Ok(fmt::format("step {0}", m_Random.Between(20, 150)));
        return;
      }
      Count("wait");
      Ok(fmt::format("step {0:.2f}", m_Random.Real(0.05f, 4)));
      return;
    }
    Fault();
  }

  // A guide shows what it wants tapped: the tutorial's overlay lets the finger through to its target alone,
  // and the home and withdraw screens' guides lift theirs into a guide layer above their veil. A player who
  // reads it taps that, and once the overlay has shown the moves, plays out the tutorial's board. False when
  // no guide shows.
  bool FollowGuide() {
    const std::vector<std::string> forms = Forms();
    const bool overlay = std::ranges::find(forms, "GuideForm") != forms.end();
    if (!overlay && !m_Result.guidesDoneAt.contains(backend::kFirstLevelGuide) &&
        SolveSome(3, "follow the guide"))
      return true;
    std::vector<Control> targets = Controls();
    std::erase_if(targets, [overlay](const Control& control) {
      return !control.reachable || !(overlay || IsInGuide(control.path));
    });
    if (targets.empty()) return false;
    const Control& target = targets[m_Random.Index(targets.size())];
    Tap(target.x, target.y, "follow the guide");
    Ok("step 0.5");
    return true;
  }
  static bool IsInGuide(std::string_view path) {
    return path.find("Guide") != std::string_view::npos || path.find("guide") != std::string_view::npos;
  }

  void TapControl() {
    std::vector<Control> controls = Controls();
    std::erase_if(controls, [](const Control& control) { return !control.reachable; });
    if (controls.empty())
      return Tap(m_Random.Between(0, kWidth), m_Random.Between(0, kHeight), "tap anywhere");
    const Control& control = controls[m_Random.Index(controls.size())];
    // A field is tapped to be typed into.
    if (control.kind == "input") return TypeInto(control);
    Tap(control.x, control.y, "tap a control");
    // Give what the tap started a moment, as a player looks before the next tap.
    if (Chance(0.5f)) Ok(fmt::format("step {0:.2f}", m_Random.Real(0.05f, 1.2f)));
  }

  void Tap(int x, int y, const std::string& what) {
    Count(what);
    Ok(fmt::format("tap {0} {1}", x, y));
  }

  void Drag() {
    Count("drag");
    Ok(fmt::format("drag {0} {1} {2} {3}", m_Random.Between(0, kWidth), m_Random.Between(0, kHeight),
                   m_Random.Between(0, kWidth), m_Random.Between(0, kHeight)));
  }

  // Typing needs a field with the focus: one of them is tapped first when there is one. Without, the typing
  // goes nowhere, or to a field that kept the focus.
  void Type() {
    std::vector<Control> fields = Controls();
    std::erase_if(fields,
                  [](const Control& control) { return !control.reachable || control.kind != "input"; });
    if (!fields.empty()) return TypeInto(fields[m_Random.Index(fields.size())]);
    Count("type");
    Ok(std::string("type ") + kTypedTexts[m_Random.Index(kTypedTexts.size())]);
  }
  // Half the time the player types what the field asks for.
  void TypeInto(const Control& field) {
    Count("type");
    Remember("type into " + field.path);
    Ok(fmt::format("tap {0} {1}", field.x, field.y));
    const std::string_view junk = kTypedTexts[m_Random.Index(kTypedTexts.size())];
    Ok(fmt::format("type {0}", Chance(0.5f) ? FittingText(field.path, junk) : junk));
  }
  static std::string_view FittingText(const std::string& path, std::string_view otherwise) {
    const std::string name = core::ToLower(std::string_view(path).substr(path.rfind('/') + 1));
    for (const auto& [word, text] : kFittingTexts) {
      if (name.find(word) != std::string::npos) return text;
    }
    return otherwise;
  }

  // A board played as a player would who sees the pairs: a few of them, then the rest left to the taps.
  void PlayPairs() {
    if (!SolveSome(6, "play pairs")) {
      Count("wait");
      Ok("step 0.5");
    }
  }
  // False when no board can be played: only an uncovered one can, since under a popup no pair can go, and
  // the solver would wait for long.
  bool SolveSome(int mostPairs, const std::string& what) {
    const std::vector<std::string> forms = Forms();
    const auto board = forms.empty() || forms.front() != "GameForm" ? std::nullopt : Run("board");
    if (!board || !(*board)["ok"].AsBool() || (*board)["state"].AsString() != "gaming") return false;
    Count(what);
    Ok(fmt::format("solve {0}", m_Random.Between(1, mostPairs)));
    return true;
  }

  std::string SomePath() {
    std::set<std::string> paths;
    for (const backend::ReceivedRequest& request : m_Backend->Requests()) paths.insert(request.path);
    if (paths.empty()) return {};
    auto it = paths.begin();
    std::advance(it, static_cast<long>(m_Random.Index(paths.size())));
    return *it;
  }

  void Fault() {
    const Faults& faults = m_Options.faults;
    switch (m_Random.Between(0, 7)) {
      case 0:
        if (!faults.delayedReplies) break;
        if (const std::string path = SomePath(); !path.empty()) {
          Count("delay a reply");
          Remember("delay " + path);
          m_Backend->Delay(path, m_Random.Between(50, 700), m_Random.Between(1, 3));
        }
        break;
      case 1:
        if (!faults.refusedReplies) break;
        if (const std::string path = SomePath(); !path.empty()) {
          Count("refuse a request");
          Remember("refuse " + path);
          m_Backend->Refuse(path, 409, "Not now.", m_Random.Between(1, 2));
        }
        break;
      case 2:
        if (!faults.lostReplies) break;
        if (const std::string path = SomePath(); !path.empty()) {
          Count("lose a reply");
          Remember("lose the reply of " + path);
          if (Chance(0.5f))
            m_Backend->LoseReply(path, 1);
          else
            m_Backend->Fail(path, 1);
        }
        break;
      case 3:
        if (!faults.failingAds) break;
        Count("ads change");
        Ok(std::string("ad ") + kAdOutcomes[m_Random.Index(kAdOutcomes.size())]);
        break;
      case 4:
        if (!faults.cutSockets) break;
        Count("cut the push channel");
        Remember("cut the push channel");
        m_Backend->CutSockets();
        break;
      case 5:
        if (!faults.softRestarts || !Chance(0.3f)) break;
        Count("soft restart");
        Remember("soft restart");
        app::RestartSystem::Instance().Restart();
        break;
      case 6:
        if (!faults.dayChanges || !Chance(0.3f)) break;
        Count("day change");
        Remember("day change");
        m_Backend->SetSecondsLeftToday(m_Random.Between(1, 20));
        break;
      default:
        if (!faults.softRestarts || !Chance(0.1f)) break;
        Count("new start");
        Remember("new start");
        Start();
        break;
    }
  }

  // A dead end: nothing can be tapped for a long while, and back changes nothing. The check's own waiting is
  // no step of the player's, and stays out of the trail.
  void CheckWayOut() {
    m_Checking = true;
    const bool stuck = IsStuck();
    m_Checking = false;
    if (stuck)
      Problem(fmt::format("nothing to tap for {0} s and back changes nothing", m_Options.patienceSeconds));
  }
  bool IsStuck() {
    for (int waited = 0; waited < m_Options.patienceSeconds; ++waited) {
      const std::vector<Control> controls = Controls();
      if (std::any_of(controls.begin(), controls.end(), [](const Control& c) { return c.reachable; }))
        return false;
      Ok("step 1");
    }
    const std::vector<std::string> before = Forms();
    Ok("back");
    Ok("step 1");
    return Forms() == before;
  }

  // The end of a run: faults off, every popup given time to credit and close, and the two balances compared.
  void Settle() {
    m_Backend->ClearFaults();
    m_Backend->ReleaseHeld();
    if (m_Options.newStartToCompare) Start();
    Ok("ad reward");
    Ok("step 20");
    const auto state = Run("state");
    if (!state || !state->Has("gold")) return;
    m_Result.clientGold = (*state)["gold"].AsString();
    try {
      const backend::Player player = m_Backend->GetPlayer();
      m_Result.backendGold = player.gold.ToString();
      m_Result.levelsWon = player.totalWins;
    } catch (const std::exception&) {
      return;
    }
    if (m_Options.faults.LosesReplies()) return;
    m_Result.goldCompared = true;
    if (core::Decimal::Parse(m_Result.clientGold) != core::Decimal::Parse(m_Result.backendGold)) {
      Problem(fmt::format("the client shows {0} gold, the backend holds {1}", m_Result.clientGold,
                          m_Result.backendGold));
    }
  }

  const RunOptions& m_Options;
  core::Random m_Random;
  std::unique_ptr<backend::LocalBackend> m_Backend;
  std::unique_ptr<driver::Driver> m_Driver;
  RunResult m_Result;
  int m_Action = 0;
  static constexpr std::size_t kTrailLength = 40;
  /// How often a player does what a showing guide asks, before any other action.
  static constexpr float kFollowGuide = 0.5f;
  /// How often a player on an uncovered board plays a few pairs, before any other action but the guide's.
  static constexpr float kPlayTheBoard = 0.15f;
  std::deque<std::string> m_Trail;
  bool m_Checking = false;
  std::set<std::type_index> m_FormsSeen;
};

}  // namespace

RunResult Play(const RunOptions& options) {
  return Session(options).PlayThrough();
}

}  // namespace monkey
