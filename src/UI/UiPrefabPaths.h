/*
 * Gathers the resource paths of the UI templates, together with the lookup of the reference holder
 * on an instance made from one. A screen passes a path to OpenTemplate, which loads and
 * instantiates the template, asks GetPanelRefs for its holder and adds one if there is none. The
 * paths carry neither the assets folder nor the file extension; MissingTemplateHint adds both when
 * it names the file to look for.
 */
#pragma once

#include "Engine/SceneObject.h"

#include <string_view>

namespace Qavo::UiPrefabPaths {

// Ends in a slash, so a template name can be appended directly. The paths below spell the folder
// out instead of using this constant, so moving the folder means changing them as well.
inline constexpr std::string_view Root = "UI/Prefabs/";

// Here and below, the part after the folder equals the constant's name. The compiler can't check
// that a template exists: a misspelt path shows up at run time, when loading yields null.
inline constexpr std::string_view CreateCharacterPanel = "UI/Prefabs/CreateCharacterPanel";
inline constexpr std::string_view OfflineRewardPopup = "UI/Prefabs/OfflineRewardPopup";
// TopResourceBarUI rejects an instance whose holder ends up without a summary text or an amount
// input, so an edited template must keep both.
inline constexpr std::string_view LingBiExchangePopup = "UI/Prefabs/LingBiExchangePopup";
inline constexpr std::string_view LingBiExchangePlusButton = "UI/Prefabs/LingBiExchangePlusButton";
inline constexpr std::string_view VictoryPopupPanel = "UI/Prefabs/VictoryPopupPanel";
inline constexpr std::string_view InventoryPanel = "UI/Prefabs/InventoryPanel";
inline constexpr std::string_view InventorySellPopup = "UI/Prefabs/InventorySellPopup";
inline constexpr std::string_view BatchSellPopup = "UI/Prefabs/BatchSellPopup";
inline constexpr std::string_view AutoSellEquipmentPanel = "UI/Prefabs/AutoSellEquipmentPanel";
inline constexpr std::string_view InventoryExpandPopup = "UI/Prefabs/InventoryExpandPopup";
// The XianYuan mall's note for a missing panel says that it reuses the market's panel, so changes
// to this template concern both shops.
inline constexpr std::string_view MarketPanel = "UI/Prefabs/MarketPanel";
inline constexpr std::string_view MarketBuyPopup = "UI/Prefabs/MarketBuyPopup";
inline constexpr std::string_view MarketSkillDetailPopup = "UI/Prefabs/MarketSkillDetailPopup";
inline constexpr std::string_view CavePanel = "UI/Prefabs/CavePanel";
inline constexpr std::string_view SkillPickerPanel = "UI/Prefabs/SkillPickerPanel";
inline constexpr std::string_view SkillPickerSkillCell = "UI/Prefabs/SkillPickerSkillCell";
inline constexpr std::string_view SkillDetailPanel = "UI/Prefabs/SkillDetailPanel";
inline constexpr std::string_view EquipmentPickerPanel = "UI/Prefabs/EquipmentPickerPanel";
inline constexpr std::string_view EquipmentPickerCell = "UI/Prefabs/EquipmentPickerCell";
inline constexpr std::string_view InventoryItemCell = "UI/Prefabs/InventoryItemCell";
// The mall adapts its cells through MarketItemCellRefs, setting their ground and their description
// text.
inline constexpr std::string_view MarketItemCell = "UI/Prefabs/MarketItemCell";
inline constexpr std::string_view CompanionReplacePopup = "UI/Prefabs/CompanionReplacePopup";
inline constexpr std::string_view CompanionPickCell = "UI/Prefabs/CompanionPickCell";
inline constexpr std::string_view RecruitPanel = "UI/Prefabs/RecruitPanel";
inline constexpr std::string_view RecruitExchangeCell = "UI/Prefabs/RecruitExchangeCell";
inline constexpr std::string_view RecruitDrawResultCell = "UI/Prefabs/RecruitDrawResultCell";
inline constexpr std::string_view EquipmentTooltipPanel = "UI/Prefabs/EquipmentTooltipPanel";
inline constexpr std::string_view EquipmentComparePanel = "UI/Prefabs/EquipmentComparePanel";
inline constexpr std::string_view EquipmentTooltipSocketButton = "UI/Prefabs/EquipmentTooltipSocketButton";
inline constexpr std::string_view EquipmentTooltipActionButton = "UI/Prefabs/EquipmentTooltipActionButton";
inline constexpr std::string_view EquipmentGemPickerPanel = "UI/Prefabs/EquipmentGemPickerPanel";
inline constexpr std::string_view EquipmentGemListCell = "UI/Prefabs/EquipmentGemListCell";
inline constexpr std::string_view EquipmentRefinePanel = "UI/Prefabs/EquipmentRefinePanel";
inline constexpr std::string_view EquipmentRefineConfirmPopup = "UI/Prefabs/EquipmentRefineConfirmPopup";
inline constexpr std::string_view PlayerSlot = "UI/Prefabs/PlayerSlot";
inline constexpr std::string_view EnemySlot = "UI/Prefabs/EnemySlot";
inline constexpr std::string_view SettingsPanel = "UI/Prefabs/SettingsPanel";
inline constexpr std::string_view SaveTransferImportPopup = "UI/Prefabs/SaveTransferImportPopup";
inline constexpr std::string_view SaveTransferImportSuccessPopup = "UI/Prefabs/SaveTransferImportSuccessPopup";
inline constexpr std::string_view SaveTransferImportFailPopup = "UI/Prefabs/SaveTransferImportFailPopup";
inline constexpr std::string_view AttributeAllocatePanel = "UI/Prefabs/AttributeAllocatePanel";
inline constexpr std::string_view FullAttrMorePanel = "UI/Prefabs/FullAttrMorePanel";

/// The holder on a template instance: on its root, else the first below it, inactive objects included.
template <class Refs>
[[nodiscard]] Refs* GetPanelRefs(const SceneObject* root) {
    // Inactive objects are searched too, because a template may be saved with its panel hidden. A
    // null result is no error in itself: OpenTemplate answers it by adding a fresh holder to the
    // root.
    return root ? root->GetInChildren<Refs>(Search::IncludeInactive) : nullptr;
}

} // namespace Qavo::UiPrefabPaths
