/*
 * Numbers pictures from 1 upwards with one atomic counter, whichever thread makes them.
 */
#include "engine/render/Picture.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<std::uint64_t> nextPictureId{1};

}  // namespace

Picture::Picture() : m_Id(nextPictureId.fetch_add(1, std::memory_order_relaxed)) {}

}  // namespace engine
