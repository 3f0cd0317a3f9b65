#pragma once

#include "Core/Singleton.h"

#include <memory>
#include <optional>
#include <string>

namespace Qavo {

struct AudioClip;
struct SaveData;

/// Plays the looping background music. Volume and mute live in the save and nowhere else.
class GlobalBgmManager final : public Singleton<GlobalBgmManager> {
public:
    static constexpr const char* DefaultResourcesPath = "Audio/MainBgm";

    /// From 0 to 1. Muting keeps it.
    [[nodiscard]] float VolumeLinear() const;
    void SetVolumeLinear(float normalized);
    [[nodiscard]] bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);

    /// Takes precedence over the clip at the resource path.
    void SetDefaultClip(std::shared_ptr<const AudioClip> clip) { _defaultClip = std::move(clip); }
    /// Where the clip is loaded from when none is set.
    void SetResourcesPath(std::string path) { _resourcesPath = std::move(path); }
    /// The volume until the player or a save chooses one, and that of a save which holds none.
    void SetFallbackVolume(float volume);
    /// Without a clip the game stays silent. Music that is already playing goes on.
    void StartDefaultBgmIfAny();
    void RefreshOutput() const;

    void CopyToSaveData(SaveData& data) const;
    void ApplyFromSave(const SaveData& data);

private:
    static constexpr float DefaultFallbackVolume = 0.7f;

    void OnCreate() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    std::shared_ptr<const AudioClip> _defaultClip;
    std::string _resourcesPath = DefaultResourcesPath;
    float _fallbackVolume = DefaultFallbackVolume;
    std::shared_ptr<const AudioClip> _playingClip;
    std::optional<float> _volume;
    bool _muted = false;
};

} // namespace Qavo
