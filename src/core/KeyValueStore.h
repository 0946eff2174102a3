// Typed values by key, kept between runs in one JSON file that only its owner can read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Json.h"

namespace core {

class FileWriter;

/// Changes reach the file on Save: at once, or through a FileWriter, which writes a snapshot of them on
/// its own thread. A getter answers its fallback when the key holds nothing of its type.
class KeyValueStore {
 public:
  /// A store without a file.
  KeyValueStore() = default;
  /// Loads the file if there is one. An unreadable one is kept aside, and the store starts empty.
  explicit KeyValueStore(std::string path);
  /// The same, saving through the writer, which must outlive the store.
  KeyValueStore(std::string path, FileWriter& writer);

  bool Has(std::string_view key) const { return m_Values.Has(key); }
  std::vector<std::string> Keys() const;

  bool GetBool(std::string_view key, bool fallback = false) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetBool(std::string_view key, bool value) { Set(key, value); }
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value);

  bool Remove(std::string_view key);
  void Clear();

  /// Writes the file if anything changed, or hands the writer a snapshot. A failure is logged and answers
  /// false; a failure of the writer is logged when it tells it, and the next Save writes the store again.
  bool Save();
  /// Saves, and waits until the file holds what the store holds. A failure is logged and answers false.
  bool Flush();

 private:
  void Set(std::string_view key, Json value);

  std::string m_Path;
  FileWriter* m_Writer = nullptr;
  Json m_Values = Json::Object();
  bool m_Changed = false;
};

}  // namespace core
