// Named numbers that tell a graphic how to draw itself. A name that was never set reads as zero.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

struct MaterialVector {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  bool operator==(const MaterialVector&) const = default;
};

class Material {
 public:
  MaterialVector GetVector(std::string_view name) const {
    const auto found = m_Values.find(name);
    return found == m_Values.end() ? MaterialVector{} : found->second;
  }
  void SetVector(std::string_view name, MaterialVector value) { m_Values[std::string(name)] = value; }

  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  void SetFloat(std::string_view name, float value) { SetVector(name, {value}); }

  bool operator==(const Material&) const = default;

 private:
  std::map<std::string, MaterialVector, std::less<>> m_Values;
};

}  // namespace engine
