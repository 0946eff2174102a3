/*
 * Plays the game without a window from lines of text and answers each command with a JSON object.
 * Run splits a line into words, Execute picks the command's method, and any exception on the way
 * becomes an answer with an error, so a session goes on after a failure. Methods that send input
 * push it to the engine and then call StepFrames, which is where the clock moves and the game
 * reacts. Points and rectangles in commands and answers count from the top left corner, while the
 * engine counts from the bottom left, so they are converted on the way in and out.
 */
#include "tools/driver/Driver.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "app/Program.h"
#include "backend/LocalBackend.h"
#include "core/Log.h"
#include "core/TypeName.h"
#include "data/DataUserInfoManager.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/Framework.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/ui/FormLogic.h"
#include "framework/ui/UIComponent.h"
#include "game/GameManager.h"
#include "launch/LocalBackendLauncher.h"
#include "platform/desktop/DesktopAdMediation.h"

namespace driver {
namespace {

// Compared with CurrentName() letter for letter, so it has to keep exactly this spelling.
constexpr std::string_view kSocketProcedure = "ProcedureScoket";
// Real time, spent on top of the stepped clock.
constexpr std::chrono::milliseconds kSocketPatiencePerFrame{2};

using core::Json;
using engine::Vec2;

/// The frames that a drag takes from its first point to its last.
constexpr int kDragFrames = 12;

// Its text reaches the caller as the answer's "error", so it should tell what to type instead.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Json Ok() {
  return Json::Object({{"ok", true}});
}

// The whole word has to be a number: in "12abc" the parser stops at the "a", which is not the end,
// and that is an error. The parser also takes "inf" and "nan", which the last condition turns
// away.
double Number(const std::string& word, std::string_view what) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    throw CommandError(fmt::format("{0} must be a number, not '{1}'", what, word));
  }
  return value;
}

// Used for steps and for the limit of a wait. The upper bound also keeps the frame count worked
// out from it within reason.
double Seconds(const std::string& word) {
  const double seconds = Number(word, "SECONDS");
  if (seconds < 0 || seconds > Driver::kLongestStepSeconds) {
    throw CommandError(fmt::format("SECONDS must lie between 0 and {0}", Driver::kLongestStepSeconds));
  }
  return seconds;
}

void ExpectWords(const std::vector<std::string>& words, std::size_t least, std::size_t most,
                 std::string_view usage) {
  // The command itself is the first word, hence the one added to each bound: a command with
  // exactly one argument needs two words.
  if (words.size() < least + 1 || words.size() > most + 1)
    throw CommandError(fmt::format("usage: {0}", usage));
}

Json Point(Vec2 point) {
  return Json::Array({std::lround(point.x), std::lround(point.y)});
}

/// The open forms, topmost first; none when the scene has no UI component.
std::vector<framework::FormLogic*> OpenForms() {
  const auto* ui = framework::Framework::Find<framework::UIComponent>();
  return ui ? ui->LoadedForms() : std::vector<framework::FormLogic*>{};
}

/// The words of a text as the player reads them, on one line.
std::string Flattened(std::string text) {
  for (char& c : text) {
    if (c == '\n') c = ' ';
  }
  return text;
}

}  // namespace

// Members are set up in the order of their declaration. The backend has to come before the
// program, because the options are moved into the program and could not be read after that. With a
// seed the random numbers repeat from run to run.
Driver::Driver(app::ProgramOptions options, std::optional<std::uint64_t> seed)
    : m_Random(seed ? core::Random(*seed) : core::Random()),
      m_Backend(launch::StartLocalBackend(options)),
      m_Program(std::make_unique<app::Program>(m_Clock, m_Random, std::move(options), /*headless=*/true)) {}

// Defined here, where the program's type is complete, as the unique_ptr needs in order to delete
// it.
Driver::~Driver() = default;

// Gives no answer for a blank line or one that starts with '#'. Spaces and carriage returns at the
// end are cut first, so scripts with Windows line ends work too.
std::optional<Json> Driver::Run(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
  std::istringstream stream{std::string(line)};
  Words words;
  for (std::string word; stream >> word;) words.push_back(std::move(word));
  if (words.empty() || words.front().starts_with('#')) return std::nullopt;

  // What follows the command word, as it was typed: `type` takes the whole of it.
  std::string_view rest = line.substr(line.find(words.front()) + words.front().size());
  // Just the one separating space goes, so "type  hi" with two spaces types " hi".
  if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);

  try {
    return Execute(words.front(), words, rest);
  } catch (const std::exception& error) {
    // Stays set for the rest of the session, whatever later commands do.
    m_Failed = true;
    // The command word alone: what follows it may be typed account data.
    core::Log::Warning("Command '{0}' failed: {1}", words.front(), error.what());
    return Json::Object({{"ok", false}, {"error", std::string(error.what())}});
  }
}

