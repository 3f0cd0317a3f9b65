#include "Platform/MusicPlayer.h"

#include "Engine/Numbers.h"
#include "Platform/SdlSupport.h"

#include <SDL_mixer.h>

#include <alsa/asoundlib.h>
#include <cstdio>
#include <utility>

namespace Qavo {
namespace {

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

/// SDL asks ALSA on the way to an audio device, and ALSA writes each step of a vain search for a sound card to the
/// terminal. The player is told once, in plain words, that the game plays silent.
void SilenceAudioLibrary() {
    snd_lib_error_set_handler(IgnoreAlsaMessage);
}

} // namespace

struct MusicPlayer::Playback {
    explicit Playback(std::shared_ptr<const AudioClip> clip) : Clip(std::move(clip)) {
        const std::string& bytes = Clip->EncodedBytes;
        Music = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE);
    }
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    ~Playback() {
        Mix_FreeMusic(Music);
        Mix_CloseAudio();
    }

    /// The music is decoded from these bytes as it plays.
    std::shared_ptr<const AudioClip> Clip;
    Mix_Music* Music;
};

MusicPlayer::MusicPlayer() {
    SilenceAudioLibrary();
}

MusicPlayer::~MusicPlayer() = default;

void MusicPlayer::PlayLoop(std::shared_ptr<const AudioClip> clip) {
    constexpr int SampleRate = 44100;
    constexpr int BufferFrames = 4096;
    Stop();
    if (!clip)
        return;
    if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferFrames) != 0) {
        // The player reads this line, on the terminal that the developer log also goes to: the audio library's
        // account of its search would tell them nothing.
        if (!std::exchange(_hasToldSilence, true))
            std::fputs("qavo: no sound device could be opened, so the game plays silent\n", stderr);
        return;
    }
    _playback = std::make_unique<Playback>(std::move(clip));
    Apply();
    Mix_PlayMusic(_playback->Music, -1);
    Apply();
}

void MusicPlayer::Stop() {
    _playback.reset();
}

void MusicPlayer::SetPaused(bool paused) {
    _paused = paused;
    Apply();
}

void MusicPlayer::SetVolume(float volume) {
    _volume = volume;
    Apply();
}

void MusicPlayer::Apply() const {
    if (!_playback)
        return;
    Mix_VolumeMusic(RoundToInt(Clamp01(_volume) * MIX_MAX_VOLUME));
    _paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

} // namespace Qavo
