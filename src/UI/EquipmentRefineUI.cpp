/*
 * Runs the panel that rerolls a piece's affixes, either all of them (reforge) or all but the
 * locked ones (refine). Show fills a run-local state, and RefreshPanel redraws everything that can
 * change from it after each lock or operation. An operation goes from its button through a
 * confirmation popup to the refine manager, and its outcome to Finish, which clears the locks and
 * tells the caller. Hide empties the state, so handlers and redraws have to cope with a panel that
 * has gone.
 */
#include "UI/EquipmentRefineUI.h"

#include "Core/EventCenter.h"
#include "Engine/Log.h"
#include "Engine/RunLocal.h"
#include "Equipment/EquipmentRefineManager.h"
#include "Inventory/InventoryManager.h"
#include "UI/EquipmentText.h"
#include "UI/EquipmentWidgets.h"
#include "UI/Refs/RefineRefs.h"
#include "UI/SortingOrders.h"
#include "UI/UiModalCanvas.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace Qavo::EquipmentRefineUI {
namespace {

using namespace EquipmentRefineManager;
using namespace EquipmentWidgets;

constexpr int MaxUses = EquipmentInstance::MaxRefineCount;
constexpr Color UsesLeftColor{0.4f, 0.8f, 0.88f};
constexpr Color UsedUpColor{0.95f, 0.35f, 0.35f};
constexpr float DisabledLabelAlpha = 0.5f;

// Target is set whenever RefreshPanel finds Refs, and the drawing functions rely on that. Confirm
// has its own handle because it is opened on the panel's parent and does not go away with the
// panel. LockedIndices holds positions in the target's affix list.
struct State {
    Handle<SceneObject> Panel;
    Handle<SceneObject> Confirm;
    Handle<EquipmentRefinePanelRefs> Refs;
    std::shared_ptr<EquipmentInstance> Target;
    bool IsCompanion = false;
    std::function<void()> OnChanged;
    std::set<int> LockedIndices;

