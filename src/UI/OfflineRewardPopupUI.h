#pragma once

#include "Engine/Component.h"

#include <string>

namespace Qavo {

class Button;
struct CaveOfflineSummary;

/// Tells the returning player what the absence earned, on a canvas of its own. It only reports: the cave has paid.
class OfflineRewardPopupUI final : public Component {
public:
    [[nodiscard]] static std::string FormatOfflineDuration(float seconds);

private:
    void OnCreate() override;
    void OnOfflineSettled(const CaveOfflineSummary& summary);
    /// Keeps a tap meant for whatever came before from closing the popup unread.
    static Routine ArmOkButtonDeferred(Handle<Button> button);
};

} // namespace Qavo
