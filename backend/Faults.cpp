/*
 * Hands out test faults by path, first added first.
 */
#include "backend/Faults.h"

#include <utility>

namespace backend {
namespace {

bool Covers(std::string_view faultPath, std::string_view path) {
  if (faultPath.ends_with('/')) return path.starts_with(faultPath);
  return path == faultPath;
}

}  // namespace

void FaultTable::Add(std::string path, Fault fault) {
  if (fault.times == 0) return;
  m_Faults.push_back({std::move(path), std::move(fault)});
}

std::optional<Fault> FaultTable::Take(std::string_view path) {
  for (auto entry = m_Faults.begin(); entry != m_Faults.end(); ++entry) {
    if (!Covers(entry->path, path)) continue;
    // Copied before the erase below destroys the entry; its times is the count before this use.
    Fault fault = entry->fault;
    // A negative count skips the decrement and so does not run out.
    if (entry->fault.times > 0 && --entry->fault.times == 0) m_Faults.erase(entry);
    return fault;
  }
  return std::nullopt;
}

}  // namespace backend