    [[nodiscard]] int LockCount() const { return static_cast<int>(LockedIndices.size()); }
    [[nodiscard]] int ReforgeCost() const { return GetReforgeStoneCostFor(Target.get()); }
    // Depends on the number of locks, so each lock changes the price and the whole panel is
    // redrawn.
    [[nodiscard]] int RefineCost() const { return GetRefineStoneCostFor(LockCount(), Target.get()); }
};

State& Current() {
    return RunLocal<State>();
}

// Declared ahead because the two depend on each other: a redraw wires the lock toggles, and a
// toggle asks for a redraw.
void RefreshPanel();

void OnLockChanged(int index, bool isOn) {
    State& state = Current();
    if (!isOn)
        state.LockedIndices.erase(index);
    else if (state.LockCount() < MaxLockCount)
        state.LockedIndices.insert(index);
    else
        EventCenter::Publish(Events::FloatTip, fmt::format("最多锁定 {} 条词缀", MaxLockCount));
    // Needed for a refused lock too: the toggle has already switched itself on, and the redraw
    // sets it back from LockedIndices.
    RefreshPanel();
}

// Row i stands for affix i. A row past the end of the list, or one whose affix has no data, is
// hidden.
void RefreshAffixRow(const State& state, const EquipmentRefineAffixRowRefs& row, int index) {
    const std::vector<AffixInstance>& affixes = state.Target->Affixes;
    const bool hasAffix = index < std::ssize(affixes) && affixes[index].Data;
    SetShown(&row, hasAffix);
    if (!hasAffix)
        return;
    SetText(row.AffixNameText, EquipmentText::GetAffixDisplayLabel(*affixes[index].Data));
    SetText(row.AffixValueText, EquipmentText::AffixValue(affixes[index]));
    if (!row.LockToggle)
        return;
    const bool isLocked = state.LockedIndices.contains(index);
    // Set without notifying, or the redraw would call OnLockChanged, which redraws again.
    row.LockToggle->SetOnWithoutNotify(isLocked);
    // At the limit only the locked rows can still be clicked, so that a lock can be taken off.
    row.LockToggle->SetInteractable(isLocked || state.LockCount() < MaxLockCount);
    // Replaced and not added, because this runs at each redraw and a second handler would handle
    // the same click twice.
    row.LockToggle->OnValueChanged.Replace(row, [index](bool isOn) { OnLockChanged(index, isOn); });
}

// Being out of uses comes first, as it rules out both operations. The test for an empty list
// matters because 0 locks on 0 affixes would otherwise count as all locked.
std::string Warning(const State& state) {
    if (!state.Target->CanRefineOrReforge())
        return fmt::format("本件装备洗练/重铸次数已达 {} 次上限，无法再操作。", MaxUses);
    if (!state.Target->Affixes.empty() && state.LockCount() >= std::ssize(state.Target->Affixes))
        return "已锁定全部词缀，无可洗练对象（重铸将无视锁定全部重随）。";
    return "";
}

void ShowOperation(Button* button, Text* label, std::string_view text, bool isPossible) {
    SetInteractable(button, isPossible);
    SetText(label, text, White.WithAlpha(isPossible ? 1 : DisabledLabelAlpha));
}

void RefreshAffixRows(const State& state, const EquipmentRefinePanelRefs& refs) {
    for (int index = 0; index < std::ssize(refs.AffixRows); ++index)
        if (refs.AffixRows[index])
            RefreshAffixRow(state, *refs.AffixRows[index], index);
}

// The stones are counted anew at each redraw, since an operation spends them.
void RefreshFooter(const State& state, const EquipmentRefinePanelRefs& refs) {
    const std::int64_t reforgeStones = InventoryManager::Get().GetTotalCountOfItem(ReforgeStoneItemId);
    const std::int64_t refineStones = InventoryManager::Get().GetTotalCountOfItem(RefineStoneItemId);
    SetText(refs.StoneBalanceText, fmt::format("重铸石：{}    洗练石：{}", reforgeStones, refineStones));
    SetText(refs.CostText, fmt::format("重铸消耗：{} 重铸石    洗练消耗：{} 洗练石（锁 {} 条）", state.ReforgeCost(),
                                       state.RefineCost(), state.LockCount()));
    const std::string warning = Warning(state);
    SetText(refs.WarningText, warning);
    SetShown(refs.WarningText, !warning.empty());

    const bool canUse = state.Target->CanRefineOrReforge();
    // Only refining needs this. With 4 affixes and 2 locks there is something to reroll; with no
    // affixes 0 < 0 is false, so refining is off while reforging, which ignores the locks, stays
    // possible.
    const bool hasUnlockedAffix = state.LockCount() < std::ssize(state.Target->Affixes);
    ShowOperation(refs.ReforgeButton, refs.ReforgeButtonLabel, fmt::format("重铸（{} 重铸石）", state.ReforgeCost()),
                  canUse && reforgeStones >= state.ReforgeCost());
    ShowOperation(refs.RefineButton, refs.RefineButtonLabel, fmt::format("洗练（{} 洗练石）", state.RefineCost()),
                  canUse && refineStones >= state.RefineCost() && hasUnlockedAffix);
}

void RefreshPanel() {
    const State& state = Current();
    // The caller's callback in Finish may have closed the panel, and then Target is null as well.
    // This test keeps the code below from using it.
    if (!state.Refs)
        return;
    const EquipmentRefinePanelRefs& refs = *state.Refs;
    const EquipmentInstance& piece = *state.Target;
    ShowHeading(refs.TitleText, refs.SubtitleText, piece);
    // The remainder is held at 0, so a piece with 2 uses over the limit does not show -2.
    SetText(refs.CountText,
            fmt::format("已使用：{} / {}    剩余：{}", piece.RefineCount, MaxUses,
                        std::max(MaxUses - piece.RefineCount, 0)),
            piece.CanRefineOrReforge() ? UsesLeftColor : UsedUpColor);
    SetText(refs.HintText, fmt::format("勾选左侧锁可在洗练时保留该条（最多 {} 条）；", MaxLockCount));
    RefreshAffixRows(state, refs);
    RefreshFooter(state, refs);
}

// Needs an open panel, whose parent it mounts on. A popup that is still open is replaced, so there
// is one question at a time, and the handle in the state lets Hide take it down with the panel.
void ShowConfirm(std::string_view title, std::string_view description, std::function<void()> onYes) {
    State& state = Current();
    Destroy(state.Confirm);
    state.Confirm =
        OpenModal(UiPrefabPaths::EquipmentRefineConfirmPopup, *state.Panel->Parent(), SortingOrders::RefineConfirm,
                  "[EquipmentRefineUI] 缺少 EquipmentRefineConfirmPopup 预制体。");
    if (!state.Confirm)
        return;
    const auto& refs = BindRefs(*state.Confirm, UiPrefabHierarchyBind::TryCompleteEquipmentRefineConfirmPopupRefs);
    SetText(refs.TitleText, title);
    SetText(refs.DescText, description);
    SetOnClick(refs.CancelButton, refs, [] { Destroy(Current().Confirm); });
    SetOnClick(refs.ConfirmButton, refs, [onYes = std::move(onYes)] {
        Destroy(Current().Confirm);
        onYes();
    });
}

// A failure shows the manager's message, or a general one if it gave none, and keeps the locks so
// that the player can try again.
void Finish(std::string_view operation, const Outcome& outcome) {
    if (!outcome)
        return EventCenter::Publish(Events::FloatTip,
                                    outcome.Message.empty() ? fmt::format("{}失败", operation) : outcome.Message);
    EventCenter::Publish(Events::FloatTip, fmt::format("{}成功！", operation));
    // A lock is an index, and after either operation it would name another affix, or none.
    Current().LockedIndices.clear();
    // Copied, because the callback may call Show or Hide, and both replace the state that holds
    // the original.
    if (const std::function<void()> onChanged = Current().OnChanged)
        onChanged();
    RefreshPanel();
}

// The price in the question is the one at the click. The target is read from the state only when
// the player agrees.
void OnClickReforge() {
    ShowConfirm("重铸确认",
                fmt::format("确认消耗 <color=#6BD46B>{}</color> 颗重铸石重铸此装备？\n词缀将全部重新随机生成。",
                            Current().ReforgeCost()),
                [] { Finish("重铸", TryReforge(*Current().Target, Current().IsCompanion)); });
}

void OnClickRefine() {
    const State& state = Current();
    // Copied at the click, so the refining keeps exactly the affixes that the question counted.
    // The set gives the indices in ascending order.
    const std::vector<int> locked(state.LockedIndices.begin(), state.LockedIndices.end());
    ShowConfirm("洗练确认",
                fmt::format("确认消耗<color=#6BD46B> {} </color>颗洗练石洗练此装备？\n"
                            "锁定 <color=#FF6B6B>{}</color> 条词缀保持不变，\n其余将重新随机生成。",
                            state.RefineCost(), state.LockCount()),
                [locked] { Finish("洗练", TryRefine(*Current().Target, locked, Current().IsCompanion)); });
}

} // namespace

