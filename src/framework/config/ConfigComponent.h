// Named configuration values, read from text assets of `Name = value` lines ("#" opens a comment line).
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/FrameworkComponent.h"
#include "framework/resource/AssetEvents.h"

namespace framework {

struct ConfigLoaded final : AssetEvent<ConfigLoaded> {};
struct ConfigLoadFailed final : AssetFailureEvent<ConfigLoadFailed> {};

class ConfigComponent final : public FrameworkComponent {
 public:
  /// ConfigLoaded or ConfigLoadFailed follows in a later frame.
  void ReadData(const std::string& assetName, int priority, UserData userData = {});
  /// Adds the values of a text; false, with a warning, at the first malformed line.
  bool ParseData(std::string_view text);

  bool Has(std::string_view name) const { return m_Values.contains(name); }

  // A missing name, or a value that is not of the type, is an error.
  const std::string& GetString(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  int GetInt(std::string_view name) const;
  float GetFloat(std::string_view name) const;

 private:
  std::map<std::string, std::string, std::less<>> m_Values;
};

}  // namespace framework
