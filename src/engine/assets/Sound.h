// A sound file (MP3 or WAV). Loading reads its length only; it is decoded when a device first plays it.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Sound {
 public:
  /// Throws AssetError, naming `path`, when the bytes are not a sound file.
  Sound(std::string path, std::string bytes);

  const std::string& Path() const { return m_Path; }
  const std::string& Bytes() const { return m_Bytes; }
  float Seconds() const { return m_Seconds; }

 private:
  std::string m_Path;
  std::string m_Bytes;
  float m_Seconds = 0;
};

using SoundRef = std::shared_ptr<const Sound>;

}  // namespace engine
