/*
 * Loads one JSON object from a file at construction, answers the getters from memory, and writes
 * the whole object back on Save or Flush. Set, Remove and Clear raise m_Changed, which lets Save
 * skip a write when nothing differs. An empty m_Path means there is no file, and Save then
 * succeeds without writing.
 */
#include "core/KeyValueStore.h"

#include <system_error>
#include <utility>

#include "core/File.h"
#include "core/FileWriter.h"
#include "core/Log.h"
#include "core/Text.h"

namespace core {

KeyValueStore::KeyValueStore(std::string path) : m_Path(std::move(path)) {
  if (!FileExists(m_Path)) return;
  auto values = Json::TryParse(TryReadFile(m_Path).value_or(""));
  // Valid JSON that is no object, such as `[1]`, counts as unreadable too, since values are looked
  // up by key.
  if (values && values->IsObject()) {
    m_Values = std::move(*values);
    return;
  }
  try {
    Log::Warning("The store '{0}' is unreadable and was kept as '{1}'.", m_Path, KeepAside(m_Path));
  } catch (const std::system_error& error) {
    Log::Error("The store '{0}' is unreadable and stays untouched: {1}", m_Path, error.what());
    // Without a path Save never writes, so the file that could not be moved is not overwritten.
    m_Path.clear();
  }
}

KeyValueStore::KeyValueStore(std::string path, FileWriter& writer) : KeyValueStore(std::move(path)) {
  m_Writer = &writer;
}

std::vector<std::string> KeyValueStore::Keys() const {
  std::vector<std::string> keys;
  for (const JsonMember& member : m_Values.Members()) keys.push_back(member.name);
  return keys;
}

bool KeyValueStore::GetBool(std::string_view key, bool fallback) const {
  const Json& value = m_Values[key];
  return value.IsBool() ? value.AsBool() : fallback;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  // Parsing the JSON text keeps types apart: the string "5" dumps with its quotes and 1.5 is no
  // integer, so both give the fallback.
  return ParseInt(m_Values[key].Dump()).value_or(fallback);
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
  return static_cast<float>(ParseDouble(m_Values[key].Dump()).value_or(fallback));
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const Json& value = m_Values[key];
  return value.IsString() ? value.AsString() : std::string(fallback);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  // A stray byte would make the whole file unreadable at the next start.
  Set(key, EncodeUtf8(DecodeUtf8(value)));
}

bool KeyValueStore::Remove(std::string_view key) {
  const bool removed = m_Values.Remove(key);
  m_Changed = m_Changed || removed;
  return removed;
}

void KeyValueStore::Clear() {
  m_Values = Json::Object();
  m_Changed = true;
}

bool KeyValueStore::Save() {
  if (m_Path.empty()) return true;
  if (m_Writer) {
    // After a failed write the file holds an older content than the store, changed since or not.
    if (!m_Changed && !m_Writer->Failed(m_Path)) return true;
    m_Writer->Write(m_Path, m_Values.Dump(), FileAccess::OwnerOnly);
    // The snapshot is only handed over here; if writing it fails later, Failed makes the next Save
    // send the store again.
    m_Changed = false;
    return true;
  }
  if (!m_Changed) return true;
  try {
    WriteFileAtomically(m_Path, m_Values.Dump(), FileAccess::OwnerOnly);
  } catch (const std::system_error& error) {
    Log::Error("The store '{0}' was not saved: {1}", m_Path, error.what());
    return false;
  }
  m_Changed = false;
  return true;
}

bool KeyValueStore::Flush() {
  if (!Save()) return false;
  if (!m_Writer || m_Path.empty()) return true;
  // With a writer Save answers true before the file is written, so the outcome is known only after
  // this wait.
  m_Writer->Flush();
  return !m_Writer->Failed(m_Path);
}

void KeyValueStore::Set(std::string_view key, Json value) {
  // A missing key reads as null, which equals no bool, number or string, so a first value is
  // stored. Setting the same value again causes no write.
  if (m_Values[key] == value) return;
  m_Values.Set(key, std::move(value));
  m_Changed = true;
}

}  // namespace core
