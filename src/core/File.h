// Whole files: reading them, and replacing them so that a crash leaves the old content or the new.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

enum class FileAccess { Everyone, OwnerOnly };

bool FileExists(const std::string& path);

/// Throws std::system_error naming the path.
std::string ReadFile(const std::string& path);
std::optional<std::string> TryReadFile(const std::string& path);

/// Writes a temporary file, syncs it and renames it over `path`, making the folders it needs.
/// Throws std::system_error, and then leaves the old file as it was.
void WriteFileAtomically(const std::string& path, std::string_view bytes,
                         FileAccess access = FileAccess::Everyone);

/// Moves an unreadable store to a free name beside it ("x.unreadable", "x.unreadable.2") and returns that
/// path. Throws std::system_error.
std::string KeepAside(const std::string& path);

/// Whether a '/'-separated name from outside stays inside the folder it is appended to: it is relative, and
/// has no empty, "." or ".." piece, no backslash and no control character.
bool IsSafeRelativePath(std::string_view name);

}  // namespace core
