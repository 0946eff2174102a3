// Loads sprites, fonts, sounds and texts by asset path, once each. Every load throws AssetError, naming the
// file, when it is missing or broken. Main thread only.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/assets/Sound.h"
#include "engine/assets/Sprite.h"

namespace engine {

class AssetSource;
class ObjectTemplate;
class SpriteDecoder;

class Assets {
 public:
  /// What a text without a font of its own is set in.
  static constexpr std::string_view kDefaultFont = "Assets/Game/Fonts/Fonts&Materials/MainFont.font";

  explicit Assets(const AssetSource& source);
  ~Assets();

  /// The asset path of a sprite as layouts name it: "Folder/name".
  static std::string SpritePath(std::string_view name);

  SpriteRef LoadSprite(std::string_view assetPath);
  SpriteRef LoadSpriteByName(std::string_view name) { return LoadSprite(SpritePath(name)); }
  FontRef LoadFont(std::string_view assetPath = kDefaultFont);
  SoundRef LoadSound(std::string_view assetPath);
  /// The whole file.
  std::shared_ptr<const std::string> LoadText(std::string_view assetPath);

  /// From now on Prepare has workers decode pictures before they are drawn. For runs that draw every frame.
  void EnableDecodingAhead();
  bool DecodesAhead() const { return m_Decoder != nullptr; }
  /// When decoding ahead, loads the sprites that a template shows as it is built and has them decoded, so
  /// that the frame that first draws them need not; errors wait for its instantiation. Pixels prepared for
  /// templates before the last two and not drawn yet are let go. With `hiddenToo`, also those under inactive
  /// objects, for a scene that shows them as soon as it starts.
  void Prepare(const ObjectTemplate& objectTemplate, bool hiddenToo = false);
  /// The worker is busy: what waits for this to turn false is drawn without a long frame.
  bool IsDecoding() const;
  /// Tells Prepare which pictures the renderer keeps already, and so need no decoding again.
  void SetIsDrawn(std::function<bool(const Picture&)> isDrawn) { m_IsDrawn = std::move(isDrawn); }

  /// Drops what was loaded, so that updated files are read anew. What is in use stays valid.
  void Forget();

 private:
  template <class T>
  using Cache = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

  const AssetSource& m_Source;
  Cache<Sprite> m_Sprites;
  Cache<Font> m_Fonts;
  Cache<Sound> m_Sounds;
  Cache<std::string> m_Texts;
  static constexpr std::size_t kPreparedKept = 2;

  std::function<bool(const Picture&)> m_IsDrawn;
  std::unique_ptr<SpriteDecoder> m_Decoder;
  std::deque<std::vector<SpriteRef>> m_Prepared;  ///< The sprites of the latest Prepare calls, oldest first.
};

}  // namespace engine
