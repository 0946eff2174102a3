/*
 * Keeps a list of voices whose position and fade advance in Update, and passes their loudness and
 * pauses on to SDL_mixer when a device is open. Play adds a voice and tries to give it a channel;
 * a voice without one has channel -1 and runs its course all the same. Changes to a voice are made
 * in the list first, then SyncDevice carries them to the channels. A voice leaves the list through
 * Stop, StopAll or Update, which halt its channel as well.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "core/Log.h"
#include "engine/SystemLibraries.h"

namespace engine {
namespace {

constexpr std::size_t kHistoryLength = 256;
// With all 32 in use, a further sound gets channel -1 and runs as a silent voice.
constexpr int kChannels = 32;

}  // namespace

/// The mixer, which plays what the voices say; the voices keep the time themselves.
class AudioDevice {
 public:
  static std::unique_ptr<AudioDevice> Open() {
    [[maybe_unused]] const SystemLibraries calls;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      core::Log::Warning("No audio device ({0}); the game plays in silence.", SDL_GetError());
      return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      core::Log::Warning("No audio device ({0}); the game plays in silence.", Mix_GetError());
      // Undoes the successful initialisation above, since no AudioDevice exists whose destructor
      // could do it.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<AudioDevice>(new AudioDevice());
  }

  // The order matters: channels stop before the chunks they play are freed, and the chunks go
  // before the mixer closes. Sounds that failed to decode are null entries.
  ~AudioDevice() {
    Mix_HaltChannel(-1);
    for (const auto& [path, chunk] : m_Chunks) {
      if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  /// The channel that plays it, or -1.
  int Start(const Sound& sound, bool loop) {
    Mix_Chunk* chunk = ChunkOf(sound);
    if (!chunk) return -1;
    // The first -1 asks for any free channel; the last argument counts repeats, -1 being endless
    // and 0 a single playing.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) core::Log::Warning("Sound '{0}' found no free channel.", sound.Path());
    return channel;
  }

  static void Set(int channel, float loudness, bool paused) {
    if (channel < 0) return;
    // Scales 0 to 1 onto the mixer's 0 to 128: a loudness of 0.5 becomes 64.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(loudness, 0.f, 1.f) * MIX_MAX_VOLUME)));
    if (paused && !Mix_Paused(channel)) Mix_Pause(channel);
    if (!paused && Mix_Paused(channel)) Mix_Resume(channel);
  }

  /// The channel has run out by itself, and may already play another voice.
  static bool HasFinished(int channel) { return channel >= 0 && Mix_Playing(channel) == 0; }

  static void Halt(int channel) {
    if (channel >= 0) Mix_HaltChannel(channel);
  }

 private:
  AudioDevice() = default;

  // Decodes a sound once and keeps it by path until the device closes. A failure is kept too, as
  // null, so a broken file is neither decoded nor warned of again.
  Mix_Chunk* ChunkOf(const Sound& sound) {
    const auto found = m_Chunks.find(sound.Path());
    if (found != m_Chunks.end()) return found->second;
    SDL_RWops* bytes = SDL_RWFromConstMem(sound.Bytes().data(), static_cast<int>(sound.Bytes().size()));
    Mix_Chunk* chunk = bytes ? Mix_LoadWAV_RW(bytes, 1) : nullptr;
    if (!chunk) core::Log::Warning("Sound '{0}' cannot be decoded: {1}", sound.Path(), Mix_GetError());
    m_Chunks.emplace(sound.Path(), chunk);
    return chunk;
  }

  std::map<std::string, Mix_Chunk*, std::less<>> m_Chunks;
};

Audio::Audio(bool useDevice) {
  if (useDevice) m_Device = AudioDevice::Open();
}

// Halts the channels while the device member still exists.
Audio::~Audio() {
  StopAll();
}

VoiceId Audio::Play(SoundRef sound, const PlayOptions& options) {
  // 0 is never given to a voice, so the caller can pass it on to the other methods without effect.
  if (!sound) return 0;
  if (m_History.size() >= kHistoryLength) m_History.erase(m_History.begin());
  m_History.push_back({sound->Path(), options});

  Voice voice;
  voice.id = ++m_LastId;
  voice.options = options;
  if (options.fadeIn > 0) {
    voice.fade = 0;
    // A fade-in of 2 seconds rises by 0.5 a second from 0.
    voice.fadePerSecond = 1 / options.fadeIn;
  }
  // Must come before `sound` is moved into the voice.
  if (m_Device) voice.channel = m_Device->Start(*sound, options.loop);
  voice.sound = std::move(sound);
  m_Voices.push_back(std::move(voice));
  // Gives the new channel its loudness and pause now, not only at the next Update.
  SyncDevice();
  return m_LastId;
}

void Audio::Stop(VoiceId id, float fadeOut) {
  Voice* voice = Find(id);
  if (!voice) return;
  // A paused voice is silent already, and would never finish its fade.
  if (fadeOut > 0 && voice->fade > 0 && !voice->paused) {
    // The rate is for a full fade, so a voice already at 0.5 with a fadeOut of 2 seconds is gone
    // after 1. Update removes it at 0.
    voice->fadePerSecond = -1 / fadeOut;
    return;
  }
  AudioDevice::Halt(voice->channel);
  // `voice` points into the list and must not be used after this.
  std::erase_if(m_Voices, [id](const Voice& v) { return v.id == id; });
}

void Audio::StopAll() {
  for (const Voice& voice : m_Voices) AudioDevice::Halt(voice.channel);
  m_Voices.clear();
}

void Audio::Pause(VoiceId id) {
  if (Voice* voice = Find(id)) voice->paused = true;
  SyncDevice();
}

void Audio::Resume(VoiceId id) {
  if (Voice* voice = Find(id)) voice->paused = false;
  SyncDevice();
}

void Audio::SetVolume(VoiceId id, float volume) {
  if (Voice* voice = Find(id)) voice->options.volume = std::clamp(volume, 0.f, 1.f);
  SyncDevice();
}

void Audio::SetMuted(VoiceId id, bool muted) {
  if (Voice* voice = Find(id)) voice->options.muted = muted;
  SyncDevice();
}

bool Audio::IsPlaying(VoiceId id) const {
  return std::any_of(m_Voices.begin(), m_Voices.end(), [id](const Voice& voice) { return voice.id == id; });
}

float Audio::Loudness(VoiceId id) const {
  const auto found =
      std::find_if(m_Voices.begin(), m_Voices.end(), [id](const Voice& v) { return v.id == id; });
  return found == m_Voices.end() ? 0 : LoudnessOf(*found);
}

void Audio::SetPaused(bool paused) {
  // Kept apart from each voice's own pause, so lifting it does not resume voices that were paused
  // singly.
  m_Paused = paused;
  SyncDevice();
}

void Audio::Update(float seconds) {
  if (!m_Paused && seconds > 0) {
    for (Voice& voice : m_Voices) {
      // A paused voice neither ages nor fades; both go on from the same point after Resume.
      if (voice.paused) continue;
      voice.position += seconds;
      voice.fade = std::clamp(voice.fade + voice.fadePerSecond * seconds, 0.f, 1.f);
      if (voice.fadePerSecond > 0 && voice.fade >= 1) voice.fadePerSecond = 0;
    }
  }
  for (Voice& voice : m_Voices) {
    // Lets go of the channel before the steps below, so that they do not halt or change it once it
    // may serve another voice. The voice itself stays until its own time is up.
    if (AudioDevice::HasFinished(voice.channel)) voice.channel = -1;
  }
  std::erase_if(m_Voices, [](const Voice& voice) {
    const bool faded = voice.fadePerSecond < 0 && voice.fade <= 0;
    // A looping voice never ends by its position, only by being stopped.
    const bool over = !voice.options.loop && voice.position >= voice.sound->Seconds();
    if (faded || over) AudioDevice::Halt(voice.channel);
    return faded || over;
  });
  SyncDevice();
}

// One entry for each voice, so a sound playing twice is listed twice.
std::vector<std::string> Audio::Audible() const {
  std::vector<std::string> paths;
  for (const Voice& voice : m_Voices) {
    if (LoudnessOf(voice) > 0) paths.push_back(voice.sound->Path());
  }
  return paths;
}

// The pointer holds only until a voice is added or removed.
Audio::Voice* Audio::Find(VoiceId id) {
  const auto found =
      std::find_if(m_Voices.begin(), m_Voices.end(), [id](const Voice& v) { return v.id == id; });
  return found == m_Voices.end() ? nullptr : &*found;
}

// Volume 0.8 halfway through a fade gives 0.4.
float Audio::LoudnessOf(const Voice& voice) const {
  if (m_Paused || voice.paused || voice.options.muted) return 0;
  return voice.options.volume * voice.fade;
}

void Audio::SyncDevice() {
  if (!m_Device) return;
  for (const Voice& voice : m_Voices) {
    AudioDevice::Set(voice.channel, LoudnessOf(voice), m_Paused || voice.paused);
  }
}

}  // namespace engine
