#include "UI/BattleSide.h"

#include "Combat/CombatUnit.h"
#include "Core/DataStructs.h"
#include "UI/UiTemplate.h"

#include <algorithm>
#include <array>

namespace Qavo {
namespace {

constexpr std::size_t Columns = 2;
// clang-format off
constexpr std::array<LayoutRect, BattleSide::MaxSlots> SlotAnchors{
    Anchors(0.02f, 0.67333f, 0.49f, 0.98f),    Anchors(0.51f, 0.67333f, 0.98f, 0.98f),
    Anchors(0.02f, 0.34667f, 0.49f, 0.65333f), Anchors(0.51f, 0.34667f, 0.98f, 0.65333f),
    Anchors(0.02f, 0.02f,    0.49f, 0.32667f), Anchors(0.51f, 0.02f,    0.98f, 0.32667f),
};
// clang-format on

/// A card's height in a field of the reference screen's. A taller field spreads the rows rather than stretch the cards.
constexpr float CardHeight = 171;

/// A fighter who has a side to itself fills more of it.
constexpr float LoneCardScale = 1.4f;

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
    RestoreSlotsToHome();
    _slots.clear();
    if (!_container)
        FindSide(view);
    const SceneObject* const prefab = Resources::LoadTemplate(_prefabPath);
    if (!_container || !prefab)
        return;

    _container->DestroyChildren();
    _slots.resize(std::min(count, MaxSlots));
    CentreCards();
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        SceneObject& card = _container->Instantiate(*prefab);
        card.SetName(_slotPrefix + std::to_string(i));
        card.SetRect(SlotHome(i));
        card.SetActive(false);
        _slots[i] = {.Card = &card.GetOrAdd<UnitSlotUI>(), .HasHeadroom = count <= Columns};
    }
}

void BattleSide::FindSide(SceneObject& view) {
    _container = view.Find(_containerName);
    if (!_container)
        _container = view.FindDescendant(_containerName);
}

void BattleSide::CentreCards() {
    Box used{SlotAnchors[0].AnchorMin, SlotAnchors[0].AnchorMax};
    for (const LayoutRect& slot : std::span(SlotAnchors).first(_slots.size()))
        used = used.Union({slot.AnchorMin, slot.AnchorMax});
    _shift = Vec2{0.5f, 0.5f} - used.Center();
}

LayoutRect BattleSide::SlotHome(std::size_t index) const {
    const LayoutRect& slot = SlotAnchors[index];
    const float middle = (slot.AnchorMin.Y + slot.AnchorMax.Y) / 2 + _shift.Y;
    LayoutRect home{.AnchorMin = {slot.AnchorMin.X + _shift.X, middle},
                    .AnchorMax = {slot.AnchorMax.X + _shift.X, middle},
                    .SizeDelta = {0, CardHeight}};
    if (_slots.size() == 1)
        home.Scale = {LoneCardScale, LoneCardScale};
    return home;
}

void BattleSide::UpdateSide(const UnitList& units) {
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
        if (object.Parent() == _container)
            ++siblingIndex;
    }
}

void BattleSide::RestoreSlotsToHome() {
    for (Slot& slot : _slots) {
        slot.Lunge.Stop();
        if (slot.Card)
            SendHome(slot.Card->Owner());
    }
}

} // namespace Qavo
