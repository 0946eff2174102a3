// A tree of values for one run, addressed by dotted paths: "Player.Level".
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/FrameworkComponent.h"
#include "framework/UserData.h"

namespace framework {

class DataNodeComponent final : public FrameworkComponent {
 public:
  void SetData(std::string path, UserData value);
  /// Empty when the node holds nothing.
  UserData GetData(std::string_view path) const;
  /// Removes the node with all below it.
  void RemoveNode(std::string_view path);

 private:
  void OnShutdown() override { m_Values.clear(); }

  std::map<std::string, UserData, std::less<>> m_Values;
};

}  // namespace framework
