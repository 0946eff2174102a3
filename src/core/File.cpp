#include "core/File.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "core/Digest.h"
#include "core/SecureRandom.h"
#include "core/Text.h"

namespace core {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kChunkSize = 65536;
constexpr mode_t kOwnerOnlyMode = 0600;
constexpr mode_t kEveryoneMode = 0666;

class OpenFile {
 public:
  OpenFile(std::string path, int flags, mode_t mode = 0)
      : m_Path(std::move(path)), m_Descriptor(open(m_Path.c_str(), flags | O_CLOEXEC, mode)) {
    if (m_Descriptor < 0) Fail("open");
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(m_Descriptor); }

  std::string ReadAll() const {
    std::string bytes;
    char chunk[kChunkSize];
    while (const ssize_t count = read(m_Descriptor, chunk, kChunkSize)) {
      if (count < 0 && errno != EINTR) Fail("read");
      if (count > 0) bytes.append(chunk, count);
    }
    return bytes;
  }

  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = write(m_Descriptor, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) Fail("write");
      if (count > 0) bytes.remove_prefix(count);
    }
  }

  void Sync() const {
    // EINVAL: this file system has nothing to sync for such a file.
    if (fsync(m_Descriptor) != 0 && errno != EINVAL) Fail("sync");
  }

 private:
  [[noreturn]] void Fail(const char* action) const {
    const int error = errno;
    throw std::system_error(error, std::generic_category(),
                            std::string("Can not ") + action + " '" + m_Path + "'");
  }

  std::string m_Path;
  int m_Descriptor;
};

}  // namespace

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::string ReadFile(const std::string& path) {
  return OpenFile(path, O_RDONLY).ReadAll();
}

std::optional<std::string> TryReadFile(const std::string& path) {
  try {
    return ReadFile(path);
  } catch (const std::system_error&) {
    return std::nullopt;
  }
}

void WriteFileAtomically(const std::string& path, std::string_view bytes, FileAccess access) {
  const fs::path folder = fs::absolute(path).parent_path();
  fs::create_directories(folder);
  const std::string temporary = path + "." + ToHex(SecureRandomBytes(4)) + ".tmp";
  const mode_t mode = access == FileAccess::OwnerOnly ? kOwnerOnlyMode : kEveryoneMode;
  const OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL, mode);
  try {
    file.WriteAll(bytes);
    file.Sync();
    fs::rename(temporary, path);
  } catch (const std::system_error&) {
    unlink(temporary.c_str());
    throw;
  }
  OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

std::string KeepAside(const std::string& path) {
  const std::string first = path + ".unreadable";
  std::string aside = first;
  for (int number = 2; fs::exists(aside); ++number) aside = first + "." + std::to_string(number);
  fs::rename(path, aside);
  return aside;
}

bool IsSafeRelativePath(std::string_view name) {
  const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '\\'; };
  const auto isSpecial = [](const std::string& piece) {
    return piece.empty() || piece == "." || piece == "..";
  };
  const auto pieces = Split(name, '/');
  return std::none_of(name.begin(), name.end(), isForbidden) &&
         std::none_of(pieces.begin(), pieces.end(), isSpecial);
}

}  // namespace core
