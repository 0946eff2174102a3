/*
 * Switches a text between two stored strings. SetText starts with the short one, and a primary
 * click flips the choice only when the character under it has the link colour; both paths end in
 * Show(), which writes the chosen string.
 */
#include "ui/widgets/TextClickHandler.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace ui {
namespace {

std::string Hex(const engine::Color& color) {
  // Rounding brings a channel stored as 194/255 back to 194, written C2, where cutting off could
  // give 193 and miss the link colour.
  const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255)); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

void TextClickHandler::SetText(std::string shortText, std::string wholeText) {
  shortString = std::move(shortText);
  wholeString = std::move(wholeText);
  isShortString = true;
  Show();
}

void TextClickHandler::OnPointerClick(const engine::PointerEvent& event) {
  if (!event.IsPrimary() || !textComponent) return;
  const engine::Text& text = *textComponent;
  const auto index = text.CharacterAt(text.GetTransform().ToLocal(event.worldPosition));
  // A click beside the characters gives no index; alpha plays no part in the comparison.
  if (!index || Hex(text.CharacterColor(*index)) != kLinkColor) return;
  isShortString = !isShortString;
  Show();
}

void TextClickHandler::Load(engine::Properties& properties) {
  properties.Read("text", textComponent);
}

void TextClickHandler::OnCreate() {
  if (!textComponent) textComponent = Object().TryGet<engine::Text>();
  // A label lets the pointer through unless asked; this one has to be tapped.
  if (textComponent) textComponent->SetRaycastTarget(true);
}

void TextClickHandler::Show() {
  if (textComponent) textComponent->SetText(isShortString ? shortString : wholeString);
}

}  // namespace ui
