#pragma once

#include "Support/GameTest.h"
#include "Support/Shorthand.h"
#include "UI/SettingsPanelUI.h"

namespace Qavo {

/// The game, started from a small save.
class SettingsTest : public GameTest {
protected:
    void SetUp() override {
        Files.Write("save.dat", BareSave("旧角色"));
        Launch();
    }

    void OpenSettings() { Tap("SettingsBtn"); }

    [[nodiscard]] std::string Toast() const { return TextOf("RedeemToast"); }
};

} // namespace Qavo
