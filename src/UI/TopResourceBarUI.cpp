/*
 * Shows the player's name and three resource values, and offers buttons for the exchange and the
 * settings. The name arrives by event, while the numbers are polled from their managers about once
 * a second. OnCreate looks up the text fields before anything writes to them, then makes sure that
 * both buttons exist. A name change also fills the refresh timer, so the numbers follow at the
 * next update.
 */
#include "UI/TopResourceBarUI.h"

#include "Core/EconomyManager.h"
#include "Core/EventCenter.h"
#include "Engine/Time.h"
#include "Realm/RealmManager.h"
#include "Save/SaveManager.h"
#include "UI/SettingsPanelUI.h"
#include "UI/ShortNumber.h"
#include "UI/UiBuild.h"

#include <cmath>

namespace Qavo {
namespace {

constexpr float RefreshSeconds = 1;

// Both are shares of the parent's width, as they are subtracted from an anchor.
constexpr float PlusButtonWidth = 0.017f;
constexpr float PlusButtonGap = 0.003f;

} // namespace

std::string TopResourceBarUI::FormatNumber(std::int64_t value) {
    return ShortNumber(value);
}

std::string TopResourceBarUI::FormatCultivation(float value) {
    return ShortNumber(value);
}

void TopResourceBarUI::OnCreate() {
    _playerNameText = Owner().FindDescendant<Text>("PlayerNameText");
    _xiuWeiValue = Owner().FindDescendant<Text>("XiuWeiValue");
    _lingBiValue = Owner().FindDescendant<Text>("LingBiValue");
    _xianYuanValue = Owner().FindDescendant<Text>("XianYuanValue");
    EventCenter::Subscribe(Events::CharacterNameChanged, *this,
                           [this](const std::string& name) { OnNameChanged(name); });
    // The subscription reports later changes only, so the current name is fetched once by hand.
    OnNameChanged(SaveManager::Get().PlayerName());
    SetOnClick(EnsureLingBiExchangeButton(), *this, [this] { OnLingBiExchangeClick(); });
    SetOnClick(EnsureSettingsButton(), *this, [this] { OnSettingsClick(); });
}

void TopResourceBarUI::OnUpdate() {
    // Real time is added up, and the remainder is kept: a timer at 3600.4 refreshes once and goes
    // on from 0.4.
    _resourceBarRefreshTimer += Time::RealDelta();
    if (_resourceBarRefreshTimer < RefreshSeconds)
        return;
    // Hours in the background are not made up for with a refresh in every frame.
    _resourceBarRefreshTimer = std::fmod(_resourceBarRefreshTimer, RefreshSeconds);
    SetText(_xiuWeiValue, FormatCultivation(RealmManager::Get().CurrentCultivation()));
    SetText(_lingBiValue, FormatNumber(EconomyManager::Get().LingBi()));
    SetText(_xianYuanValue, FormatNumber(EconomyManager::Get().XianYuan()));
}

void TopResourceBarUI::OnDestroy() {
    _lingBiExchangePopup.Close();
    Destroy(_settingsPanelInstance);
}

void TopResourceBarUI::OnNameChanged(std::string_view newName) {
    SetPlainText(_playerNameText, newName);
    // A character has just been created or restored, and its numbers should not trail its name.
    _resourceBarRefreshTimer = RefreshSeconds;
}

Button* TopResourceBarUI::EnsureLingBiExchangeButton() {
    if (Button* const own = Owner().Find<Button>("LingBiExchangeBtn"))
        return own;
    LayoutRect coins = _lingBiValue ? _lingBiValue->Owner().Rect() : LayoutRect{};
    // The coin text's right anchor decides where the plus button goes; without the text or a
    // positive anchor there is no place for it.
    const float right = coins.AnchorMax.X;
    if (!_lingBiValue || right <= 0)
        return nullptr;

    const auto plus = OpenTemplate(UiPrefabPaths::LingBiExchangePlusButton, Owner(),
                                   UiPrefabHierarchyBind::TryCompleteLingBiExchangePlusButtonRefs,
                                   "[TopResourceBarUI] 缺少 LingBiExchangePlusButton 预制体。");
    if (!plus)
        return nullptr;
    if (!plus->Button) {
        plus.Reject("[TopResourceBarUI] LingBiExchangePlusButton 预制体缺少 Button。");
        return nullptr;
    }
    // Makes room only once the button is known to exist, so a failure above leaves the coin text
    // at full width. With right at 0.5, the text ends at 0.48 and the button runs from 0.483 to
    // 0.499.
    coins.AnchorMax.X = right - PlusButtonWidth - PlusButtonGap;
    _lingBiValue->Owner().SetRect(coins);
    // The name is the one looked up at the top, so a second call finds this button and does not
    // narrow the text again.
    plus.Root->SetName("LingBiExchangeBtn");
    plus.Root->SetRect(Anchors(right - PlusButtonWidth, 0.12f, right - 0.001f, 0.88f));
    SetText(plus->LabelText, "+");
    return plus->Button;
}

Button* TopResourceBarUI::EnsureSettingsButton() {
    if (Button* const own = Owner().Find<Button>("SettingsBtn"))
        return own;
    return &UiBuild::TextButton(
        Owner(), "SettingsBtn", Anchors(0.9f, 0.12f, 0.995f, 0.88f), "设置",
        {.Ground = {0.18f, 0.14f, 0.22f, 0.85f}, .FontSize = 16, .LabelColor = {0.88f, 0.78f, 0.55f}});
}

void TopResourceBarUI::OnSettingsClick() {
    // Open receives the earlier panel, and its result replaces the handle that OnDestroy later
    // destroys.
    _settingsPanelInstance = SettingsPanelUI::Open(&Owner(), _settingsPanelInstance);
}

} // namespace Qavo
