// The app's own files, named relative to its data folder. No name can lead outside that folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/FrameworkComponent.h"

namespace framework {

/// Every operation throws for a path that would lead outside, and when the system refuses it.
class FileSystemComponent final : public FrameworkComponent {
 public:
  std::string FullPath(std::string_view path) const;

  /// None when the file is missing.
  std::optional<std::string> Read(std::string_view path) const;
  /// Makes the folders too. A crash leaves the old file or the new one whole. The file is on the disk when
  /// this returns, since a Read may follow at once; the stores saved during play go through the engine's
  /// file writer instead.
  void Write(std::string_view path, std::string_view bytes) const;
  /// Removes a file, or a folder with all in it.
  void Remove(std::string_view path) const;
  /// The names in a folder ("" for the data folder itself), sorted; none when it is missing.
  std::vector<std::string> List(std::string_view folder) const;
};

}  // namespace framework
