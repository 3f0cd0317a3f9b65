#pragma once

#include "Engine/Services.h"

namespace Qavo {

/// Opens the audio device when it is first asked to play. Without a device it stays silent.
class MusicPlayer final : public Audio {
public:
    MusicPlayer();
    ~MusicPlayer() override;

    void PlayLoop(std::shared_ptr<const AudioClip> clip) override;
    void Stop() override;
    void SetPaused(bool paused) override;
    void SetVolume(float volume) override;

private:
    struct Playback;

    void Apply() const;

    std::unique_ptr<Playback> _playback;
    float _volume = 1;
    bool _paused = false;
    bool _hasToldSilence = false;
};

} // namespace Qavo
