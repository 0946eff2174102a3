/*
 * Keeps the tables in a list, looked up by full name, and loads their contents through the
 * ResourceComponent. ReadData picks the form by the asset's name, lets the table parse itself and
 * fires one event for the outcome. Tables are added here but not removed, which is what lets a
 * pending load refer to one.
 */
#include "framework/data_table/DataTableComponent.h"

#include <stdexcept>

#include <fmt/core.h>

#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"

namespace framework {
namespace {

constexpr std::string_view kBytesExtension = ".bytes";

void Report(DataTableComponent& sender, std::shared_ptr<GameEvent> event) {
  if (auto* events = Framework::Find<EventComponent>()) events->Fire(&sender, std::move(event));
}

}  // namespace

// The row class "Hero" with the name "Easy" gives "Hero.Easy"; without a name it is just "Hero".
std::string DataTableComponent::FullName(const std::string& rowClass, std::string_view name) {
  return name.empty() ? rowClass : rowClass + "." + std::string(name);
}

DataTableBase& DataTableComponent::Add(std::unique_ptr<DataTableBase> table) {
  if (Find(table->FullName())) {
    throw std::logic_error(fmt::format("There is a data table '{0}' already.", table->FullName()));
  }
  m_Tables.push_back(std::move(table));
  // The reference outlasts growth of the list, since the vector moves the pointers and not the
  // tables.
  return *m_Tables.back();
}

DataTableBase* DataTableComponent::Find(std::string_view fullName) const {
  for (const auto& table : m_Tables) {
    if (table->FullName() == fullName) return table.get();
  }
  return nullptr;
}

void DataTableComponent::ReadData(DataTableBase& table, const std::string& assetName, int priority,
                                  UserData userData) {
  if (IsShutDown()) return;
  const auto fail = [this, assetName, userData](const std::string& errorMessage) {
    auto failed = DataTableLoadFailed::Create(userData);
    failed->assetName = assetName;
    failed->errorMessage = errorMessage;
    Report(*this, std::move(failed));
  };
  // Holds the table by reference, so it must still exist when the asset arrives, as one made by
  // CreateTable does while this component lives.
  const auto succeed = [this, &table, assetName, userData, fail](std::shared_ptr<const std::string> bytes) {
    // The letter case counts: "Hero.BYTES" would be read as JSON.
    const bool inBytes = assetName.ends_with(kBytesExtension);
    if (!(inBytes ? table.ParseBytes(*bytes, userData) : table.ParseText(*bytes, userData))) {
      // The rows read before the fault are still in the table when this failure is reported.
      fail(fmt::format("Can not parse the data table '{0}'.", table.FullName()));
      return;
    }
    auto loaded = DataTableLoaded::Create(userData);
    loaded->assetName = assetName;
    Report(*this, std::move(loaded));
  };
  Framework::Get<ResourceComponent>().LoadAsset<std::string>(Life(), assetName, priority, succeed, fail);
}

}  // namespace framework
