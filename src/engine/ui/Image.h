// Shows a sprite in the object's rectangle, or plain colour without one.
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType {
  Auto,  ///< Sliced when the sprite has a border, else simple.
  Simple,
  Sliced,
  Tiled,
  Filled,  ///< Shows only the fill amount; a straight fill keeps the sprite's border unstretched.
};

enum class FillMethod { Straight, Radial };

/// The edge at which a fill begins; for a radial fill, the edge to which its first ray points.
enum class FillOrigin { Left, Right, Bottom, Top };

/// How a sprite is made to keep its shape in a rectangle of another.
enum class Aspect { Stretch, Fit, Cover };

class Image : public Graphic {
 public:
  const SpriteRef& GetSprite() const { return m_Sprite; }
  void SetSprite(const SpriteRef& sprite) { SetAndMarkDirty(m_Sprite, sprite); }
  /// "Folder/name", as in layouts. Throws AssetError.
  void SetSpriteByName(std::string_view name);

  void SetType(ImageType type) { SetAndMarkDirty(m_Type, type); }
  ImageType GetType() const { return m_Type; }
  /// Makes the image a filled one.
  void SetFill(FillMethod method, FillOrigin origin, bool clockwise = true);
  float FillAmount() const { return m_FillAmount; }
  /// Kept between 0 and 1.
  void SetFillAmount(float amount);

  void SetAspect(Aspect aspect) { SetAndMarkDirty(m_Aspect, aspect); }
  void SetFlip(bool horizontally, bool vertically);
  bool IsGrey() const { return m_Paint.grey; }
  void SetGrey(bool grey) { SetAndMarkDirty(m_Paint.grey, grey); }

  /// Gives the object the sprite's size.
  void SetNativeSize();
  /// The sprite's size; of a sliced one, its borders alone.
  Vec2 PreferredSize() const override;

 protected:
  void Load(Properties& properties) override;
  void OnPopulateMesh(Mesh& mesh) override;

  /// The sprite with its greyness and blend, for subclasses that build their own mesh.
  Paint GetPaint() const { return {m_Sprite.get(), m_Paint.grey, m_Paint.blend}; }

 private:
  void LoadFill(Properties& properties);
  bool IsSliced() const;

  SpriteRef m_Sprite;
  Paint m_Paint;
  ImageType m_Type = ImageType::Auto;
  Aspect m_Aspect = Aspect::Stretch;
  FillMethod m_FillMethod = FillMethod::Straight;
  FillOrigin m_FillOrigin = FillOrigin::Left;
  float m_FillAmount = 1;
  float m_BorderScale = 1;
  bool m_Clockwise = true;
  bool m_FlipX = false;
  bool m_FlipY = false;
};

}  // namespace engine
