#include "app/boot/VerifiedCodeLibrary.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include "core/File.h"
#include "core/Log.h"
#include "framework/resource/PackStore.h"

namespace app::boot {
namespace {

struct Vouched {
  framework::ResourcePack pack;
  framework::PackedAsset asset;
};

std::optional<Vouched> FindInstalled(const framework::PackStore& store, std::string_view assetPath) {
  for (const framework::ResourcePack& pack : store.Installed()) {
    for (const framework::PackedAsset& asset : pack.assets) {
      if (asset.path == assetPath) return Vouched{pack, asset};
    }
  }
  return std::nullopt;
}

bool IsInCurrentList(const framework::PackStore& store, const framework::ResourcePack& pack) {
  const std::optional<framework::VersionList> list = store.ReadVersionList();
  return list && std::find(list->packs.begin(), list->packs.end(), pack) != list->packs.end();
}

/// Closes the descriptor when it goes, unless it was kept.
struct FileDescriptor {
  explicit FileDescriptor(int fd) : fd(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd >= 0) close(fd);
  }
  void Keep() { fd = -1; }
  int fd;
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::optional<std::string> VerifiedCodeLibrary::ReadVerified(const framework::PackStore& store,
                                                             std::string_view assetPath) {
  const std::optional<Vouched> vouched = FindInstalled(store, assetPath);
  if (!vouched || !IsInCurrentList(store, vouched->pack)) {
    core::Log::Warning("Code file '{0}' is not in a verified pack of the version list.", assetPath);
    return std::nullopt;
  }
  std::optional<std::string> bytes = core::TryReadFile(store.AssetFile(vouched->pack, assetPath));
  if (!bytes || !vouched->asset.Matches(*bytes)) {
    core::Log::Warning("Code file '{0}' is not the one the version list describes.", assetPath);
    return std::nullopt;
  }
  return bytes;
}

std::shared_ptr<VerifiedCodeLibrary> VerifiedCodeLibrary::Load(const framework::PackStore& store,
                                                               std::string_view assetPath, bool global) {
  const std::optional<std::string> bytes = ReadVerified(store, assetPath);
  if (!bytes) return nullptr;

  const std::string name = "goldlink-code-" + std::filesystem::path(assetPath).filename().string();
  FileDescriptor memory(memfd_create(name.c_str(), MFD_CLOEXEC));
  if (memory.fd < 0 || !WriteAll(memory.fd, *bytes)) {
    core::Log::Error("Can not hold code file '{0}' in memory: {1}.", assetPath, std::strerror(errno));
    return nullptr;
  }
  const std::string inMemory = "/proc/self/fd/" + std::to_string(memory.fd);
  void* handle = dlopen(inMemory.c_str(), RTLD_NOW | (global ? RTLD_GLOBAL : RTLD_LOCAL));
  if (!handle) {
    const char* error = dlerror();
    core::Log::Error("Can not load code file '{0}': {1}", assetPath, error ? error : "unknown error");
    return nullptr;
  }
  // The loader knows a library by its path and would hand out the old one for a reused descriptor number,
  // so the descriptor of a loaded library is never closed.
  memory.Keep();
  return std::shared_ptr<VerifiedCodeLibrary>(new VerifiedCodeLibrary(std::string(assetPath), handle));
}

void* VerifiedCodeLibrary::Find(const std::string& symbol) const {
  return m_Handle ? dlsym(m_Handle, symbol.c_str()) : nullptr;
}

}  // namespace app::boot
