/*
 * Builds the text that a request is signed over and its digest, makes and keeps the device id, and
 * writes values as text for signing. MakeSign digests what SigningText joins from two ToUrl
 * results, so a change to ToUrl changes the signatures. Nothing is held between calls; the device
 * id lives in the caller's preference store.
 */
#include "net/WebUtility.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <ctime>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "core/Digest.h"
#include "core/File.h"
#include "core/Log.h"
#include "core/SecureRandom.h"

namespace net {
namespace {

constexpr int kDeviceSeedLength = 11;
constexpr unsigned kFirstPrintable = 33;  // "!"
constexpr unsigned kPrintableCount = 94;  // "!" to "~"

/// Characters drawn evenly from "!" to "~": bytes past the last whole run of 94 are drawn again.
std::string SecurePrintable(int count) {
  // 256 / 94 * 94 is 188, so bytes 188 to 255 are dropped; kept, they would make the first 68
  // characters likelier than the rest.
  constexpr unsigned kLimit = 256 / kPrintableCount * kPrintableCount;
  std::string text;
  // A batch can lose bytes to the limit, so batches are drawn until the text is full.
  while (static_cast<int>(text.size()) < count) {
    for (const char byte : core::SecureRandomBytes(static_cast<std::size_t>(count))) {
      const auto value = static_cast<unsigned char>(byte);
      if (value >= kLimit || static_cast<int>(text.size()) == count) continue;
      text += static_cast<char>(kFirstPrintable + value % kPrintableCount);
    }
  }
  return text;
}

std::string LocalDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return fmt::format("{:%m/%d/%Y %H:%M:%S}", local);
}

}  // namespace

std::string WebUtility::ToUrl(const SignView& view) {
  std::string text;
  for (const auto& [key, value] : view) {
    // A null member is left out whole, while an empty string keeps its key: a=1, b null and c
    // empty give a=1&c=.
    if (!value) continue;
    text += key;
    text += '=';
    text += *value;
    text += '&';
  }
  const std::size_t first = text.find_first_not_of('&');
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of('&');
  return text.substr(first, last - first + 1);
}

std::string WebUtility::SigningText(const SignView& publicView, const SignView& paramsView, bool isSigned,
                                    std::string_view secret) {
  // The joining "&" stays when a view is empty: no public members and a=1 give &a=1.
  std::string text = ToUrl(publicView) + "&" + ToUrl(paramsView);
  if (isSigned) text += secret;
  return text;
}

std::string WebUtility::MakeSign(const SignView& publicView, const SignView& paramsView, bool isSigned,
                                 std::string_view secret) {
  return FormatMD5(core::Md5(SigningText(publicView, paramsView, isSigned, secret)));
}

std::string WebUtility::RandomGenerateDeviceID(core::KeyValueStore& preferences, std::string_view key) {
  if (std::string stored = preferences.GetString(key); !stored.empty()) return stored;
  std::string id = core::Md5Hex(SecurePrintable(kDeviceSeedLength) + LocalDateTime());
  preferences.SetString(key, id);
  preferences.Flush();
  return id;
}

std::string WebUtility::FormatMD5(std::string_view digest) {
  return core::ToHex(digest);
}

std::optional<std::string> WebUtility::BuildFileMd5(const std::string& path) {
  try {
    return core::Md5Hex(core::ReadFile(path));
  } catch (const std::exception& error) {
    core::Log::Error("{0}", error.what());
    return std::nullopt;
  }
}

std::string WebUtility::FloatText(double value) {
  // The shortest digits that read back as the same double, whatever the locale.
  return fmt::format("{}", value);
}

std::string WebUtility::SortedJson(const ParamsDictionary& dictionary) {
  std::vector<const ParamsDictionary::value_type*> entries;
  for (const auto& entry : dictionary) entries.push_back(&entry);
  // Sorts pointers, leaving the dictionary as it is; entries with equal names keep their order.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto* a, const auto* b) { return a->first < b->first; });
  core::Json object = core::Json::Object();
  for (const auto* entry : entries) object.Set(entry->first, entry->second);
  return object.Dump();
}

}  // namespace net
