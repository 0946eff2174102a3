/*
 * Turns lines of `Name = value` into a map of strings and converts a value only when it is asked
 * for. ReadData requests the text asset, hands it to ParseData once it arrives and then reports
 * the outcome as one event. The typed getters go through GetString, so a missing name fails alike
 * in each with std::out_of_range, while a value of the wrong form gives std::invalid_argument.
 */
#include "framework/config/ConfigComponent.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/Log.h"
#include "core/Text.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"

namespace framework {
namespace {

// Without an EventComponent the event is dropped, so the outcome of a load can pass unheard.
void Report(ConfigComponent& sender, std::shared_ptr<GameEvent> event) {
  if (auto* events = Framework::Find<EventComponent>()) events->Fire(&sender, std::move(event));
}

}  // namespace

void ConfigComponent::ReadData(const std::string& assetName, int priority, UserData userData) {
  if (IsShutDown()) return;
  const auto fail = [this, assetName, userData](const std::string& errorMessage) {
    auto failed = ConfigLoadFailed::Create(userData);
    failed->assetName = assetName;
    failed->errorMessage = errorMessage;
    Report(*this, std::move(failed));
  };
  const auto succeed = [this, assetName, userData, fail](std::shared_ptr<const std::string> text) {
    // A text that does not parse ends in the same event as an asset that does not load, but the
    // values above the bad line are in m_Values by then.
    if (!ParseData(*text)) {
      fail("Can not parse the configuration.");
      return;
    }
    auto loaded = ConfigLoaded::Create(userData);
    loaded->assetName = assetName;
    Report(*this, std::move(loaded));
  };
  Framework::Get<ResourceComponent>().LoadAsset<std::string>(Life(), assetName, priority, succeed, fail);
}

bool ConfigComponent::ParseData(std::string_view text) {
  int lineNumber = 0;
  for (const std::string& rawLine : core::Split(text, '\n')) {
    ++lineNumber;
    const std::string_view line = core::Trim(rawLine);
    if (line.empty() || line.starts_with('#')) continue;
    const auto [name, value] = core::SplitOnce(line, '=');
    const std::string_view trimmedName = core::Trim(name);
    // Without a '=' the name takes up the whole line, as in "Speed"; "= 3" gives an empty name.
    // Both are refused, while "Speed =" passes and stores an empty value.
    if (trimmedName.empty() || name.size() == line.size()) {
      core::Log::Warning("Can not parse config line {0}: '{1}' is not 'Name = value'.", lineNumber, line);
      return false;
    }
    // A later line, or a later text, replaces the value of an earlier one with the same name.
    m_Values.insert_or_assign(std::string(trimmedName), std::string(core::Trim(value)));
  }
  return true;
}

// The reference points into m_Values, so parsing a text that sets the same name again changes the
// string behind it.
const std::string& ConfigComponent::GetString(std::string_view name) const {
  const auto found = m_Values.find(name);
  if (found == m_Values.end()) throw std::out_of_range(fmt::format("There is no config '{0}'.", name));
  return found->second;
}

bool ConfigComponent::GetBool(std::string_view name) const {
  const std::string& value = GetString(name);
  if (core::EqualsIgnoreCase(value, "true")) return true;
  if (core::EqualsIgnoreCase(value, "false")) return false;
  throw std::invalid_argument(fmt::format("The config '{0}' is '{1}', not true or false.", name, value));
}

int ConfigComponent::GetInt(std::string_view name) const {
  const std::string& value = GetString(name);
  const auto number = core::ParseInt(value);
  if (!number)
    throw std::invalid_argument(fmt::format("The config '{0}' is '{1}', not a whole number.", name, value));
  return *number;
}

float ConfigComponent::GetFloat(std::string_view name) const {
  const std::string& value = GetString(name);
  const auto number = core::ParseDouble(value);
  if (!number)
    throw std::invalid_argument(fmt::format("The config '{0}' is '{1}', not a number.", name, value));
  return static_cast<float>(*number);
}

}  // namespace framework
