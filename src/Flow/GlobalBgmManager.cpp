/*
 * Keeps the chosen volume, the mute flag and the current clip, and passes them to the
 * application's one sound output. Each setter ends in RefreshOutput, which works out the audible
 * volume anew, so muting never overwrites the chosen volume.
 */
#include "Flow/GlobalBgmManager.h"

#include "Engine/Application.h"
#include "Engine/Numbers.h"
#include "Engine/Resources.h"
#include "Save/SaveData.h"

namespace Qavo {
namespace {

Audio& Output() {
    return App().Outside().Sound;
}

} // namespace

float GlobalBgmManager::VolumeLinear() const {
    // Empty until a volume is set; a chosen 0 is a real choice and doesn't fall back.
    return _volume.value_or(Clamp01(_fallbackVolume));
}

void GlobalBgmManager::SetVolumeLinear(float normalized) {
    _volume = Clamp01(normalized);
    RefreshOutput();
}

void GlobalBgmManager::SetMuted(bool muted) {
    _muted = muted;
    RefreshOutput();
}

void GlobalBgmManager::SetFallbackVolume(float volume) {
    _fallbackVolume = volume;
    RefreshOutput();
}

void GlobalBgmManager::StartDefaultBgmIfAny() {
    const auto clip = _defaultClip ? _defaultClip : Resources::LoadAudioClip(_resourcesPath);
    if (!clip)
        return;
    // The volume is set before the loop starts, so muted music isn't heard even briefly.
    RefreshOutput();
    // Only a different clip starts playback; the same one isn't restarted.
    if (std::exchange(_playingClip, clip) != clip)
        Output().PlayLoop(clip);
}

void GlobalBgmManager::RefreshOutput() const {
    Output().SetVolume(_muted ? 0 : VolumeLinear());
}

void GlobalBgmManager::CopyToSaveData(SaveData& data) const {
    data.BgmVolume = VolumeLinear();
    data.BgmMuted = _muted;
}

void GlobalBgmManager::ApplyFromSave(const SaveData& data) {
    _muted = data.BgmMuted;
    // A negative volume means that the save holds none: -1 gives the fallback, while 0 stays
    // silent. This call also refreshes the output, so the mute flag has to be set before it.
    SetVolumeLinear(data.BgmVolume < 0 ? _fallbackVolume : data.BgmVolume);
}

void GlobalBgmManager::OnCreate() {
    Singleton::OnCreate();
    // A second copy is gone by now, and must leave the one output alone.
    if (!IsDestroyed())
        RefreshOutput();
}

void GlobalBgmManager::OnApplicationFocus(bool focused) {
    Output().SetPaused(!focused);
}

void GlobalBgmManager::OnDestroy() {
    // An instance that never started a clip leaves the output to the one that did.
    if (_playingClip)
        Output().Stop();
}

} // namespace Qavo
