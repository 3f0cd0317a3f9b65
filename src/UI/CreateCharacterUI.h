#pragma once

#include "UI/Refs/FlowRefs.h"
#include "UI/UiTemplate.h"

#include <functional>
#include <optional>

namespace Qavo {

/// Asks for the new character's name. The panel is locked at first, so that a tap meant for whatever came before it
/// does not land here.
class CreateCharacterUI final : public Component {
public:
    /// `onNamed` gets a trimmed name of 1 to 8 units, and closes the panel. `notice` is a line that says why there is
    /// no game, if there is a reason to say. False when the template is missing.
    [[nodiscard]] bool Show(std::function<void(const std::string&)> onNamed, std::string_view notice = {});
    void Close();

private:
    [[nodiscard]] SceneObject& ResolveCreateCharacterHostCanvas() const;
    void SetLocked(bool locked) const;
    Routine EnableCreatePanelInteractionWhenSafe();
    void TrySubmitCreateCharacter();

    std::function<void(const std::string&)> _onNamed;
    Opened<CreateCharacterPanelRefs> _panel;
    Handle<Button> _confirm;
    Handle<SceneObject> _tip;
    /// In real time; none while the panel is locked.
    std::optional<double> _submitEarliest;
};

} // namespace Qavo
