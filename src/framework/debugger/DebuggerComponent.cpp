/*
 * Keeps the registered windows by path and passes drawing and frame steps to the one that is
 * selected. Registering does not select, so nothing is drawn until SelectWindow has found a path.
 */
#include "framework/debugger/DebuggerComponent.h"

#include <stdexcept>

#include <fmt/core.h>

namespace framework {

void DebuggerComponent::RegisterWindow(const std::string& path, std::shared_ptr<DebuggerWindow> window) {
  if (!window) throw std::invalid_argument(fmt::format("The debugger window '{0}' is empty.", path));
  if (!m_Windows.emplace(path, std::move(window)).second) {
    throw std::logic_error(fmt::format("There is a debugger window '{0}' already.", path));
  }
}

bool DebuggerComponent::SelectWindow(std::string_view path) {
  const auto found = m_Windows.find(path);
  // An unknown path also drops the window selected before.
  m_Selected = found == m_Windows.end() ? nullptr : found->second;
  return m_Selected != nullptr;
}

void DebuggerComponent::Draw(DebuggerPanel& panel) {
  // Kept for the call: a window may shut the framework down, which lets go of the windows.
  if (const auto window = m_Selected) window->OnDraw(panel);
}

void DebuggerComponent::OnStep(float elapseSeconds, float realElapseSeconds) {
  // The copy keeps the window alive while it runs, even if it selects another or shuts the
  // framework down.
  if (const auto window = m_Selected) window->OnUpdate(elapseSeconds, realElapseSeconds);
}

void DebuggerComponent::OnShutdown() {
  m_Selected = nullptr;
  m_Windows.clear();
}

}  // namespace framework
