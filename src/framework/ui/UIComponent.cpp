/*
 * Opens, stacks, updates and closes forms. OpenForm only notes an opening in m_Loading under a new
 * serial id; the form appears later, either from a layout that has loaded or from a closed
 * instance kept in m_Kept, and both ways meet in Show. Close takes the form out of its group and
 * keeps the instance for the next opening of the same asset, up to the capacity. Form code may
 * open, close or destroy forms in nearly every step, so state is set before the call, and handles
 * and serial ids are checked after it.
 */
#include "framework/ui/UIComponent.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/ObjectTemplate.h"
#include "engine/layout/Properties.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Guarded.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/ui/FormLogic.h"
#include "framework/ui/UIEvents.h"
#include "framework/ui/UIGroup.h"

namespace framework {
namespace {

constexpr std::string_view kInstanceRootName = "UI Form Instances";

}  // namespace

UIComponent::UIComponent() : FrameworkComponent(StepOrder::Forms) {}

UIComponent::~UIComponent() = default;

void UIComponent::Load(engine::Properties& properties) {
  // The groups are only read here; OnCreate builds them once the instance root exists.
  m_GroupSettings = ReadNamedNumbers(properties, "groups");
  properties.Read("groupHelper", m_GroupHelper);
  properties.Read("camera", m_Camera);
  properties.Read("capacity", m_KeptCapacity);
}

void UIComponent::OnCreate() {
  // A layout may bring its own root of this name, which is then used as it is.
  m_InstanceRoot = Object().Find(kInstanceRootName);
  if (!m_InstanceRoot) {
    m_InstanceRoot = Object().CreateChild(std::string(kInstanceRootName));
    m_InstanceRoot->GetTransform().Stretch();
  }
  for (const NamedNumber& group : m_GroupSettings) AddGroup(group.name, group.number);
}

UIGroup& UIComponent::AddGroup(const std::string& name, int depth) {
  if (GetGroup(name)) throw std::invalid_argument(fmt::format("The UI group '{0}' exists already.", name));
  engine::SceneObject& object = InstanceRoot().CreateChild("UI Group - " + name);
  object.GetTransform().Stretch();
  if (!m_GroupHelper.empty()) {
    auto component = engine::Engine::Current().GetComponentRegistry().Create(m_GroupHelper);
    if (!component) {
      throw std::invalid_argument(
          fmt::format("The UI group helper '{0}' is not a component.", m_GroupHelper));
    }
    // A component that is not a UIGroupHelper is still added to the group's object, but is not
    // told the depth.
    if (auto* helper = dynamic_cast<UIGroupHelper*>(&object.Add(std::move(component))))
      helper->SetDepth(depth);
  }

  // Topmost first; of two at one depth the later is above.
  const auto place = std::find_if(m_Groups.begin(), m_Groups.end(),
                                  [&](const auto& group) { return group->Depth() <= depth; });
  // With depths 5 and 3 present, a new group of depth 3 is placed between them, above the older 3.
  UIGroup& group = **m_Groups.insert(place, std::make_unique<UIGroup>(name, depth, object));
  // From the lowest group up, each is moved behind its siblings, so the topmost ends up last.
  for (auto lower = m_Groups.rbegin(); lower != m_Groups.rend(); ++lower) {
    (*lower)->Object().SetSiblingIndex(SIZE_MAX);
  }
  return group;
}

UIGroup* UIComponent::GetGroup(std::string_view name) const {
  for (const auto& group : m_Groups) {
    if (group->Name() == name) return group.get();
  }
  return nullptr;
}

int UIComponent::OpenForm(const std::string& assetName, std::string_view groupName, int priority,
                          bool pauseCoveredForms, UserData userData) {
  UIGroup* group = GetGroup(groupName);
  if (!group) throw std::invalid_argument(fmt::format("The UI group '{0}' does not exist.", groupName));
  // Ids start at 1, because 0 marks a closed form.
  const int serialId = ++m_LastSerialId;
  if (IsShutDown()) return serialId;

  // A kept instance is taken out at once, so two openings asked for in the same frame cannot claim
  // the same one. The frame number tells OnStep when it may open.
  Opening opening{.assetName = assetName,
                  .group = group,
                  .priority = priority,
                  .pauseCoveredForms = pauseCoveredForms,
                  .userData = std::move(userData),
                  .frame = engine::Time().frame,
                  .kept = TakeKept(assetName)};
  Opening& stored = m_Loading.emplace(serialId, std::move(opening)).first->second;
  if (!stored.kept) StartLoading(serialId, stored);
  return serialId;
}

// The load is tied to the component and not to the opening. Closing a form that is loading
// therefore only removes its entry, and the layout that arrives later finds none and is ignored.
void UIComponent::StartLoading(int serialId, Opening& opening) {
  // The mark keeps OnStep from taking up this opening while its layout loads.
  opening.loading = true;
  Framework::Get<ResourceComponent>().LoadAsset<engine::ObjectTemplate>(
      Life(), opening.assetName, opening.priority,
      [this, serialId](std::shared_ptr<const engine::ObjectTemplate> layout) {
        FinishOpening(serialId, *layout);
      },
      [this, serialId](const std::string& errorMessage) { FailOpening(serialId, errorMessage); });
}

void UIComponent::FinishOpening(int serialId, const engine::ObjectTemplate& layout) {
  const auto found = m_Loading.find(serialId);
  if (found == m_Loading.end()) return;  // called off meanwhile
  // This is a copy, as Show still needs the data after the entry is erased. The entry itself has
  // to stay until the form is known to be usable, because FailOpening looks it up and does nothing
  // without it.
  const Opening opening = found->second;

  engine::SceneObject* root = nullptr;
  try {
    root = &layout.Instantiate(&opening.group->Object());
  } catch (const std::exception& error) {
    FailOpening(serialId, error.what());
    return;
  }
  FormLogic* form = root->TryGet<FormLogic>();
  if (!form) {
    root->Destroy();
    FailOpening(serialId, "Its root has no form logic.");
    return;
  }
  m_Loading.erase(serialId);
  Show(*form, serialId, opening, true);
}

void UIComponent::FailOpening(int serialId, const std::string& errorMessage) {
  const auto found = m_Loading.find(serialId);
  if (found == m_Loading.end()) return;
  // The data is moved out first, since the entry is gone by the time the log and the event use it.
  const Opening opening = std::move(found->second);
  m_Loading.erase(found);
  core::Log::Error("Open UI form '{0}' failure: {1}", opening.assetName, errorMessage);

  auto event = FormOpenFailed::Create(opening.userData);
  event->SerialId = serialId;
  event->assetName = opening.assetName;
  event->errorMessage = errorMessage;
  Events().Fire(this, std::move(event));
}

// Handles of destroyed instances are cleared out first, so the search can dereference the rest. Of
// several instances of one asset the one kept longest is taken, and it leaves the list so that no
// other opening gets it.
FormLogic* UIComponent::TakeKept(std::string_view assetName) {
  std::erase_if(m_Kept, [](const auto& handle) { return !handle; });
  const auto found = std::find_if(m_Kept.begin(), m_Kept.end(),
                                  [&](const auto& kept) { return kept->AssetName() == assetName; });
  if (found == m_Kept.end()) return nullptr;
  FormLogic* form = found->Get();
  m_Kept.erase(found);
  return form;
}

void UIComponent::Show(FormLogic& form, int serialId, const Opening& opening, bool isNew) {
  UIGroup& group = *opening.group;
  // A kept instance may have been shown in another group before.
  if (form.Object().Parent() != &group.Object()) form.Object().SetParent(&group.Object());
  form.m_AssetName = opening.assetName;
  form.m_Group = &group;
  // The id is set before any of the form's own code runs, so the form already counts as open and
  // can close itself from OnInit or OnOpen.
  form.m_SerialId = serialId;
  form.m_PausesCovered = opening.pauseCoveredForms;
  form.m_Paused = false;
  form.m_Covered = false;
  form.m_DepthInGroup = 0;
  group.PutOnTop(form);

  const engine::Handle<FormLogic> handle(form);
  // The handle is tested before the form is touched, as OnInit may have destroyed it. The id tells
  // this opening from a later one of the same instance.
  const auto stillOpening = [&] { return handle && form.m_SerialId == serialId; };
  // A kept instance has had its OnInit already and goes straight to OnOpen.
  if (isNew) engine::Guarded("a form's init", [&] { form.OnInit(opening.userData); });
  if (stillOpening()) engine::Guarded("a form's opening", [&] { form.OnOpen(opening.userData); });
  // A form that closed itself while it opened keeps nothing that it began meanwhile.
  if (handle && !stillOpening() && !form.IsOpen()) form.m_WhileOpen.End();
  group.Refresh();

  // The event is sent even if the form has closed or destroyed itself meanwhile, so a listener has
  // to check the handle.
  auto event = FormOpened::Create(opening.userData);
  event->SerialId = serialId;
  event->form = handle;
  Events().Fire(this, std::move(event));
}

void UIComponent::CloseForm(FormLogic& form, const UserData& userData) {
  Close(form, false, userData);
}

void UIComponent::CloseForm(int serialId, const UserData& userData) {
  // An opening that has not been shown is called off without OnClose or an event. A kept instance
  // that was waiting for it goes back to the list.
  if (const auto found = m_Loading.find(serialId); found != m_Loading.end()) {
    if (found->second.kept) m_Kept.push_back(found->second.kept);
    m_Loading.erase(found);
    return;
  }
  if (FormLogic* form = GetForm(serialId)) Close(*form, false, userData);
}

void UIComponent::CloseAllLoadedForms() {
  for (FormLogic* form : LoadedForms()) {
    if (form->IsOpen()) Close(*form, false, {});
  }
}

void UIComponent::CloseAllLoadingForms() {
  for (const auto& [serialId, opening] : m_Loading) {
    if (opening.kept) m_Kept.push_back(opening.kept);
  }
  m_Loading.clear();
}

// The form leaves its group and loses its id before OnClose runs, so a CloseForm on itself from
// there returns at the first line instead of recursing. It is kept only after OnClose, so an
// opening of the same asset made in that step cannot take the instance that is just closing.
void UIComponent::Close(FormLogic& form, bool isShutdown, const UserData& userData) {
  if (!form.IsOpen()) return;
  UIGroup* group = form.m_Group;
  group->Remove(form);
  form.m_SerialId = 0;
  const engine::Handle<FormLogic> handle(form);
  engine::Guarded("a form's closing", [&] { form.OnClose(isShutdown, userData); });
  if (!handle) return;
  form.m_WhileOpen.End();
  if (!form.IsOpen()) {
    form.m_Paused = false;
    form.m_Covered = false;
    form.m_DepthInGroup = 0;
    m_Kept.emplace_back(form);
    // A negative capacity counts as 0, and the instance is then recycled at once.
    DiscardKeptBeyond(static_cast<std::size_t>(std::max(m_KeptCapacity, 0)));
  }
  // During shutdown the group is not refreshed, since its other forms are about to close as well.
  if (!isShutdown) group->Refresh();
}

// The front of the list is the instance kept longest: with a capacity of 2, the third form to be
// kept pushes out the first. It leaves the list before OnRecycle, so nothing opened from there can
// reuse it, and the handle is tested again because OnRecycle may have destroyed it.
void UIComponent::DiscardKeptBeyond(std::size_t count) {
  std::erase_if(m_Kept, [](const auto& handle) { return !handle; });
  while (m_Kept.size() > count) {
    const engine::Handle<FormLogic> oldest = m_Kept.front();
    m_Kept.erase(m_Kept.begin());
    engine::Guarded("a form's recycling", [&] { oldest->OnRecycle(); });
    if (oldest) oldest->Object().Destroy();
  }
}

void UIComponent::RefocusForm(FormLogic& form, const UserData& userData) {
  if (!form.IsOpen()) return;
  // The group is taken before OnRefocus, which may close or destroy the form; the group is
  // refreshed in either case.
  UIGroup& group = *form.m_Group;
  group.PutOnTop(form);
  engine::Guarded("a form's refocus", [&] { form.OnRefocus(userData); });
  group.Refresh();
}

// The groups come topmost first, and so do the forms within each, so GetForm by asset name finds
// the uppermost of several.
std::vector<FormLogic*> UIComponent::LoadedForms() const {
  std::vector<FormLogic*> forms;
  for (const auto& group : m_Groups) {
    const std::vector<FormLogic*> inGroup = group->Forms();
    forms.insert(forms.end(), inGroup.begin(), inGroup.end());
  }
  return forms;
}

FormLogic* UIComponent::GetForm(std::string_view assetName) const {
  for (FormLogic* form : LoadedForms()) {
    if (form->AssetName() == assetName) return form;
  }
  return nullptr;
}

FormLogic* UIComponent::GetForm(int serialId) const {
  for (FormLogic* form : LoadedForms()) {
    if (form->SerialId() == serialId) return form;
  }
  return nullptr;
}

bool UIComponent::IsLoadingForm(std::string_view assetName) const {
  return std::any_of(m_Loading.begin(), m_Loading.end(),
                     [&](const auto& entry) { return entry.second.assetName == assetName; });
}

void UIComponent::OnStep(float elapseSeconds, float realElapseSeconds) {
  // Kept instances open here, so that they too open in a later frame than the one that asked.
  const std::int64_t frame = engine::Time().frame;
  // The ids are collected first, because Show runs form code that may add or remove openings while
  // the map would be iterated. For the same reason each id is looked up again below. An instance
  // asked for in frame 10 is due from frame 11 on.
  std::vector<int> due;
  for (const auto& [serialId, opening] : m_Loading) {
    if (!opening.loading && opening.frame < frame) due.push_back(serialId);
  }
  for (const int serialId : due) {
    const auto found = m_Loading.find(serialId);
    if (found == m_Loading.end()) continue;
    if (!found->second.kept) {
      StartLoading(serialId, found->second);  // the kept instance was destroyed meanwhile
      continue;
    }
    // The entry is copied and erased before Show, so code in the form finds this opening no longer
    // loading.
    const Opening opening = found->second;
    m_Loading.erase(found);
    Show(*opening.kept, serialId, opening, false);
  }

  // The updates run over a list of handles taken beforehand. A form opened by one of them waits
  // for the next step, and one that is closed, paused or destroyed before its turn is skipped.
  std::vector<engine::Handle<FormLogic>> lowestFirst;
  for (auto group = m_Groups.rbegin(); group != m_Groups.rend(); ++group) {
    const std::vector<FormLogic*> forms = (*group)->Forms();
    lowestFirst.insert(lowestFirst.end(), forms.rbegin(), forms.rend());
  }
  for (const auto& handle : lowestFirst) {
    FormLogic* form = handle.Get();
    if (!form || !form->IsOpen() || form->IsPaused()) continue;
    engine::Guarded("a form's update", [&] { form->OnUpdate(elapseSeconds, realElapseSeconds); });
  }
}

void UIComponent::OnShutdown() {
  // The openings are dropped before the forms close, so a layout that still arrives finds no entry
  // and creates nothing.
  m_Loading.clear();
  for (FormLogic* form : LoadedForms()) Close(*form, true, {});
}

}  // namespace framework
