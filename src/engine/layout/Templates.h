// Loads layout and scene files, once each.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/layout/ObjectTemplate.h"

namespace engine {

class AssetSource;
class LayoutReader;

class Templates {
 public:
  explicit Templates(const AssetSource& source);
  ~Templates();

  /// Throws AssetError with the file and line.
  std::shared_ptr<const ObjectTemplate> Load(const std::string& assetPath);

  /// Reads layout text that is not a file of its own; `name` stands for it in errors.
  ObjectTemplate Parse(std::string text, std::string name = "layout");

  /// Drops what was read, so that updated files are read anew.
  void Forget();

 private:
  const AssetSource& m_Source;
  std::unique_ptr<LayoutReader> m_Reader;
  std::map<std::string, std::shared_ptr<const ObjectTemplate>, std::less<>> m_Loaded;
};

}  // namespace engine