// Goes on to the end of the input even after a failed command, and returns 1 if one has failed.
// Each answer is flushed, so that a caller at the other end of a pipe can read it before sending
// the next line.
int Driver::RunAll(std::istream& in, std::ostream& out) {
  for (std::string line; std::getline(in, line);) {
    if (const auto answer = Run(line)) out << answer->Dump() << '\n' << std::flush;
  }
  return m_Failed ? 1 : 0;
}

// The command is words[0], so the methods read their arguments from index 1. `rest` goes to the
// commands whose argument may hold spaces. A new command needs a branch here and its word in the
// message at the end.
Json Driver::Execute(const std::string& command, const Words& words, std::string_view rest) {
  if (command == "step") return Step(words);
  if (command == "wait") return Wait(words);
  if (command == "state") return State();
  if (command == "tap") return Tap(words, rest);
  if (command == "drag") return Drag(words);
  if (command == "type") return Type(rest);
  if (command == "back") return Back();
  if (command == "texts") return Texts();
  if (command == "buttons") return Buttons();
  if (command == "shot") return Shot(words);
  if (command == "ad") return Ad(words);
  if (command == "board") return Board();
  if (command == "solve") return Solve(words);
  throw CommandError(
      fmt::format("unknown command '{0}'; the commands are step, wait, state, tap, drag, type, back, texts, "
                  "buttons, ad, board, solve and shot",
                  command));
}

void Driver::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Waiting comes before the clock moves, so it takes real time but no game time.
    framework::Framework::WaitForTraffic(m_TrafficPatience);
    // The push channel connects on a thread of its own, in real time; while start-up waits for it, each frame
    // gives it a moment, so that a busy machine does not run out the wait on the stepped clock.
    if (const auto* procedures = framework::Framework::Find<framework::ProcedureComponent>();
        procedures && procedures->CurrentName() == kSocketProcedure)
      std::this_thread::sleep_for(kSocketPatiencePerFrame);
    // The clock moves first, so that the step already sees the new time.
    m_Clock.Advance(kFrameSeconds);
    if (!m_OnFrame) {
      m_Program->Step();
      continue;
    }
    // Only the program's own step is timed; the waits above would spoil the measurement. The
    // callback gets real seconds, not those of the stepped clock.
    const auto start = std::chrono::steady_clock::now();
    m_Program->Step();
    m_OnFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

Json Driver::Step(const Words& words) {
  ExpectWords(words, 1, 1, "step SECONDS");
  // Rounded to whole frames. With frames of 1/60 second, 0.5 would run 30 of them, and 0.005 would
  // run none and still succeed.
  const int frames = static_cast<int>(std::lround(Seconds(words[1]) / kFrameSeconds));
  StepFrames(frames);
  Json answer = Ok();
  answer.Set("frames", frames);
  answer.Set("time", m_Clock.Seconds());
  return answer;
}

// Waits in game time, frame by frame. A form that is open already is answered at once with 0
// waited, and a limit of 0 looks once without running a frame.
Json Driver::Wait(const Words& words) {
  ExpectWords(words, 1, 2, "wait FORM [SECONDS]");
  const std::string& form = words[1];
  const double limit = words.size() > 2 ? Seconds(words[2]) : kDefaultWaitSeconds;
  const auto isOpen = [&form] {
    for (const framework::FormLogic* open : OpenForms()) {
      // The form's actual class name is compared, without any path.
      if (core::TypeName(typeid(*open)) == form) return true;
    }
    return false;
  };
  const double start = m_Clock.Seconds();
  while (!isOpen()) {
    // Checked after the form and before the next frame, so a form that opens in the last frame
    // still counts.
    if (m_Clock.Seconds() - start >= limit) {
      throw CommandError(fmt::format("{0} did not open within {1} seconds", form, limit));
    }
    StepFrames(1);
  }
  Json answer = Ok();
  answer.Set("waited", m_Clock.Seconds() - start);
  return answer;
}

