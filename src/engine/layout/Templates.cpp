/*
 * Keeps one shared template for each asset path and parses new ones through a reader that lasts
 * until Forget.
 */
#include "engine/layout/Templates.h"

#include "engine/assets/AssetSource.h"
#include "engine/layout/LayoutReader.h"

namespace engine {

Templates::Templates(const AssetSource& source)
    : m_Source(source), m_Reader(std::make_unique<LayoutReader>(source)) {}

// Defined here because unique_ptr needs the complete LayoutReader to delete it.
Templates::~Templates() = default;

std::shared_ptr<const ObjectTemplate> Templates::Load(const std::string& assetPath) {
  if (const auto found = m_Loaded.find(assetPath); found != m_Loaded.end()) return found->second;
  auto loaded = std::make_shared<const ObjectTemplate>(Parse(m_Source.Read(assetPath), assetPath));
  // Reached only if parsing succeeded, so a failed Load is tried afresh next time.
  m_Loaded.emplace(assetPath, loaded);
  return loaded;
}

ObjectTemplate Templates::Parse(std::string text, std::string name) {
  return ObjectTemplate(m_Reader->Read(XmlFile(std::move(name), text)));
}

// The reader goes too, since it caches kit files and styles; templates already handed out live on.
void Templates::Forget() {
  m_Loaded.clear();
  m_Reader = std::make_unique<LayoutReader>(m_Source);
}

}  // namespace engine
