/*
 * Trades XianYuan for LingBi through a popup built from a template. The chosen amount is kept
 * solely as the text of the input field: the buttons rewrite that text, and the summary and the
 * confirmation read it back through one clamp. The upper bound is taken when the popup opens, so
 * confirming bounds the amount again by the balance of that moment, then spends, credits and saves
 * in that order.
 */
#include "Core/EconomyManager.h"
#include "Engine/Strings.h"
#include "Save/SaveManager.h"
#include "UI/FloatTip.h"
#include "UI/TopResourceBarUI.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace Qavo {
namespace {

// Typed text tops out at 999999999999, far inside the range of a 64-bit integer.
constexpr std::size_t AmountDigits = 12;
constexpr std::string_view NotEnoughXianYuan = "仙缘不足";
constexpr Color ExchangeTipColor{0.95f, 0.85f, 0.35f};
constexpr FloatTipStyle ExchangeTip{.Name = "ExchangeTip", .Seconds = 1.5f, .Rise = 60, .FadeFrom = 0.4f};

} // namespace

std::int64_t TopResourceBarUI::GetMaxExchangeableCount() {
    // The second bound keeps the product of amount and rate from overflowing 64 bits, however
    // large the balance is.
    return std::min(EconomyManager::Get().XianYuan(), std::numeric_limits<std::int64_t>::max() / LingBiPerXianYuan);
}

void TopResourceBarUI::OnLingBiExchangeClick() {
    // std::clamp requires a low bound that is not above the high one. A positive balance gives
    // _maxAmount at least 1, so the clamps to 1 and _maxAmount stay valid.
    if (EconomyManager::Get().XianYuan() <= 0)
        return ShowExchangeFloatTip(NotEnoughXianYuan);
    // The handle is about to be overwritten, and a popup still open would then have nothing left
    // to close it by.
    _lingBiExchangePopup.Close();
    BuildLingBiExchangePopup();
}

void TopResourceBarUI::BuildLingBiExchangePopup() {
    _maxAmount = GetMaxExchangeableCount();
    _lingBiExchangePopup = OpenTemplate(UiPrefabPaths::LingBiExchangePopup, GetCanvasOverlayMount(Owner()),
                                        UiPrefabHierarchyBind::TryCompleteLingBiExchangePopupRefs);
    const auto& popup = _lingBiExchangePopup;
    // The rate text and the buttons may be missing, as their helpers skip null. These two are read
    // without a check later on.
    if (!popup || !popup->SummaryText || !popup->AmountInput)
        return popup.Reject("[TopResourceBarUI] 缺少仙缘换灵币预制体。" +
                            MissingTemplateHint(UiPrefabPaths::LingBiExchangePopup));
    SetText(popup->RateText, fmt::format("汇率：1 仙缘 = {} 灵币", LingBiPerXianYuan));

    InputField& input = *popup->AmountInput;
    input.SetIntegerOnly(true);
    input.SetMultiLine(false);
    input.SetCharacterLimit(AmountDigits);
    // Typing refreshes the summary but leaves the text alone, so the player can empty the field;
    // the summary then counts it as 1.
    input.OnValueChanged.Replace(*this, [this](const std::string&) { RefreshSummary(); });
    SetAmount(1);

    // SetAmount clamps the step, so minus at 1 stays at 1 and plus at the maximum stays there.
    SetOnClick(popup->MinusButton, *this, [this] { SetAmount(ReadAmount() - 1); });
    SetOnClick(popup->PlusButton, *this, [this] { SetAmount(ReadAmount() + 1); });
    SetOnClick(popup->MaxButton, *this, [this] { SetAmount(_maxAmount); });
    SetOnClick(popup->OkButton, *this, [this] { ConfirmExchange(); });
    // A Button on the popup's root object, if it has one, closes the popup just as the cancel
    // button does.
    for (Button* const way : {popup->CancelButton.Get(), popup.Root->Get<Button>()})
        SetOnClick(way, *this, [this] { _lingBiExchangePopup.Close(); });
}

std::int64_t TopResourceBarUI::ReadAmount() const {
    // Text that is no number counts as 1. With a maximum of 50, "0" reads as 1 and "70" as 50.
    return std::clamp<std::int64_t>(ParseInt64(_lingBiExchangePopup->AmountInput->GetText()).value_or(1), 1,
                                    _maxAmount);
}

void TopResourceBarUI::SetAmount(std::int64_t amount) {
    _lingBiExchangePopup->AmountInput->SetText(std::to_string(std::clamp<std::int64_t>(amount, 1, _maxAmount)));
    RefreshSummary();
}

void TopResourceBarUI::RefreshSummary() {
    const std::int64_t amount = ReadAmount();
    SetText(_lingBiExchangePopup->SummaryText,
            fmt::format("消耗 <color=#ddaa66>{}</color> 仙缘 → 获得 <color=#ddaa66>{}</color> 灵币", amount,
                        amount * LingBiPerXianYuan));
}

void TopResourceBarUI::ConfirmExchange() {
    // The balance may have fallen since the popup opened. If it has risen, the summary still says what is spent.
    const std::int64_t amount = std::min(ReadAmount(), GetMaxExchangeableCount());
    // The amount has to be read before this, since it comes from the popup's own input field.
    _lingBiExchangePopup.Close();
    // A balance that fell to zero makes the amount 0 here. LingBi is credited after the spending
    // has succeeded, so a refusal changes neither balance.
    if (amount <= 0 || !EconomyManager::Get().SpendXianYuan(amount))
        return ShowExchangeFloatTip(NotEnoughXianYuan);
    EconomyManager::Get().AddLingBi(amount * LingBiPerXianYuan);
    // Saving waits until both balances have changed.
    SaveManager::Get().SaveAsync();
    ShowExchangeFloatTip(fmt::format("消耗 {} 仙缘，兑换 {} 灵币", amount, amount * LingBiPerXianYuan));
}

void TopResourceBarUI::ShowExchangeFloatTip(std::string_view message) {
    ShowFloatTip(GetCanvasOverlayMount(Owner()), message, ExchangeTipColor, ExchangeTip);
}

} // namespace Qavo