// "procedure", "gold", "level" and "stars" are there only when the game has something to tell;
// "forms" and "time" are always present.
Json Driver::State() {
  Json answer = Ok();
  if (const auto* procedures = framework::Framework::Find<framework::ProcedureComponent>()) {
    answer.Set("procedure", procedures->CurrentName());
  }
  Json forms = Json::Array();
  for (const framework::FormLogic* form : OpenForms())
    forms.Items().emplace_back(core::TypeName(typeid(*form)));
  answer.Set("forms", std::move(forms));
  // Asking makes nothing: a run that has not reached its player data yet has no gold to tell.
  if (data::DataUserInfoManager::HasInstance())
    answer.Set("gold", data::DataUserInfoManager::Instance().User().GoldRewards.num.ToString());
  if (const game::GameManager* game = game::GameManager::GetInstance()) {
    answer.Set("level", game->currentLevel);
    answer.Set("stars", game->starNum);
  }
  answer.Set("time", m_Clock.Seconds());
  return answer;
}

// Reads the two words from `first` on, which the caller must have made sure of. The screen's edges
// count as inside: 0 and the full width both pass.
Vec2 Driver::PointAt(const Words& words, std::size_t first) const {
  const Vec2 point(static_cast<float>(Number(words[first], "X")),
                   static_cast<float>(Number(words[first + 1], "Y")));
  const Vec2 screen = m_Program->GetEngine().ScreenSize();
  if (point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y) {
    throw CommandError(fmt::format("{0} {1} lies outside the screen of {2} x {3}", words[first],
                                   words[first + 1], screen.x, screen.y));
  }
  return FromTopLeft(point);
}

// The same step leads back again: on a screen 1920 high, y 100 becomes 1820 and 1820 becomes 100.
// Tap relies on this to report its point in the caller's terms.
Vec2 Driver::FromTopLeft(Vec2 point) const {
  const Vec2 screen = m_Program->GetEngine().ScreenSize();
  return {point.x, screen.y - point.y};
}

// Gives left, top, width and height. On a screen that spans y from -960 to 960, an object whose
// upper edge is at 860 has its top at 100.
Json Driver::Rectangle(const engine::SceneObject& object) const {
  const engine::Rect& screen = m_Program->GetEngine().GetWorld().ScreenRect();
  const engine::Rect rect = object.GetTransform().WorldRect();
  return Json::Array({std::lround(rect.min.x - screen.min.x), std::lround(screen.max.y - rect.max.y),
                      std::lround(rect.Size().x), std::lround(rect.Size().y)});
}

// Starts with the class of the form that holds the object, then the names down to it; the form's
// own object gives the class alone. Find reads this shape, but when two forms of one class are
// open it takes the topmost, so a path from the lower one leads elsewhere.
std::string Driver::PathOf(const engine::SceneObject& object) const {
  for (const framework::FormLogic* form : OpenForms()) {
    const engine::SceneObject& root = form->Object();
    if (!object.IsInside(root)) continue;
    std::string path = core::TypeName(typeid(*form));
    std::vector<const engine::SceneObject*> steps;
    for (const engine::SceneObject* step = &object; step != &root; step = step->Parent())
      steps.push_back(step);
    // The names were gathered from the object upwards, so they are joined in reverse.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) path += "/" + (*step)->Name();
    return path;
  }
  return object.Path();
}

// Splits the target at its first slash: the head names an open form's class or an active root
// object, the remainder a place below it. Throws instead of returning nothing, with a message for
// each way it can fail.
engine::SceneObject& Driver::Find(std::string_view target) const {
  const auto slash = target.find('/');
  const std::string_view head = target.substr(0, slash);
  const std::string_view below = slash == std::string_view::npos ? "" : target.substr(slash + 1);

  engine::SceneObject* root = nullptr;
  for (const framework::FormLogic* form : OpenForms()) {  // the topmost of a class first
    if (core::TypeName(typeid(*form)) == head) {
      root = &form->Object();
      break;
    }
  }
  // Open forms win over root objects of the same name.
  for (const auto& object : m_Program->GetEngine().GetWorld().Roots()) {
    if (root) break;
    if (object->Name() == head && object->IsActiveInHierarchy()) root = object.get();
  }
  if (!root) throw CommandError(fmt::format("there is no open form or scene object '{0}'", head));

  // The remainder is tried as a path of names first and as an id after that, so a name hides an
  // equal id.
  engine::SceneObject* found = below.empty() ? root : root->Find(below);
  if (!found && !below.empty()) found = root->FindById(below);
  if (!found) throw CommandError(fmt::format("'{0}' has no child or id '{1}'", head, below));
  if (!found->IsActiveInHierarchy()) throw CommandError(fmt::format("'{0}' is hidden", target));
  return *found;
}

