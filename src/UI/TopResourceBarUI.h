#pragma once

#include "UI/Refs/MainScreenRefs.h"
#include "UI/UiTemplate.h"

namespace Qavo {

/// The bar at the top of the main screen: the name, the three resources, the exchange and the way to the settings.
class TopResourceBarUI final : public Component {
public:
    static constexpr std::int64_t LingBiPerXianYuan = 2000;

    [[nodiscard]] static std::string FormatNumber(std::int64_t value);
    [[nodiscard]] static std::string FormatCultivation(float value);
    /// As much of the player's immortal fate as has a price in coins that 64 bits can hold.
    [[nodiscard]] static std::int64_t GetMaxExchangeableCount();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnNameChanged(std::string_view newName);
    /// Both give the scene's button, or make one.
    [[nodiscard]] Button* EnsureLingBiExchangeButton();
    [[nodiscard]] Button* EnsureSettingsButton();
    void OnSettingsClick();

    void OnLingBiExchangeClick();
    void BuildLingBiExchangePopup();
    [[nodiscard]] std::int64_t ReadAmount() const;
    void SetAmount(std::int64_t amount);
    void RefreshSummary();
    void ConfirmExchange();
    void ShowExchangeFloatTip(std::string_view message);

    Handle<Text> _playerNameText;
    Handle<Text> _xiuWeiValue;
    Handle<Text> _lingBiValue;
    Handle<Text> _xianYuanValue;
    Opened<LingBiExchangePopupRefs> _lingBiExchangePopup;
    /// The most that the open popup offers; at least 1.
    std::int64_t _maxAmount = 1;
    Handle<SceneObject> _settingsPanelInstance;
    float _resourceBarRefreshTimer = 0;
};

} // namespace Qavo
