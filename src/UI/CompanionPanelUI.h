/*
 * Shows the party's cards and the details of the selected character, whether player or companion.
 * `_selectedIndex` is the shared state: a card tap changes it, and the figures, breakthrough block
 * and button texts are then read again from the managers for that index. Cards, breakthroughs,
 * point allocation and the attribute sheet have a source file each. The three popups are held as
 * opened templates, and testing one tells whether it is open.
 */
#pragma once

#include "Companion/CompanionTemplate.h"
#include "Core/AttributeType.h"
#include "Core/Enums.h"
#include "UI/Refs/CharacterRefs.h"
#include "UI/UiTemplate.h"

#include <memory>

namespace Qavo {

class CompanionData;
class EquipmentPanelUI;
class SkillSlotUI;
struct EquipmentInstance;

/// The party's cards, and the figures, breakthrough, equipment and skills of the selected one. A character index of 0
/// is the player, and k the k-th place of the formation, which may be empty.
class CompanionPanelUI final : public Component {
public:
    // Charged once per reset, however many points come back.
    static constexpr int AttributeResetXianYuanCost = 100;

    // Takes 0 for the player up to CompanionManager::MaxFormationSize. An empty place may be
    // selected too, and the breakthrough block then shows dashes.
    void SelectCard(int index);
    void RefreshAll();
    // Builds no objects: it redraws the cards found under CharListArea. It can also move the
    // selection to the player, when the selected place turns out to be empty.
    void CreateCharacterCards();
    void UpdateCardRealm() { CreateCharacterCards(); }

    /// Null for the player and for an empty place.
    [[nodiscard]] std::shared_ptr<CompanionData> GetSelectedCompanion() const;
    // Needed besides GetSelectedCompanion, whose null stands for the player as well as for an
    // empty place.
    [[nodiscard]] bool IsSelectedSlotEmpty() const;
    [[nodiscard]] std::shared_ptr<EquipmentInstance> GetCurrentEquipment(EquipmentSlot slot) const;

    [[nodiscard]] static CompanionRarity GetCompanionRarity(const CompanionData* comp);
    /// The value that the character takes into the next fight.
    [[nodiscard]] static float GetDisplayedCombatAttributeValue(AttributeType attr, int charIndex,
                                                                const CompanionData* comp);
    [[nodiscard]] static std::string FormatNumber(float value);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void WireButtons();
    void SubscribeToEvents();
    Routine DelayInit();
    Routine RefreshOnceCharacterIsLoaded();
    void SetupEquipmentSlots();
    void RefreshAttributes();
    void RefreshEquipSlotLabels();
    void RefreshSkillSlots();
    void OnGemChangedRefreshAttributes();
    void OnRecruitClick();

    void OnFloatTip(std::string_view msg);
    void ShowFloatTip(std::string_view msg, const Color& color);
    void ShowPopup(std::string_view msg, const Color& color);
    /// Tells the player when the selected place is empty.
    [[nodiscard]] bool RequireCharacter();

    // Cards and formation

    [[nodiscard]] static Color RarityColor(const CompanionData& comp);
    [[nodiscard]] SceneObject* FindCard(int index) const;
    void DrawCard(SceneObject& card, int index);
    void RefreshSlotHighlight();
    void UpdateReplaceButtonText();
    void OnFormationChanged();
    void OnReplaceClick();
    void ShowCandidates(const SceneObject& cellTemplate, std::vector<std::shared_ptr<CompanionData>> candidates);
    // A null `leaver` means that the place was vacant when the list was opened.
    void ChooseCandidate(CompanionData& candidate, int place, CompanionData* leaver);

    // Breakthroughs

    [[nodiscard]] std::string SelectedRealmName() const;
    void RefreshBreakthroughInfo();
    void OnBreakthroughClick();
    void OnBreakthroughResult();
    void OnBreakthroughSuccess();
    void OnBreakthroughFailed();
    void OnUseDanClick();

    // Point allocation

    void ToggleDetailPanel();
    void OpenAllocatePanel();
    void CloseAllocatePanel() { _allocatePanel.Close(); }
    void RefreshAllocatePanel();
    // Needs an open panel, and must run after the row values are written, because it replaces the
    // wisdom value with a dash.
    void ApplyWisdomRowForAllocatePanel(bool hideWisdomRow);
    void TryAllocatePoints(std::size_t attrIndex, int points);
    // This and its counterpart dereference the panel without a test, so call them only while it is
    // open.
    void ShowAllocateResetConfirm() { SetShown(_allocatePanel->ConfirmResetLayer, true); }
    void HideAllocateResetConfirm() { SetShown(_allocatePanel->ConfirmResetLayer, false); }
    void OnAllocateResetConfirmed();

    // The full attribute sheet

    void ToggleFullAttrPanel();
    void OpenFullAttrMorePanel();
    // `selectedComp` and `charIndex` must describe the same character, with null going with index
    // 0.
    static void PopulateFullAttrScrollContent(SceneObject& content, const CompanionData* selectedComp, int charIndex);

    Handle<Text> _realmText;
    Handle<Text> _atkText;
    Handle<Text> _ftkText;
    Handle<Text> _hpText;
    Handle<Text> _physDefText;
    Handle<Text> _magDefText;
    Handle<Text> _aptText;
    Handle<Button> _detailBtn;
    Handle<Button> _moreAttrBtn;
    Handle<Text> _breakthroughCostText;
    Handle<Image> _cultivationFill;
    Handle<Text> _successRateText;
    Handle<Text> _failureLossText;
    Handle<Button> _breakthroughBtn;
    Handle<Text> _realmDanText;
    Handle<Image> _pillIcon;
    Handle<Button> _useDanBtn;
    Handle<Button> _recruitBtn;
    Handle<Button> _trainBtn;
    Handle<Button> _replaceBtn;

    // The candidate list copies this when it opens, so a later selection does not redirect a
    // choice made there.
    int _selectedIndex = 0;
    // Real seconds since the breakthrough block was last drawn for an occupied place.
    float _breakthroughCultivationUiTimer = 0;
    Handle<EquipmentPanelUI> _equipPanel;
    Handle<SkillSlotUI> _skillSlotUI;
    Handle<SceneObject> _popup;
    Opened<CompanionReplacePopupRefs> _replacePopup;
    Opened<AttributeAllocatePanelRefs> _allocatePanel;
    Opened<FullAttrMorePanelRefs> _fullAttrPanel;
};

} // namespace Qavo