// The move puts the pointer in place before it goes down. Press and release get a frame each, so
// the game sees the button held in between.
Json Driver::PressAt(Vec2 screenPoint) {
  engine::Input& input = m_Program->GetEngine().GetInput();
  input.Push(engine::PointerInput{.phase = engine::PointerPhase::Move, .position = screenPoint});
  input.Push(engine::PointerInput{.phase = engine::PointerPhase::Down, .position = screenPoint});
  StepFrames(1);
  input.Push(engine::PointerInput{.phase = engine::PointerPhase::Up, .position = screenPoint});
  StepFrames(1);
  return Ok();
}

Json Driver::Tap(const Words& words, std::string_view rest) {
  if (words.size() < 2) throw CommandError("usage: tap TARGET, or tap X Y");
  engine::World& world = m_Program->GetEngine().GetWorld();
  const Vec2 screenMin = world.ScreenRect().min;

  // Two words led by a number are a point; anything else is a target, whose names may hold spaces.
  double x = 0;
  // Only the start of the word is tested here; PointAt checks it in full. "tap 12x 40" therefore
  // counts as a point and fails with a message about X.
  const bool isPoint =
      words.size() == 3 &&
      std::from_chars(words[1].data(), words[1].data() + words[1].size(), x).ec == std::errc();
  const std::string name(rest);
  engine::SceneObject* target = nullptr;
  Vec2 screenPoint;
  if (isPoint) {
    screenPoint = PointAt(words, 1);
  } else {
    target = &Find(name);
    // Pointer input is measured from the screen's lower left corner, so the corner's world
    // position is taken off.
    screenPoint = target->GetTransform().WorldRect().Centre() - screenMin;
  }
  // Where the press will land, as the pointer's own hit test finds it.
  const engine::SceneObject* reached = engine::PointerRouter(world).HitAt(screenPoint);
  // Path and cover are worked out before the press, because the tap may close the form or destroy
  // the object. Afterwards `target` and `reached` must not be followed, only compared with null.
  const std::string reachedPath = reached ? PathOf(*reached) : std::string();
  // A hit on a child, such as the label of a button, counts as reaching the target.
  const bool covered = target && (!reached || !reached->IsInside(*target));

  // The press is sent even when something covers the target. The command then fails, but the game
  // has received the tap.
  PressAt(screenPoint);
  if (covered && reached) {
    throw CommandError(fmt::format("{0} is covered by {1}; the tap went there", name, reachedPath));
  }
  if (covered) throw CommandError(fmt::format("nothing at the middle of {0} takes the pointer", name));
  Json answer = Ok();
  answer.Set("at", Point(FromTopLeft(screenPoint)));
  answer.Set("reached", reached ? Json(reachedPath) : Json(nullptr));
  return answer;
}

Json Driver::Drag(const Words& words) {
  ExpectWords(words, 4, 4, "drag X Y X Y");
  const Vec2 from = PointAt(words, 1);
  const Vec2 to = PointAt(words, 3);
  engine::Input& input = m_Program->GetEngine().GetInput();
  input.Push(engine::PointerInput{.phase = engine::PointerPhase::Move, .position = from});
  input.Push(engine::PointerInput{.phase = engine::PointerPhase::Down, .position = from});
  StepFrames(1);
  // Twelve even moves, the last of them right on the end point: from 0 to 120 they go 10, 20 and
  // so on up to 120. With press and release the drag takes 14 frames.
  for (int i = 1; i <= kDragFrames; ++i) {
    const float t = static_cast<float>(i) / kDragFrames;
    input.Push(engine::PointerInput{.phase = engine::PointerPhase::Move, .position = from + (to - from) * t});
    StepFrames(1);
  }
  input.Push(engine::PointerInput{.phase = engine::PointerPhase::Up, .position = to});
  StepFrames(1);
  return Ok();
}

// The text goes to the box that has the focus, usually from an earlier tap, and arrives as one
// input, spaces included.
Json Driver::Type(std::string_view text) {
  engine::Input& input = m_Program->GetEngine().GetInput();
  if (!input.TextFocus()) throw CommandError("nothing takes typed text; tap an input box first");
  if (text.empty()) throw CommandError("usage: type TEXT");
  input.Push(engine::TextInput{std::string(text)});
  StepFrames(1);
  return Ok();
}

Json Driver::Back() {
  engine::Input& input = m_Program->GetEngine().GetInput();
  input.Push(engine::KeyInput{.key = engine::Key::Back, .down = true});
  // The key is down for one frame and released in the next, like a tap.
  StepFrames(1);
  input.Push(engine::KeyInput{.key = engine::Key::Back, .down = false});
  StepFrames(1);
  return Ok();
}

