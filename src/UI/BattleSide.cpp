/*
 * Keeps one side's unit cards in a grid of two columns and three rows, matching card and unit by
 * index. RebuildSideSlots creates the cards hidden, and UpdateSide then fills and shows them from
 * the unit list. Lunges take cards out of the container for a while, so SendHome can rebuild a
 * card's place from its slot index alone. Rebuilding first stops the lunges and brings those cards
 * back.
 */
#include "UI/BattleSide.h"

#include "Combat/CombatUnit.h"
#include "Core/DataStructs.h"
#include "UI/UiTemplate.h"

#include <algorithm>
#include <array>

namespace Qavo {
namespace {

// clang-format off
constexpr std::array<LayoutRect, BattleSide::MaxSlots> SlotAnchors{
    Anchors(0.02f, 0.67333f, 0.49f, 0.98f),    Anchors(0.51f, 0.67333f, 0.98f, 0.98f),
    Anchors(0.02f, 0.34667f, 0.49f, 0.65333f), Anchors(0.51f, 0.34667f, 0.98f, 0.65333f),
    Anchors(0.02f, 0.02f,    0.49f, 0.32667f), Anchors(0.51f, 0.02f,    0.98f, 0.32667f),
};
// clang-format on

/// A side's height on the reference screen, where every card covers its anchors exactly. A taller battle spreads the
/// rows rather than stretch the cards.
constexpr float ReferenceSideHeight = 558;

LayoutRect SlotHome(std::size_t index) {
    const LayoutRect& slot = SlotAnchors[index];
    const float middle = (slot.AnchorMin.Y + slot.AnchorMax.Y) / 2;
    // Both vertical anchors sit at the row's middle, so the height comes from SizeDelta alone
    // while the width still follows the side. The top row spans 0.30667 of 558, which gives cards
    // about 171 high whatever the side's height.
    return {.AnchorMin = {slot.AnchorMin.X, middle},
            .AnchorMax = {slot.AnchorMax.X, middle},
            .SizeDelta = {0, (slot.AnchorMax.Y - slot.AnchorMin.Y) * ReferenceSideHeight}};
}

void Show(UnitSlotUI& card, const CombatUnit& unit) {
    card.UpdateDisplay({.Name = unit.Name.empty() ? "???" : unit.Name,
                        .CurrentHP = unit.CurrentHP,
                        .MaxHP = unit.MaxHP,
                        .CurrentMP = unit.CurrentMP,
                        .MaxMP = unit.MaxMP,
                        .ShieldAmount = unit.ShieldAmount,
                        .IsAlive = unit.IsAlive()});
    if (!unit.IsAlive())
        card.SetDead();
}

} // namespace

void BattleSide::RebuildSideSlots(SceneObject& view, std::size_t count) {
    // Must come before the slots are cleared and the children destroyed: a card away on a lunge
    // has another parent, and DestroyChildren would miss it.
    RestoreSlotsToHome();
    _slots.clear();
    if (!_container)
        FindSide(view);
    const SceneObject* const prefab = Resources::LoadTemplate(_prefabPath);
    if (!_container || !prefab)
        return;

    _container->DestroyChildren();
    // At most MaxSlots cards are made, which also keeps the index into SlotAnchors in range.
    _slots.resize(std::min(count, MaxSlots));
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        SceneObject& card = _container->Instantiate(*prefab);
        card.SetName(_slotPrefix + std::to_string(i));
        card.SetRect(SlotHome(i));
        card.SetActive(false);
        _slots[i] = {.Card = &card.GetOrAdd<UnitSlotUI>()};
    }
}

void BattleSide::FindSide(SceneObject& view) {
    _container = view.Find(_containerName);
    if (!_container)
        _container = view.FindDescendant(_containerName);
}

void BattleSide::UpdateSide(const UnitList& units) {
    // Units beyond the last card are not drawn: of eight units with six cards, the last two are
    // left out.
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        SetShown(_slots[i].Card, i < units.size());
        if (_slots[i].Card && i < units.size())
            Show(*_slots[i].Card, *units[i]);
    }
}

void BattleSide::ShowEverySlot() {
    for (const Slot& slot : _slots)
        SetShown(slot.Card, true);
}

BattleSide::Slot* BattleSide::SlotOf(const CombatUnit* unit, const UnitList& units) {
    // Units are matched by address, and only a slot whose card still exists is returned. The
    // pointer leads into _slots, so it must not be kept across a RebuildSideSlots.
    for (std::size_t i = 0; i < std::min(units.size(), _slots.size()); ++i)
        if (units[i].get() == unit && _slots[i].Card)
            return &_slots[i];
    return nullptr;
}

void BattleSide::SendHome(const SceneObject& card) {
    // Earlier cards may be away on lunges of their own.
    int siblingIndex = 0;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (!_slots[i].Card || !_container)
            continue;
        SceneObject& object = _slots[i].Card->Owner();
        if (&object == &card) {
            object.SetParent(*_container);
            object.SetSiblingIndex(siblingIndex);
            object.SetRect(SlotHome(i));
            return;
        }
        // Only cards now in the container count towards the index. If card 0 is away, card 2
        // returns to index 1 behind card 1; card 0 later returns to index 0 and so comes before
        // both.
        if (object.Parent() == _container)
            ++siblingIndex;
    }
}

void BattleSide::RestoreSlotsToHome() {
    for (Slot& slot : _slots) {
        // A stopped lunge never reaches its own SendHome, so the card is sent home here.
        slot.Lunge.Stop();
        if (slot.Card)
            SendHome(slot.Card->Owner());
    }
}

} // namespace Qavo
