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

    void OpenSettings() { SettingsPanelUI::Open(nullptr, nullptr); }

    [[nodiscard]] std::string Toast() const { return TextOf("RedeemToast"); }

    /// Restarts with a template that is missing, or that holds nothing but its root.
    void BreakTemplate(const std::string& name, bool isMissing) {
        const std::string file = "UI/Prefabs/" + name + ".xml";
        isMissing ? Assets.Delete(file) : Assets.Write(file, "<Node/>");
        Relaunch();
    }
};

} // namespace Qavo
