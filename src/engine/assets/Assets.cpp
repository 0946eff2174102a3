#include "engine/assets/Assets.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/assets/AssetSource.h"
#include "engine/layout/ObjectTemplate.h"

namespace engine {

/// One worker that decodes sprites in the order in which they were loaded. What is left undecoded when the
/// assets close is dropped; a sprite that fails here fails again, with its message, when it is drawn.
class SpriteDecoder {
 public:
  SpriteDecoder() : m_Worker([this](std::stop_token stop) { Run(stop); }) {}
  ~SpriteDecoder() {
    {
      // Under the lock, so that the worker cannot miss it between its test and its wait.
      const std::scoped_lock lock(m_Mutex);
      m_Worker.request_stop();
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

  bool IsBusy() const {
    const std::scoped_lock lock(m_Mutex);
    return !m_Waiting.empty() || m_Busy;
  }

 private:
  void Run(const std::stop_token& stop) {
    while (true) {
      SpriteRef sprite;
      {
        std::unique_lock lock(m_Mutex);
        m_Busy = false;
        m_Wake.wait(lock, [&] { return stop.stop_requested() || !m_Waiting.empty(); });
        if (stop.stop_requested()) return;
        sprite = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        m_Busy = true;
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
  bool m_Busy = false;
  std::jthread m_Worker;  // last, so that it stops before the queue goes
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

void CollectSpriteNames(const LayoutNode& node, std::vector<std::string>& names) {
  const auto scan = [&](const LayoutElement& element) {
    for (const LayoutAttribute& attribute : element.attributes) {
      if (attribute.name != "sprite" && attribute.name != "sprites") continue;
      std::size_t begin = 0;
      const std::string& value = attribute.value;
      while (begin < value.size()) {
        const std::size_t end = std::min(value.find(' ', begin), value.size());
        if (end > begin) names.push_back(value.substr(begin, end - begin));
        begin = end + 1;
      }
    }
  };
  scan(node.object);
  for (const LayoutElement& component : node.components) scan(component);
  for (const LayoutNode& child : node.children) CollectSpriteNames(child, names);
}

}  // namespace

Assets::Assets(const AssetSource& source) : m_Source(source) {}
Assets::~Assets() = default;

std::string Assets::SpritePath(std::string_view name) {
  return "Assets/Game/UI/UISprites/" + std::string(name) + ".png";
}

SpriteRef Assets::LoadSprite(std::string_view assetPath) {
  return Cached(m_Sprites, assetPath, [&] {
    auto sprite = std::make_shared<const Sprite>(std::string(assetPath), m_Source.Read(assetPath));
    if (m_Decoder) m_Decoder->Add(sprite);
    return sprite;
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

void Assets::Prepare(const ObjectTemplate& objectTemplate) {
  if (!m_Decoder) return;
  std::vector<std::string> names;
  CollectSpriteNames(objectTemplate.Root(), names);
  for (const std::string& name : names) {
    try {
      LoadSpriteByName(name);
    } catch (const AssetError&) {
      // Reported, with the layout's place, when the template is built.
    }
  }
}

bool Assets::IsDecoding() const {
  return m_Decoder && m_Decoder->IsBusy();
}

void Assets::Forget() {
  m_Sprites.clear();
  m_Fonts.clear();
  m_Sounds.clear();
  m_Texts.clear();
}

}  // namespace engine
