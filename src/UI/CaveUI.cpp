/*
 * Shows the cave panel, with its levels, rates, spirit reserve and upgrade buttons, and passes
 * upgrade clicks to CaveManager. ShowInline toggles the panel; Build opens it, checks it and wires
 * the buttons before the first RefreshTexts. While it is open, events and successful upgrades
 * redraw all the texts, and OnUpdate redraws only the reserve about once a second. The
 * subscriptions outlive the panel, so the handlers they reach check first that it is open.
 */
#include "UI/CaveUI.h"

#include "Cave/CaveManager.h"
#include "Core/EventCenter.h"
#include "Engine/Format.h"
#include "Engine/Numbers.h"
#include "Engine/Strings.h"
#include "Engine/Time.h"
#include "Realm/RealmManager.h"
#include "UI/FloatTip.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Qavo {
namespace {

// This order ties each element to its row: buttons, name texts and cost texts are all indexed by
// it, so a change here must match the panel's layout.
constexpr std::array RootRows{FiveElement::Metal, FiveElement::Wood, FiveElement::Water, FiveElement::Fire,
                              FiveElement::Earth};
constexpr int FsRichSub = 35;
constexpr int FsRichSub2 = 23;
constexpr float ReserveRefreshSeconds = 1;

constexpr Color ColAccent{0.95f, 0.82f, 0.45f};
constexpr Color SuccessColor{0.37f, 0.82f, 0.62f};
constexpr Color RefusalColor{0.88f, 0.38f, 0.38f};
constexpr FloatTipStyle CaveTip{.Name = "CaveFloatTip",
                                .Rect = Anchors(0.06f, 0.42f, 0.94f, 0.58f),
                                .Seconds = 1.55f,
                                .Rise = 56,
                                .FadeFrom = 0.38f};

bool IsComplete(const CavePanelRefs& refs) {
    // The size test has to come first, because the range below runs over the first five buttons
    // without further checks. Buttons beyond the fifth are not looked at.
    return refs.TextCaveStats && refs.TextArrayStats && refs.BtnSpiritRoots.size() >= RootRows.size() &&
           std::all_of(refs.BtnSpiritRoots.begin(), refs.BtnSpiritRoots.begin() + RootRows.size(),
                       [](const Button* button) { return button; });
}

std::string CaveBlock(const CaveManager& cave) {
    // The multiplier includes the base of 1, which is taken off to show the bonus alone: 1.15 is
    // displayed as a bonus of 0.15, in percent form.
    return fmt::format("<b><color=#c4a35a>{}级洞府</color></b>\n"
                       "<size={}><color=#7a8aa0>洞府加成</color></size> <color=#9ec8d8>+{}</color>",
                       cave.CaveLevel(), FsRichSub, Percentage(cave.GetCaveLevelIdleCultivationMultiplier() - 1, 1));
}

std::string ArrayBlock(const CaveManager& cave) {
    // The size is used twice, so the arguments are numbered; fmt doesn't allow numbered and
    // automatic fields in one string.
    return fmt::format("<b><color=#5eb8c8>{0}级聚灵阵</color></b>\n"
                       "<size={1}><color=#7a8aa0>灵气产速</color></size>  {2} <size={1}>/秒</size>",
                       cave.SpiritGatheringArrayLevel(), FsRichSub2, Fixed(cave.GetLingQiPerSecond(), 2));
}

std::string IdleCultivationBlock(const CaveManager& cave) {
    // The cave's bare rate is first converted by RealmManager, so the panel shows the granted rate
    // rather than the base.
    const float perSecond = RealmManager::GetIdleCultivationGrantedFromBase(cave.GetCaveIdleCultivationPerSecondBare());
    return fmt::format("<b><color=#c4a35a>挂机修为</color></b>\n"
                       "<size={}><color=#7a8aa0>修为效率</color></size> <b><color=#7ec8e8>{}</color></b>"
                       "<color=#5c6570> / 秒</color>",
                       FsRichSub, Fixed(perSecond, 2));
}

} // namespace

void CaveUI::OnCreate() {
    for (const Event<> event :
         {Events::CaveStateChanged, Events::InventoryChanged, Events::EconomyChanged, Events::AttributeChanged})
        EventCenter::Subscribe(event, *this, [this] { RefreshTexts(); });
    EventCenter::Subscribe(Events::FloatTip, *this, [this](const std::string& text) {
        // The message's own text picks the colour: one containing "离线" gets the accent, and the
        // others are drawn as refusals.
        ShowCaveFloatTip(text, Contains(text, "离线") ? ColAccent : RefusalColor);
    });
    EventCenter::Subscribe(Events::CaveSuccessTip, *this,
                           [this](const std::string& text) { ShowCaveFloatTip(text, SuccessColor); });
}

