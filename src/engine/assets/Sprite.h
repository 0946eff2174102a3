// A PNG picture, one pixel to the layout unit. Loading reads its size and border only; the pixels are decoded
// when it is first drawn, or ahead of that on a worker.
#pragma once

#include <memory>
#include <string>

#include "engine/Geometry.h"
#include "engine/render/Picture.h"

namespace engine {

/// The widths of the edges that a sliced image does not stretch.
struct Border {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Border&) const = default;
};

class Sprite final : public Picture {
 public:
  /// Throws AssetError, naming `path`, when the bytes are not a PNG file.
  Sprite(std::string path, std::string png);
  ~Sprite() override;

  const std::string& Path() const { return m_Path; }
  /// The file's name without folder and extension.
  std::string Name() const;
  Vec2 Size() const { return m_Size; }
  const Border& GetBorder() const { return m_Border; }

  /// Takes the pixels decoded ahead, waiting for a decoding under way, or else decodes them now.
  Bitmap Pixels() const override;
  /// Decodes now for the next Pixels(). Safe on any thread.
  void DecodeAhead() const;
  /// Whether pixels decoded ahead wait for the next Pixels().
  bool IsDecodedAhead() const;
  /// Lets go of pixels decoded ahead that nobody took, also of those still being decoded.
  void ForgetDecodedAhead() const;

 private:
  struct Decoded;

  Bitmap Decode() const;

  std::string m_Path;
  std::string m_Png;
  Vec2 m_Size{};
  Border m_Border;
  std::unique_ptr<Decoded> m_Decoded;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
