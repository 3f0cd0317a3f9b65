#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace Qavo {

class SceneObject;
struct SettingsPanelRefs;

/// The settings panel (music, gift codes, transfer codes) and the dialogs that import a transfer code.
namespace SettingsPanelUI {

inline constexpr float VolumeStep = 0.05f;

/// Opens the panel on the canvas around `anchor`, else on the scene's first, in place of `replaceExisting`. Gives null,
/// with a logged error, when it cannot. Each argument may be empty.
SceneObject* Open(const SceneObject* anchor, SceneObject* replaceExisting, std::function<void()> onClosed = {});

void RefreshVolumeLabel(const SettingsPanelRefs& refs, float linear);
/// Asks for a save, unless there is no save file yet.
void TryPersistAudio();
/// Puts the game as it stands on the clipboard.
void HandleExportSaveCode(SceneObject& toastParent);
/// The message is drawn as plain text.
void ShowRedeemToast(SceneObject& parent, std::string_view message);

void OpenImportSaveCodePopup(SceneObject& panelRoot);
[[nodiscard]] std::string TryDescribeRealm(int majorIndex, int minorLevel);

/// It cannot be dismissed: nothing is saved after an import, so the only way on is a restart.
void ShowImportSuccessPopup(SceneObject& canvas, std::span<const std::string> dropped);
/// The same, built in code, for when the template cannot be used.
void ShowImportSuccessDialogLegacy(SceneObject& canvas, std::span<const std::string> dropped);
[[nodiscard]] std::string BuildImportSuccessBody(std::span<const std::string> dropped);
void QuitForSaveTransferRestart();
void ShowImportFailPopup(SceneObject& canvas, std::string_view message);

} // namespace SettingsPanelUI
} // namespace Qavo
