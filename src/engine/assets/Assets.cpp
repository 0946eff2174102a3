#include "engine/assets/Assets.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/assets/AssetSource.h"
#include "engine/layout/ObjectTemplate.h"

namespace engine {

/// A few workers that decode sprites in the order in which they were asked for. What is left undecoded when
/// the assets close is dropped; a sprite that fails here fails again, with its message, when it is drawn.
class SpriteDecoder {
 public:
  /// Workers beside the game's thread: the largest pictures of a screen are decoded side by side.
  static constexpr unsigned kMostWorkers = 3;

  SpriteDecoder() {
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 2u, kMostWorkers + 1) - 1;
    for (unsigned i = 0; i < workers; ++i)
      m_Workers.emplace_back([this](std::stop_token stop) { Run(stop); });
  }
  ~SpriteDecoder() {
    {
      // Under the lock, so that no worker can miss it between its test and its wait.
      const std::scoped_lock lock(m_Mutex);
      for (std::jthread& worker : m_Workers) worker.request_stop();
    }
    m_Wake.notify_all();
  }

  void Add(SpriteRef sprite) {
    {
      const std::scoped_lock lock(m_Mutex);
      m_Waiting.push_back(std::move(sprite));
    }
    m_Wake.notify_one();
  }

  /// Takes back what waits of those sprites.
  void Remove(const std::vector<SpriteRef>& sprites) {
    const std::scoped_lock lock(m_Mutex);
    std::erase_if(m_Waiting, [&](const SpriteRef& waiting) {
      return std::find(sprites.begin(), sprites.end(), waiting) != sprites.end();
    });
  }

  bool IsBusy() const {
    const std::scoped_lock lock(m_Mutex);
    return !m_Waiting.empty() || m_Busy > 0;
  }

 private:
  void Run(const std::stop_token& stop) {
    bool worked = false;
    while (true) {
      SpriteRef sprite;
      {
        std::unique_lock lock(m_Mutex);
        if (std::exchange(worked, false)) --m_Busy;
        m_Wake.wait(lock, [&] { return stop.stop_requested() || !m_Waiting.empty(); });
        if (stop.stop_requested()) return;
        sprite = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        ++m_Busy;
        worked = true;
      }
      try {
        sprite->DecodeAhead();
      } catch (const AssetError&) {
      }
    }
  }

  mutable std::mutex m_Mutex;
  std::condition_variable m_Wake;
  std::deque<SpriteRef> m_Waiting;
  int m_Busy = 0;
  std::vector<std::jthread> m_Workers;  // last, so that they stop before the queue goes
};

namespace {

template <class T, class Make>
std::shared_ptr<const T> Cached(std::map<std::string, std::shared_ptr<const T>, std::less<>>& cache,
                                std::string_view path, Make make) {
  const auto found = cache.find(path);
  if (found != cache.end()) return found->second;
  std::shared_ptr<const T> loaded = make();
  cache.emplace(std::string(path), loaded);
  return loaded;
}

/// The sprites that a template shows as it is built: none under an object made inactive, and of a list of
/// sprites to choose from none but the one that an image shows.
void CollectSpriteNames(const LayoutNode& node, bool hiddenToo, std::vector<std::string>& names) {
  const auto attribute = [](const LayoutElement& element, std::string_view name) -> const std::string* {
    for (const LayoutAttribute& candidate : element.attributes) {
      if (candidate.name == name) return &candidate.value;
    }
    return nullptr;
  };
  if (const std::string* active = attribute(node.object, "active");
      active && *active == "false" && !hiddenToo)
    return;
  for (const LayoutElement& component : node.components) {
    if (const std::string* sprite = attribute(component, "sprite"); sprite && !sprite->empty())
      names.push_back(*sprite);
  }
  for (const LayoutNode& child : node.children) CollectSpriteNames(child, hiddenToo, names);
}

}  // namespace

Assets::Assets(const AssetSource& source) : m_Source(source) {}
Assets::~Assets() = default;

std::string Assets::SpritePath(std::string_view name) {
  return "Assets/Game/UI/UISprites/" + std::string(name) + ".png";
}

SpriteRef Assets::LoadSprite(std::string_view assetPath) {
  return Cached(m_Sprites, assetPath, [&] {
    return std::make_shared<const Sprite>(std::string(assetPath), m_Source.Read(assetPath));
  });
}

FontRef Assets::LoadFont(std::string_view assetPath) {
  return Cached(m_Fonts, assetPath,
                [&] { return std::make_shared<const Font>(m_Source, std::string(assetPath)); });
}

SoundRef Assets::LoadSound(std::string_view assetPath) {
  return Cached(m_Sounds, assetPath, [&] {
    return std::make_shared<const Sound>(std::string(assetPath), m_Source.Read(assetPath));
  });
}

std::shared_ptr<const std::string> Assets::LoadText(std::string_view assetPath) {
  return Cached(m_Texts, assetPath,
                [&] { return std::make_shared<const std::string>(m_Source.Read(assetPath)); });
}

void Assets::EnableDecodingAhead() {
  if (!m_Decoder) m_Decoder = std::make_unique<SpriteDecoder>();
}

void Assets::Prepare(const ObjectTemplate& objectTemplate, bool hiddenToo) {
  if (!m_Decoder) return;
  std::vector<std::string> names;
  CollectSpriteNames(objectTemplate.Root(), hiddenToo, names);
  std::vector<SpriteRef> sprites;
  for (const std::string& name : names) {
    try {
      SpriteRef sprite = LoadSpriteByName(name);
      // What another screen has shown already is drawn from the renderer's copy.
      if (m_IsDrawn && m_IsDrawn(*sprite)) continue;
      if (std::find(sprites.begin(), sprites.end(), sprite) == sprites.end())
        sprites.push_back(std::move(sprite));
    } catch (const AssetError&) {
      // Reported, with the layout's place, when the template is built.
    }
  }
  // What a screen prepared before the one before this did not draw is not drawn soon: decoded pixels are
  // megabytes.
  if (m_Prepared.size() == kPreparedKept) {
    std::vector<SpriteRef> old = std::move(m_Prepared.front());
    m_Prepared.pop_front();
    std::erase_if(old, [&](const SpriteRef& sprite) {
      const auto wanted = [&](const std::vector<SpriteRef>& batch) {
        return std::find(batch.begin(), batch.end(), sprite) != batch.end();
      };
      return wanted(sprites) || std::any_of(m_Prepared.begin(), m_Prepared.end(), wanted);
    });
    m_Decoder->Remove(old);
    for (const SpriteRef& sprite : old) sprite->ForgetDecodedAhead();
  }
  for (const SpriteRef& sprite : sprites) m_Decoder->Add(sprite);
  m_Prepared.push_back(std::move(sprites));
}

bool Assets::IsDecoding() const {
  return m_Decoder && m_Decoder->IsBusy();
}

void Assets::Forget() {
  for (const std::vector<SpriteRef>& batch : std::exchange(m_Prepared, {})) {
    m_Decoder->Remove(batch);
    for (const SpriteRef& sprite : batch) sprite->ForgetDecodedAhead();
  }
  m_Sprites.clear();
  m_Fonts.clear();
  m_Sounds.clear();
  m_Texts.clear();
}

}  // namespace engine
