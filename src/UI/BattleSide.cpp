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

void BattleSide::Rebuild(SceneObject& view, std::size_t count) {
    ResetPositions();
    _slots.clear();
    _container = view.Find(_containerName);
    if (!_container)
        _container = view.FindDescendant(_containerName);
    const SceneObject* const prefab = Resources::LoadTemplate(_prefabPath);
    if (!_container || !prefab)
        return;

    _container->DestroyChildren();
    for (std::size_t i = 0; i < std::min(count, MaxSlots); ++i) {
        SceneObject& card = _container->Instantiate(*prefab);
        card.SetName(_slotPrefix + std::to_string(i));
        card.SetRect(SlotAnchors[i]);
        card.SetActive(false);
        _slots.push_back({.Card = &card.GetOrAdd<UnitSlotUI>()});
    }
}

void BattleSide::Update(const UnitList& units) {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        SetShown(_slots[i].Card, i < units.size());
        if (_slots[i].Card && i < units.size())
            Show(*_slots[i].Card, *units[i]);
    }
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
            object.SetRect(SlotAnchors[i]);
            return;
        }
        if (object.Parent() == _container)
            ++siblingIndex;
    }
}

void BattleSide::ResetPositions() {
    for (Slot& slot : _slots) {
        slot.Lunge.Stop();
        if (slot.Card)
            SendHome(slot.Card->Owner());
    }
}

} // namespace Qavo
