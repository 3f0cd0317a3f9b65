#pragma once

#include "Save/SaveJson.h"
#include "Support/GameTest.h"
#include "UI/SettingsPanelUI.h"

namespace Qavo {

/// The game, started from a small save.
class SettingsTest : public GameTest {
protected:
    void SetUp() override {
        Files.Write("save.dat", SaveJson::Write({.SaveSchemaVersion = 4, .PlayerName = "旧角色"}));
        Launch();
    }

    void OpenSettings() { Tap("SettingsBtn"); }

    [[nodiscard]] std::string Toast() const { return TextOf("RedeemToast"); }
};

} // namespace Qavo
