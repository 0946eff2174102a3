// An image of plain colour with soft, rounded holes, which dims the screen around what the player should tap.
// Its material places the holes:
//   "_MaskType" 2: one box, "_Origin" = (x, y, width, height), its corners rounded by "_Raid";
//   "_MaskType" 0: two discs, "_Origin" and "_TopOri" = (x, y, radius, 0);
//   "_Center" = (x, y) in local space, with "_Slider" as a disc's radius or "_SliderX" and "_SliderY" as half
//   a box.
// The centres in "_Origin" and "_TopOri" are world positions times 0.5625 / (screen width / screen height).
// A hole without a size is no hole.
#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Material.h"

namespace engine {

class HoleMask : public Image {
 public:
  struct Hole {
    Rect box;  ///< In local space.
    float cornerRadius = 0;

    bool operator==(const Hole&) const = default;
  };

  Material& GetMaterial() { return m_Material; }

  /// The holes that the material describes now, with the padding.
  std::vector<Hole> Holes() const;

  /// A tap in a hole passes through to what the hole shows.
  bool HitTest(Vec2 worldPoint) const override;

 protected:
  void Load(Properties& properties) override;
  void OnResolution(float pixelsPerUnit) override;
  void OnPopulateMesh(Mesh& mesh) override;

 private:
  Material m_Material;
  std::vector<Hole> m_DrawnHoles;
  Vec2 m_Padding{};
  float m_Softness = 14;
};

}  // namespace engine
