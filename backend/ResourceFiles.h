// The files of a resource update: one flat folder, served under /resources/ by file name. Names come from
// outside, so only a plain file name of that folder is ever served.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace backend {

inline constexpr std::string_view kResourcesPath = "resources/";

/// The file that a request names, its name still percent-encoded as it arrived; none for a name that is not
/// one plain file name, or for a file that is not there.
std::optional<std::string> FindResourceFile(const std::string& folder, std::string_view encodedName);

/// Decodes %XX escapes; none for a broken escape or an encoded NUL.
std::optional<std::string> DecodePercent(std::string_view text);

}  // namespace backend