void Show(SceneObject& parent, std::shared_ptr<EquipmentInstance> piece, bool isCompanion,
          std::function<void()> onChanged) {
    if (!piece)
        return;
    // Also resets the state, so that no locks from the last piece carry over to this one by index.
    Hide();
    State& state = Current();
    state.Panel = OpenModal(UiPrefabPaths::EquipmentRefinePanel, parent, UiModalCanvas::StackedModalSortingOrder,
                            "[EquipmentRefineUI] 缺少 EquipmentRefinePanel 预制体。");
    if (!state.Panel)
        return;
    state.Refs = HolderOnPanel<EquipmentRefinePanelRefs>(*state.Panel);
    // The panel is already in the state here, so Hide can destroy it.
    if (!state.Refs) {
        Log::Error("[EquipmentRefineUI] EquipmentRefinePanelRefs 无法完成绑定。");
        return Hide();
    }
    // Set before the first RefreshPanel, which uses the target without testing it.
    state.Target = std::move(piece);
    state.IsCompanion = isCompanion;
    state.OnChanged = std::move(onChanged);

    EquipmentRefinePanelRefs& refs = *state.Refs;
    UiPrefabHierarchyBind::TryCompleteEquipmentRefinePanelRefs(refs.Owner(), refs);
    SetOnClick(refs.CloseButton, refs, Hide);
    SetOnClick(refs.ReforgeButton, refs, OnClickReforge);
    SetOnClick(refs.RefineButton, refs, OnClickRefine);
    ShowEmblem(refs.Owner(), *state.Target);
    RefreshPanel();
}

void Hide() {
    // The state is blank before either object is destroyed, and the local copy keeps the target
    // and the callback alive until both are done.
    const State closed = std::exchange(Current(), {});
    Destroy(closed.Confirm);
    Destroy(closed.Panel);
}

} // namespace Qavo::EquipmentRefineUI
