/*
 * Keeps a table of tap paths that lead from the main screen to other screens, and the steps that
 * walk them out and back. FurnishForRoutes has to run first, since the routes count on the items,
 * companions and skills that it hands to the game's managers. Follow then taps along one route,
 * and ReturnToMainScreen taps or waits until the main screen is free again, so that the next route
 * starts from the same place. The way back uses no table: it looks at the screen anew after each
 * step.
 */
#include "Support/ScreenRoutes.h"

#include "Companion/CompanionManager.h"
#include "Companion/CompanionPool.h"
#include "Companion/RecruitSystem.h"
#include "Core/EconomyManager.h"
#include "Engine/Ui/Control.h"
#include "Equipment/EquipmentDatabase.h"
#include "Equipment/EquipmentManager.h"
#include "Equipment/GemDatabase.h"
#include "Inventory/InventoryManager.h"
#include "Inventory/ItemDatabase.h"
#include "Skill/SkillDatabase.h"
#include "Skill/SkillManager.h"
#include "Support/GameDriver.h"
#include "Support/OnScreen.h"

namespace Qavo {
namespace {

// Bounds the taps and waits of one ReturnToMainScreen. With nothing to tap, each step waits half a
// second, so a stuck screen is given up after 8 seconds.
constexpr int MostSteps = 16;
constexpr std::int64_t FateForDraws = 5000;

/// The controls by which a player would leave a screen, the most obvious first.
constexpr std::string_view Exits[]{"Close",     "BtnClose", "CloseBtn", "Cancel",    "BtnCancel",
                                   "CancelBtn", "Action1",  "Ok",       "RestartBtn"};

// Each call makes a new instance, so the weapon in the ring and the one that is worn never share
// state.
std::shared_ptr<EquipmentInstance> MakeWeapon() {
    return std::make_shared<EquipmentInstance>(
        EquipmentDatabase::GetRealmSet(1, EquipmentQuality::Treasure).at(IndexOf(EquipmentSlot::Weapon)));
}

// The slots are given by number because the routes name cells by number: InventoryItemCell_1 has
// to be the weapon, whose xiangqing leads to EquipmentComparePanel, while the stack in
// InventoryItemCell_0 leads to InventoryExpandPopup.
void FurnishRing() {
    InventoryManager& ring = InventoryManager::Get();
    const auto weapon = MakeWeapon();
    ring.RestoreSlotFromSave(0, ItemDatabase::XiuWeiDan, ItemData::StackLimit, nullptr);
    // The item is made from the data of the same instance that goes into the slot, so the two
    // describe one piece. The other slots hold no equipment and pass null.
    ring.RestoreSlotFromSave(1, ItemDatabase::CreateEquipmentItem(weapon->Data), 1, weapon);
    ring.RestoreSlotFromSave(2, ItemDatabase::RefineStone, ItemData::StackLimit, nullptr);
    ring.RestoreSlotFromSave(3, ItemDatabase::CreateGemItem(GemDatabase::All()[4]), 1, nullptr);
}

void FurnishRoster() {
    CompanionManager& roster = CompanionManager::Get();
    RecruitSystem::Get().ProcessDrawResult(CompanionPool::All().front());
    RecruitSystem::Get().ProcessDrawResult(CompanionPool::All().back());
    // The check keeps the toggle an addition: in an empty formation there is nobody whom it could
    // take out.
    if (roster.FormationCompanions().empty())
        std::ignore = roster.ToggleFormation(*roster.AllCompanions().front());
}

/// The path of something that lies over a control; empty when nothing does.
std::string FindCover() {
    // Placed once and handed to each hit test, so that all of them judge the same layout.
    const std::vector<PlacedWidget> widgets = PlaceWidgets();
    // A control counts as covered when a tap on the centre of its visible part would land on
    // another object. A tap that lands on nothing is passed over, and the first cover found ends
    // the search.
    for (const PlacedWidget& widget : widgets)
        if (dynamic_cast<const Control*>(widget.Source))
            if (const SceneObject* const top = Input::HitTest(VisiblePart(widget).Center(), widgets).Object)
                if (top != &widget.Source->Owner())
                    return top->Path();
    return "";
}

// Gives the point of the first exit that a tap can reach, or nothing. The order of the names
// decides, not that of the controls: where both Close and Action1 are reachable, Close wins.
std::optional<Vec2> FindExit(const GameDriver& game) {
    const std::vector<GameDriver::Reachable> controls = game.Controls();
    std::vector<std::string_view> exits(std::begin(Exits), std::end(Exits));
    // Comes last, so that open popups are closed before the character panel is called back.
    if (!game.Find("CompanionPanel"))
        exits.push_back("CompanionBtn");
    // The slash makes the whole last part of the path count: Close fits a path that ends in
    // /Close, but not one that ends in /BtnClose.
    for (const std::string_view exit : exits)
        for (const auto& [point, path] : controls)
            if (path.ends_with('/' + std::string(exit)))
                return point;
    return std::nullopt;
}

} // namespace

// The table is static, so the span stays valid after the return. A screen may stand in several
// rows, once for each state worth seeing, so its path is no unique key.
std::span<const ScreenRoute> ScreenRoutes() {
    // clang-format off
    static const ScreenRoute routes[]{
        {"Canvas", {"CharSlot_0"}},
        {"Canvas", {"CharSlot_1"}},
        {"LingBiExchangePopup", {"LingBiExchangeBtn", "Max"}},
        {"AutoSellEquipmentPanel", {"AutoSellPanelBtn"}},
        {"SettingsPanel", {"SettingsBtn", "ExportSaveCodeButton"}},
        {"SaveTransferImportPopup", {"SettingsBtn", "ExportSaveCodeButton", "ImportSaveCodeButton"}},

        {"AttributeAllocatePanel", {"CharSlot_0", "DetailBtn"}},
        {"AttributeAllocatePanel", {"CharSlot_1", "DetailBtn"}},
        {"FullAttrMorePanel", {"CharSlot_0", "MoreAttrBtn"}},
        {"FullAttrMorePanel", {"CharSlot_1", "MoreAttrBtn"}},
        {"CompanionReplacePopup", {"CharSlot_1", "ReplaceBtn"}},
        {"RecruitPanel", {"RecruitBtn"}},
        {"RecruitPanel", {"RecruitBtn", "Draw10"}},
        {"SkillPickerPanel", {"CharSlot_0", "ActiveSkillSlot_0"}},
        {"SkillPickerPanel", {"CharSlot_0", "PassiveSkillSlot_0"}},
        {"SkillDetailPanel", {"CharSlot_1", "ActiveSkillSlot_0"}},
        {"SkillDetailPanel", {"CharSlot_1", "PassiveSkillSlot_0"}},

        {"EquipmentPickerPanel", {"CharSlot_0", "EquipSlot_3"}},
        {"EquipmentPickerPanel", {"CharSlot_1", "EquipSlot_1"}},
        {"EquipmentComparePanel", {"CharSlot_0", "EquipSlot_3", "EquipmentPickerCell_0"}},
        {"EquipmentTooltipPanel", {"CharSlot_0", "EquipSlot_3", "CurrentRow/Detail"}},
        {"EquipmentGemPickerPanel", {"CharSlot_0", "EquipSlot_3", "CurrentRow/Detail", "SocketRow0"}},
        {"EquipmentRefinePanel", {"CharSlot_0", "EquipSlot_3", "CurrentRow/Detail", "xilian"}},
        {"EquipmentRefineConfirmPopup", {"CharSlot_0", "EquipSlot_3", "CurrentRow/Detail", "xilian", "BtnRefine"}},

        {"FunctionBar", {"InventoryBtn", "Tab_0", "InventoryItemCell_1"}},
        {"InventorySellPopup", {"InventoryBtn", "Tab_0", "InventoryItemCell_0", "Sell"}},
        {"InventoryExpandPopup", {"InventoryBtn", "Tab_0", "InventoryItemCell_0", "xiangqing"}},
        {"EquipmentComparePanel", {"InventoryBtn", "Tab_0", "InventoryItemCell_1", "xiangqing"}},
        {"BatchSellPopup", {"InventoryBtn", "InventoryPanel/B"}},

        {"Canvas", {"CaveBtn"}},
        {"Canvas", {"MarketBtn", "Tab_0"}},
        {"Canvas", {"MarketBtn", "Tab_1"}},
        {"Canvas", {"MarketBtn", "Tab_2"}},
        {"Canvas", {"MarketBtn", "Tab_3"}},
        {"Canvas", {"MarketBtn", "Tab_4"}},
        {"MarketBuyPopup", {"MarketBtn", "Tab_0", "MarketItemCell_0/Buy", "P10"}},
        {"MarketSkillDetailPopup", {"MarketBtn", "Tab_2", "MarketItemCell_0/CellDetail"}},
        {"Canvas", {"XianYuanBtn"}},
        {"MarketBuyPopup", {"XianYuanBtn", "MarketItemCell_0/Buy"}},
    };
    // clang-format on
    return routes;
}

void FurnishForRoutes() {
    FurnishRing();
    FurnishRoster();
    EconomyManager::Get().AddXianYuan(FateForDraws);
    // One skill of each kind, for the routes that open SkillPickerPanel from ActiveSkillSlot_0 and
    // from PassiveSkillSlot_0.
    SkillManager::Get().ForceLearnSkill(SkillDatabase::CoreActives().front());
    SkillManager::Get().ForceLearnSkill(SkillDatabase::CorePassives().front());
    if (!EquipmentManager::Get().GetEquipment(EquipmentSlot::Weapon))
        std::ignore = EquipmentManager::Get().Equip(MakeWeapon(), EquipmentSlot::Weapon);
}

// Has to start on the main screen. Each path is looked up on the screen that the tap before it
// left, so the order counts. Whether route.Screen has opened is left to the caller.
void Follow(GameDriver& game, const ScreenRoute& route) {
    for (const std::string_view path : route.Taps)
        game.Tap(path);
    // Some screens finish their layout in the frames after they open.
    game.RunFrames(2);
}

void ReturnToMainScreen(GameDriver& game) {
    for (int steps = 0; !App().IsQuitRequested(); ++steps) {
        const std::string cover = FindCover();
        // A missing cover is not enough, since another page may be open with all its controls
        // free.
        if (cover.empty() && game.Find("CompanionPanel"))
            return;
        // Stands after the test for success, so a main screen reached by the sixteenth step still
        // counts.
        if (steps == MostSteps)
            throw DriverError("no way back to the main screen from " + cover);
        // A popup may ignore taps at first, or leave by itself.
        const std::optional<Vec2> exit = FindExit(game);
        exit ? game.TapAt(*exit) : game.Wait(0.5, 0.25);
    }
}

} // namespace Qavo