// Lists the texts in the order in which they are drawn, leaving out those that cannot be seen.
Json Driver::Texts() {
  Json texts = Json::Array();
  for (const engine::PlacedGraphic& placed : engine::GraphicsInDrawOrder(m_Program->GetEngine().GetWorld())) {
    const auto* text = dynamic_cast<const engine::Text*>(placed.graphic);
    // What the text inherits and its own alpha are multiplied, so either one at zero hides it.
    if (!text || placed.state.alpha * text->Alpha() <= 0) continue;
    const engine::Rect rect = text->Object().GetTransform().WorldRect();
    // Skips a text that lies wholly outside its clipping area, such as a row scrolled out of a
    // list. One that is partly cut off stays in.
    if (placed.state.clip && !!placed.state.clip->Intersection(rect).IsEmpty()) continue;
    std::string words = Flattened(text->PlainText());
    if (words.empty()) continue;
    texts.Items().push_back(Json::Object(
        {{"path", PathOf(text->Object())}, {"text", std::move(words)}, {"rect", Rectangle(text->Object())}}));
  }
  Json answer = Ok();
  answer.Set("texts", std::move(texts));
  return answer;
}

// Collects the controls kind by kind, not by their place on the screen. An object that carries two
// kinds, say a button and a trigger, is listed once for each.
Json Driver::Buttons() {
  engine::World& world = m_Program->GetEngine().GetWorld();
  const engine::PointerRouter router(world);
  Json buttons = Json::Array();
  const auto add = [&](const engine::Component& control, std::string_view kind, bool interactable) {
    const engine::SceneObject& object = control.Object();
    const engine::DrawState state = engine::DrawStateOf(object);
    if (state.alpha <= 0) return;
    Json entry = Json::Object({{"path", PathOf(object)}, {"kind", std::string(kind)}});
    if (!object.Id().empty()) entry.Set("id", object.Id());
    // Only the first active text becomes the label; a control without one gets no "label" at all.
    for (const engine::Text* label : object.AllInChildren<engine::Text>()) {
      if (!label->Object().IsActiveInHierarchy()) continue;  // a switch hides the word that it does not show
      entry.Set("label", Flattened(label->PlainText()));
      break;
    }
    entry.Set("rect", Rectangle(object));
    // The control's own switch and the state around it both have to allow it.
    entry.Set("interactable", interactable && state.interactable);
    // Whether a tap on its middle reaches it, or something covers it.
    const engine::SceneObject* reached =
        router.HitAt(object.GetTransform().WorldRect().Centre() - world.ScreenRect().min);
    // The same rule as in Tap, so false here means that a tap on this control would fail as things
    // stand.
    entry.Set("reachable", reached != nullptr && reached->IsInside(object));
    buttons.Items().push_back(std::move(entry));
  };
  for (const auto* button : world.FindAll<engine::Button>()) add(*button, "button", button->IsInteractable());
  for (const auto* toggle : world.FindAll<engine::Toggle>()) {
    add(*toggle, toggle->IsOn() ? "toggle on" : "toggle off", toggle->IsInteractable());
  }
  for (const auto* field : world.FindAll<engine::InputField>()) add(*field, "input", field->IsInteractable());
  for (const auto* trigger : world.FindAll<engine::PointerTrigger>()) add(*trigger, "trigger", true);
  Json answer = Ok();
  answer.Set("buttons", std::move(buttons));
  return answer;
}

Json Driver::Shot(const Words& words) {
  // Exactly one word, so a file name with a space is refused with the usage text.
  ExpectWords(words, 1, 1, "shot FILE");
  const std::filesystem::path file(words[1]);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // The picture takes the size from the program's options.
  const Vec2 size = m_Program->Options().size;
  m_Program->GetRenderer().SaveScreenshot(file.string(), size);
  Json answer = Ok();
  answer.Set("file", file.string());
  answer.Set("size", Point(size));
  return answer;
}

Json Driver::Ad(const Words& words) {
  ExpectWords(words, 1, 1, "ad reward|close|fail|none|player");
  // A word that is not known gives no outcome, and the error comes before SetOutcome, so the
  // earlier choice stays in force.
  const auto outcome = platform::desktop::ParseAdOutcome(words[1]);
  if (!outcome) {
    throw CommandError(fmt::format("'{0}' is none of reward, close, fail, none and player", words[1]));
  }
  m_Program->DesktopAds().SetOutcome(*outcome);
  return Json::Object({{"ok", true}, {"ads", std::string(platform::desktop::NameOf(*outcome))}});
}

}  // namespace driver
