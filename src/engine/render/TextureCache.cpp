#include "engine/render/TextureCache.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/assets/AssetSource.h"

namespace engine {
namespace {

constexpr Pixel kWhite = 0xFFFFFFFF;
constexpr int kWhiteSide = 4;
/// Each picture is framed by a copy of its edge, so that filtering never reads a neighbour.
constexpr int kRim = 1;
/// How many changes a page remembers, for partial uploads.
constexpr std::size_t kRememberedChanges = 64;
/// Threads that draw pictures beside the caller's.
constexpr std::size_t kMostHelpers = 3;
/// Rows of a picture copied onto its page as one piece of work.
constexpr int kBandRows = 128;

}  // namespace

/// A few threads that share out a count of jobs with the caller. The caller never waits for a helper that has
/// not started: what no helper has taken by then, it does itself.
class TextureCache::Helpers {
 public:
  Helpers() {
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
    const std::size_t helpers = std::min<std::size_t>(kMostHelpers, cores - 1);
    for (std::size_t i = 0; i < helpers; ++i)
      m_Threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
  }
  ~Helpers() {
    {
      const std::scoped_lock lock(m_Mutex);
      for (std::jthread& thread : m_Threads) thread.request_stop();
    }
    m_Wake.notify_all();
  }
  Helpers(const Helpers&) = delete;
  Helpers& operator=(const Helpers&) = delete;

  /// Runs `work` for each index below `count`, and rethrows the first exception that escaped it.
  void Run(std::size_t count, const std::function<void(std::size_t)>& work) {
    {
      const std::scoped_lock lock(m_Mutex);
      m_Work = &work;
      m_Count = count;
      m_Next = 0;
      m_Failure = nullptr;
    }
    m_Wake.notify_all();
    std::unique_lock lock(m_Mutex);
    while (m_Next < m_Count) Do(lock, m_Next++);
    m_Done.wait(lock, [this] { return m_Busy == 0; });
    m_Work = nullptr;
    if (m_Failure) std::rethrow_exception(std::exchange(m_Failure, nullptr));
  }

 private:
  void Serve(const std::stop_token& stop) {
    std::unique_lock lock(m_Mutex);
    while (true) {
      m_Wake.wait(lock, [&] { return stop.stop_requested() || (m_Work && m_Next < m_Count); });
      if (stop.stop_requested()) return;
      Do(lock, m_Next++);
    }
  }