void CaveUI::OnUpdate() {
    if (!_panel)
        return;
    _lingQiReserveRefreshTimer += Time::RealDelta();
    if (_lingQiReserveRefreshTimer < ReserveRefreshSeconds)
        return;
    // Keeps the part beyond the full second so that the rhythm doesn't drift: 1.03 leaves 0.03.
    // After a long frame of 3.5 s there is one refresh, not three.
    _lingQiReserveRefreshTimer = std::fmod(_lingQiReserveRefreshTimer, ReserveRefreshSeconds);
    ApplyLingQiReserveDisplay(CaveManager::Get().CurrentLingQi(), CaveManager::Get().GetMaxLingQi());
}

void CaveUI::ShowInline(SceneObject& parent) {
    if (_panel)
        HideInline();
    else
        Build(parent);
}

void CaveUI::Build(SceneObject& parent) {
    _panel = OpenTemplate(UiPrefabPaths::CavePanel, parent, UiPrefabHierarchyBind::TryCompleteCavePanelRefs,
                          "[CaveUI] 缺少洞府预制体。");
    if (!_panel)
        return;
    // Checked before any wiring, since the loop below indexes the five root buttons without
    // testing the list's size.
    if (!IsComplete(*_panel))
        return _panel.Reject(fmt::format("[CaveUI] {} 缺少状态文本或五个灵根按钮。", UiPrefabPaths::CavePanel));
    WireUpgrade(_panel->BtnUpgradeCave, [] { return CaveManager::Get().TryUpgradeCave(); });
    WireUpgrade(_panel->BtnUpgradeArray, [] { return CaveManager::Get().TryUpgradeSpiritArray(); });
    for (std::size_t row = 0; row < RootRows.size(); ++row)
        WireUpgrade(_panel->BtnSpiritRoots[row],
                    [row] { return CaveManager::Get().TryUpgradeSpiritRootRank(RootRows[row]); });
    RefreshTexts();
}

void CaveUI::WireUpgrade(Button* button, std::function<bool()> upgrade) {
    SetOnClick(button, *this, [this, upgrade = std::move(upgrade)] {
        // A refused upgrade returns false and leaves the texts as they are.
        if (upgrade())
            RefreshTexts();
    });
}

void CaveUI::RefreshTexts() {
    if (!_panel)
        return;
    const CaveManager& cave = CaveManager::Get();
    SetText(_panel->TextCaveStats, CaveBlock(cave));
    SetText(_panel->TextArrayStats, ArrayBlock(cave));
    SetText(_panel->TextRightCult, IdleCultivationBlock(cave));
    ApplyLingQiReserveDisplay(cave.CurrentLingQi(), cave.GetMaxLingQi());
    // The reserve has just been drawn, so the next timed refresh is a full second away.
    _lingQiReserveRefreshTimer = 0;
    SetText(_panel->TextDetailCave, cave.GetCaveUpgradeHint());
    SetText(_panel->TextDetailArray, cave.GetArrayUpgradeHint());
    for (std::size_t row = 0; row < RootRows.size(); ++row) {
        // Name and cost lists may be shorter than the five rows, as IsComplete doesn't check them;
        // rows without a text are skipped.
        if (row < _panel->SpiritRootNameTexts.size())
            SetText(_panel->SpiritRootNameTexts[row], cave.GetSpiritRootButtonNameLine(RootRows[row]));
        if (row < _panel->SpiritRootCostTexts.size())
            SetText(_panel->SpiritRootCostTexts[row], cave.GetSpiritRootButtonCostLine(RootRows[row]));
    }
}

void CaveUI::ApplyLingQiReserveDisplay(std::int64_t current, std::int64_t capacity) {
    // Callers must have checked that the panel is open. Without a capacity only the current amount
    // is written and the bar is empty, which also avoids dividing by zero.
    SetText(_panel->TextLingQiNums, capacity > 0 ? Grouped(current) + " / " + Grouped(capacity) : Grouped(current));
    // 2500 of 10000 fills a quarter of the bar. An amount above the capacity fills it completely,
    // while the text still shows the real figure.
    const float ratio = capacity > 0 ? Clamp01(static_cast<float>(current) / static_cast<float>(capacity)) : 0;
    if (_panel->LingQiFill)
        _panel->LingQiFill->Owner().SetRect(Anchors(0, 0, ratio, 1));
}

void CaveUI::ShowCaveFloatTip(std::string_view message, const Color& color) {
    // Tips hang on the panel's root, so those that arrive while it is closed are dropped.
    if (_panel && !message.empty())
        ShowFloatTip(*_panel.Root, message, color, CaveTip);
}

} // namespace Qavo
