#include "framework/reference/ReferencePool.h"

#include <map>
#include <mutex>
#include <typeindex>
#include <vector>

#include "engine/task/Guarded.h"

namespace framework {
namespace {

/// Of each class, no more are kept than this, so that a burst does not hold its memory for the rest of the
/// run.
constexpr std::size_t kMostKept = 256;

/// The objects that wait to be handed out again, by class.
struct Shelf {
  std::mutex mutex;
  std::map<std::type_index, std::vector<std::unique_ptr<Reference>>> free;
};

/// Shared with the pointers that are out, so that one dropped after the program's statics are gone
/// simply deletes its object.
const std::shared_ptr<Shelf>& TheShelf() {
  static const auto shelf = std::make_shared<Shelf>();
  return shelf;
}

}  // namespace

std::shared_ptr<Reference> ReferencePool::Acquire(const std::type_info& type, Factory make) {
  const std::shared_ptr<Shelf>& shelf = TheShelf();
  std::unique_ptr<Reference> object;
  {
    const std::scoped_lock lock(shelf->mutex);
    auto& free = shelf->free[type];
    if (!free.empty()) {
      object = std::move(free.back());
      free.pop_back();
    }
  }
  if (!object) object = make();

  const auto giveBack = [weakShelf = std::weak_ptr<Shelf>(shelf), type = &type](Reference* returned) {
    std::unique_ptr<Reference> owned(returned);
    bool cleared = false;
    engine::Guarded("clearing a pooled reference", [&] {
      owned->Clear();
      cleared = true;
    });
    const auto shelf = weakShelf.lock();
    if (!cleared || !shelf) return;
    {
      const std::scoped_lock lock(shelf->mutex);
      auto& free = shelf->free[*type];
      if (free.size() < kMostKept) free.push_back(std::move(owned));
    }
    // One that is not kept is deleted here, outside the lock: its members may give pooled objects back too.
  };
  return std::shared_ptr<Reference>(object.release(), giveBack);
}

}  // namespace framework