  /// Under the lock, which it lets go of while it works.
  void Do(std::unique_lock<std::mutex>& lock, std::size_t index) {
    ++m_Busy;
    const std::function<void(std::size_t)>& work = *m_Work;
    lock.unlock();
    std::exception_ptr failure;
    try {
      work(index);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    if (failure && !m_Failure) m_Failure = failure;
    if (--m_Busy == 0) m_Done.notify_all();
  }

  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  std::condition_variable m_Done;
  const std::function<void(std::size_t)>* m_Work = nullptr;
  std::size_t m_Count = 0;
  std::size_t m_Next = 0;
  int m_Busy = 0;
  std::exception_ptr m_Failure;
  std::vector<std::jthread> m_Threads;  // last, so that they stop before the rest goes
};

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

void TextureCache::InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  if (count > 1 && m_UseHelpers) {
    if (!m_Helpers) m_Helpers = std::make_unique<Helpers>();
    m_Helpers->Run(count, work);
    return;
  }
  for (std::size_t i = 0; i < count; ++i) work(i);
}

const TextureCache::Place& TextureCache::PlaceOf(const Picture& picture, bool grey) {
  const std::pair key{picture.Id(), grey};
  const auto found = m_Places.find(key);
  if (found != m_Places.end()) return found->second;

  return m_Places.emplace(key, Pack(PixelsToPack(picture, grey))).first->second;
}

void TextureCache::PlaceAll(const std::vector<Wanted>& wanted) {
  struct Job {
    Wanted picture;
    std::optional<Bitmap> pixels;
    Place place;
  };
  std::vector<Job> jobs;
  std::set<std::pair<std::uint64_t, bool>> seen;
  for (const Wanted& picture : wanted) {
    const std::pair key{picture.picture->Id(), picture.grey};
    if (!m_Places.contains(key) && seen.insert(key).second) jobs.push_back({picture, std::nullopt, {}});
  }
  if (jobs.empty()) return;

  InParallel(jobs.size(), [&](std::size_t i) {
    try {
      jobs[i].pixels = PixelsToPack(*jobs[i].picture.picture, jobs[i].picture.grey);
    } catch (const AssetError&) {
      // PlaceOf meets it again and reports it.
    }
  });
  // The room on the pages is taken in order, so that they come out as PlaceOf would have packed them; then
  // each picture is copied into its own room, which no other touches.
  for (Job& job : jobs) {
    if (job.pixels) job.place = Claim(job.pixels->Width(), job.pixels->Height());
  }
  // A large picture is copied in bands of rows, so that its copy, and the memory that it is the first to
  // write on a page, are shared out too.
  struct Band {
    const Job* job;
    int firstRow;
    int endRow;
  };
  std::vector<Band> bands;
  for (const Job& job : jobs) {
    if (!job.pixels) continue;
    for (int row = -kRim; row < job.pixels->Height() + kRim; row += kBandRows)
      bands.push_back({&job, row, std::min(row + kBandRows, job.pixels->Height() + kRim)});
  }
  InParallel(bands.size(), [&](std::size_t i) {
    const Band& band = bands[i];
    m_Pages[static_cast<std::size_t>(band.job->place.page)].pixels.PasteWithRim(
        *band.job->pixels, band.job->place.rect.x, band.job->place.rect.y, band.firstRow, band.endRow);
  });
  for (const Job& job : jobs) {
    if (job.pixels) m_Places.emplace(std::pair{job.picture.picture->Id(), job.picture.grey}, job.place);
  }
}

Bitmap TextureCache::PixelsToPack(const Picture& picture, bool grey) {
  Bitmap pixels = picture.Pixels();
  if (grey) pixels = pixels.Greyed();
  // Nothing is drawn larger than a page; a larger picture is shown at half its detail, or less.
  while (pixels.Width() > kPageSize - 2 * kRim || pixels.Height() > kPageSize - 2 * kRim)
    pixels = pixels.Halved();
  return pixels;
}

Vec2 TextureCache::PageUv(const Place& place, Vec2 pictureUv) {
  const PixelRect& rect = place.rect;
  return Vec2(static_cast<float>(rect.x) + pictureUv.x * static_cast<float>(rect.width),
              static_cast<float>(rect.y) + (1 - pictureUv.y) * static_cast<float>(rect.height)) /
         static_cast<float>(kPageSize);
}

Vec2 TextureCache::WhiteUv() {
  return Vec2(kRim + kWhiteSide * 0.5f) / static_cast<float>(kPageSize);
}

PixelRect TextureCache::ChangedSince(int index, std::uint64_t version) const {
  const AtlasPage& page = m_Pages[static_cast<std::size_t>(index)];
  const PixelRect whole = page.pixels.Area();
  if (page.changes.empty() || page.changes.front().version > version + 1) return whole;
  int left = kPageSize;
  int top = kPageSize;
  int right = 0;
  int bottom = 0;
  for (const Change& change : page.changes) {
    if (change.version <= version) continue;
    left = std::min(left, change.area.x);
    top = std::min(top, change.area.y);
    right = std::max(right, change.area.x + change.area.width);
    bottom = std::max(bottom, change.area.y + change.area.height);
  }
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

void TextureCache::BeginFrame() {
  if (m_Cleared) {
    // What the first frame after a clear packed is what the screen needs: keep at least that.
    m_Limit = std::max(kMostPages, PageCount());
    m_Cleared = false;
  } else if (PageCount() > m_Limit) {
    Clear();
    m_Cleared = true;
  }
}

void TextureCache::Clear() {
  m_Pages.clear();
  m_Places.clear();
}

TextureCache::Place TextureCache::Pack(const Bitmap& pixels) {
  const Place place = Claim(pixels.Width(), pixels.Height());
  Copy(pixels, place);
  return place;
}

TextureCache::Place TextureCache::Claim(int pictureWidth, int pictureHeight) {
  const int width = std::max(pictureWidth, 1) + 2 * kRim;
  const int height = std::max(pictureHeight, 1) + 2 * kRim;
  int index = 0;
  std::optional<PixelRect> slot;
  for (; index < PageCount() && !slot; ++index)
    slot = Reserve(m_Pages[static_cast<std::size_t>(index)], width, height);
  if (!slot) {
    slot = Reserve(AddPage(), width, height);
    index = PageCount();
  }
  AtlasPage& page = m_Pages[static_cast<std::size_t>(index - 1)];
  page.version = m_NextVersion++;
  if (page.changes.size() == kRememberedChanges) page.changes.erase(page.changes.begin());
  page.changes.push_back({page.version, *slot});
  return {index - 1, {slot->x + kRim, slot->y + kRim, pictureWidth, pictureHeight}};
}

void TextureCache::Copy(const Bitmap& pixels, const Place& place) {
  m_Pages[static_cast<std::size_t>(place.page)].pixels.PasteWithRim(pixels, place.rect.x, place.rect.y);
}

std::optional<PixelRect> TextureCache::Reserve(AtlasPage& page, int width, int height) {
  for (Shelf& shelf : page.shelves) {
    // A shelf takes pictures that are not much lower than itself, so that little room is wasted.
    if (height > shelf.height || height * 4 < shelf.height * 3 || kPageSize - shelf.nextX < width) continue;
    const PixelRect slot{shelf.nextX, shelf.y, width, height};
    shelf.nextX += width;
    return slot;
  }
  if (kPageSize - page.nextShelfY < height || width > kPageSize) return std::nullopt;
  page.shelves.push_back({page.nextShelfY, height, width});
  page.nextShelfY += height;
  return PixelRect{0, page.shelves.back().y, width, height};
}

TextureCache::AtlasPage& TextureCache::AddPage() {
  AtlasPage& page = m_Pages.emplace_back();
  page.pixels = Bitmap(kPageSize, kPageSize);
  const std::optional<PixelRect> white = Reserve(page, kWhiteSide + 2 * kRim, kWhiteSide + 2 * kRim);
  page.pixels.PasteWithRim(Bitmap(kWhiteSide, kWhiteSide, kWhite), white->x + kRim, white->y + kRim);
  page.version = m_NextVersion++;
  return page;
}

}  // namespace engine
