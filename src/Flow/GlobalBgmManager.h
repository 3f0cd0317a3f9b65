#pragma once

#include "Core/Singleton.h"

#include <memory>
#include <string>

namespace Qavo {

struct AudioClip;
struct SaveData;

/// Plays the looping background music. Volume and mute live in the save and nowhere else.
class GlobalBgmManager final : public Singleton<GlobalBgmManager> {
public:
    static constexpr const char* DefaultResourcesPath = "Audio/MainBgm";

    /// From 0 to 1. Muting keeps it.
    [[nodiscard]] float VolumeLinear() const { return _volume; }
    void SetVolumeLinear(float normalized);
    [[nodiscard]] bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);

    /// Takes precedence over the clip at the resource path.
    void SetDefaultClip(std::shared_ptr<const AudioClip> clip) { _defaultClip = std::move(clip); }
    /// Without a clip the game stays silent. Music that is already playing goes on.
    void StartDefaultBgmIfAny();
    void RefreshOutput() const;

    void CopyToSaveData(SaveData& data) const;
    void ApplyFromSave(const SaveData& data);

private:
    static constexpr float FallbackVolume = 0.7f;

    void OnCreate() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    std::shared_ptr<const AudioClip> _defaultClip;
    std::shared_ptr<const AudioClip> _playingClip;
    float _volume = FallbackVolume;
    bool _muted = false;
};

} // namespace Qavo
