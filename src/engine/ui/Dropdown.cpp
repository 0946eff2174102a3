/*
 * Runs a dropdown from its options to its open list. Show clones the template, fills it with one
 * entry per option and puts a blocker button just beneath it in the draw order; choosing an entry
 * or tapping the blocker ends in Hide, which destroys both. The subscriptions to entries and
 * blocker are held in m_WhileExpanded, so they end with the list. The chosen index is clamped to
 * the options and is 0 when there are none.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/layout/Properties.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

/// An open list lies over everything, and its blocker right below it.
constexpr int kListSortingOrder = 30000;

}  // namespace

void Dropdown::SetOptions(std::vector<Option> options) {
  // The open list goes first, because its entries' handlers carry indexes into the old options.
  Hide();
  m_Options = std::move(options);
  // A value of 5 becomes 2 when three options remain. The inner maximum keeps the upper bound at 0
  // for an empty list, since a clamp needs its bounds in order.
  m_Value = std::clamp(m_Value, 0, std::max(0, static_cast<int>(m_Options.size()) - 1));
  ShowCaption();
}

void Dropdown::SetValue(int index) {
  index = std::clamp(index, 0, std::max(0, static_cast<int>(m_Options.size()) - 1));
  if (index == m_Value) return;
  m_Value = index;
  ShowCaption();
  m_Changed.Emit(index);
}

void Dropdown::Show() {
  if (IsExpanded() || !m_Template || m_Options.empty() || !IsActiveAndEnabled()) return;
  SceneObject& list = m_Template->Clone(&Object());
  list.SetName("Dropdown List");
  Canvas& canvas = list.GetOrAdd<Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingOrder = kListSortingOrder;
  list.SetActive(true);
  m_List = list;
  FillList(list);
  Button& blocker = CreateBlocker(kListSortingOrder - 1);
  OnListShown(list, blocker);
}

void Dropdown::Hide() {
  m_WhileExpanded.End();
  if (SceneObject* list = m_List.Get()) list->Destroy();
  if (SceneObject* blocker = m_Blocker.Get()) blocker->Destroy();
  // Emptying the handles makes IsExpanded false at once, whenever the destroyed objects actually
  // go.
  m_List = nullptr;
  m_Blocker = nullptr;
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
  // A tap inside the open list, beside its entries, leaves it open.
  if (Accepts(event) && !IsExpanded()) Show();
}

void Dropdown::Load(Properties& properties) {
  Control::Load(properties);
  properties.Read("caption", m_Caption);
  properties.Read("captionImage", m_CaptionImage);
  properties.Read("template", m_Template);
}

void Dropdown::OnCreate() {
  Control::OnCreate();
  // A caption given by the layout wins; only without one is the child "Label" searched for its
  // text.
  if (!m_Caption) {
    SceneObject* caption = Object().Find("Label");
    m_Caption = caption ? caption->TryGet<Text>() : nullptr;
  }
  if (!m_Template) m_Template = Object().Find("Template");
  if (SceneObject* shape = m_Template.Get()) shape->SetActive(false);
  ShowCaption();
}

void Dropdown::OnDisable() {
  Hide();
  Control::OnDisable();
}

void Dropdown::ShowCaption() {
  const Option* option = m_Options.empty() ? nullptr : &m_Options[m_Value];
  if (Text* caption = m_Caption.Get()) caption->SetText(option ? option->text : std::string());
  if (Image* image = m_CaptionImage.Get()) {
    image->SetSprite(option ? option->sprite : nullptr);
    image->SetEnabled(image->GetSprite() != nullptr);
  }
}

void Dropdown::FillList(SceneObject& list) {
  SceneObject* item = list.Find("Viewport/Content/Item");
  if (!item || !item->Parent())
    throw std::runtime_error("A dropdown's template needs 'Viewport/Content/Item'.");
  SceneObject& content = *item->Parent();
  const float step = item->GetTransform().Size().y;
  const Vec2 first = item->GetTransform().AnchoredPosition();

  SceneObject* chosen = item;
  for (int index = 0; index < static_cast<int>(m_Options.size()); ++index) {
    // The template's item itself becomes entry 0, and the others are cloned from it beside it.
    SceneObject& entry = index == 0 ? *item : item->Clone(&content);
    // The offset is subtracted because y grows upwards: with a step of 40, entry 2 lies 80 below
    // the first.
    entry.GetTransform().SetAnchoredPosition(first - Vec2{0, step * static_cast<float>(index)});
    AddEntry(entry, index);
    if (index == m_Value) chosen = &entry;
  }

  // The content is the first entry and its margins; it grows by the entries and the list shrinks to it.
  Transform& stack = content.GetTransform();
  // Content 50 high around an item of 40 has margins of 10, so five options make it 210.
  const float margins = std::max(0.f, stack.Size().y - step);
  const float height = margins + step * static_cast<float>(m_Options.size());
  stack.SetSize({stack.Size().x, height});
  if (SceneObject* viewport = content.Parent(); viewport && viewport != &list) {
    const float spare = viewport->GetTransform().Size().y - height;
    Transform& whole = list.GetTransform();
    // A viewport of 300 over content of 210 has 90 to spare, which the list gives up. When the
    // entries need more than the viewport has, the list keeps its size.
    if (spare > 0) whole.SetSize({whole.Size().x, whole.Size().y - spare});
  }
  if (ScrollView* scroll = list.TryGet<ScrollView>()) scroll->Reveal(*chosen);
}

void Dropdown::AddEntry(SceneObject& entry, int index) {
  const Option& option = m_Options[index];
  entry.SetName(fmt::format("Item {}", index));
  entry.SetActive(true);
  if (SceneObject* label = entry.Find("Item Label")) {
    if (Text* text = label->TryGet<Text>()) text->SetText(option.text);
  }
  if (SceneObject* picture = entry.Find("Item Image")) {
    if (Image* image = picture->TryGet<Image>()) image->SetSprite(option.sprite);
    // Set both ways, because later entries are cloned from the first one after it has been filled.
    picture->SetActive(option.sprite != nullptr);
  }
  if (Toggle* toggle = entry.TryGet<Toggle>()) {
    // The present choice is marked silently and before the handler is connected, so that it does
    // not pass for a tap and close the list.
    toggle->SetOnSilently(index == m_Value);
    // The new state is ignored: tapping the entry already chosen also closes the list, and
    // SetValue then finds the same index and tells nobody.
    m_WhileExpanded.Hold(toggle->OnValueChanged([this, index](bool) {
      SetValue(index);
      Hide();
    }));
  }
}

Button& Dropdown::CreateBlocker(int sortingOrder) {
  SceneObject& blocker = Object().GetWorld().Create("Blocker");
  blocker.SetLayer(Object().Layer());
  blocker.GetTransform().Stretch();
  Canvas& canvas = blocker.Add<Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingOrder = sortingOrder;
  blocker.Add<Graphic>();
  Button& button = blocker.Add<Button>();
  // At a scale of 1 OnPointerDown returns early, so the blocker does not shrink when pressed.
  button.SetPressScale(1);
  m_WhileExpanded.Hold(button.OnClick([this] { Hide(); }));
  m_Blocker = blocker;
  return button;
}

}  // namespace engine
