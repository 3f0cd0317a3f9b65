#pragma once

#include "Engine/Ui/Widget.h"

#include <optional>

namespace Qavo {

/// Only what is on a canvas is drawn. A canvas takes no taps without an enabled PointerReceiver beside it.
class Canvas final : public Widget {
public:
    /// None for a canvas that draws in its place among its siblings.
    [[nodiscard]] std::optional<int> SortingOrder() const { return _sortingOrder; }
    /// A higher order draws above a lower one. A canvas with an order of its own is free of the masks around it.
    void SetSortingOrder(int order) { Change(_sortingOrder, order); }

    /// The outermost canvas at or above `object`, if any.
    [[nodiscard]] static Canvas* RootAround(const SceneObject& object);

    void Affect(Inherited& state, const Placement& where) const override;

private:
    void CopyFrom(const Component& original) override;

    std::optional<int> _sortingOrder;
};

/// Lets the canvas on the same object take taps.
class PointerReceiver final : public Component {};

/// Fades, locks or lets taps through everything under it.
class CanvasGroup final : public Widget {
public:
    [[nodiscard]] float Alpha() const { return _settings.Alpha; }
    void SetAlpha(float alpha) { Change(_settings.Alpha, alpha); }
    [[nodiscard]] bool IsInteractable() const { return _settings.IsInteractable; }
    void SetInteractable(bool interactable) { _settings.IsInteractable = interactable; }
    void SetBlocksPointer(bool blocks) { _settings.BlocksPointer = blocks; }

    void Affect(Inherited& state, const Placement& where) const override;

private:
    void CopyFrom(const Component& original) override;

    struct {
        float Alpha = 1;
        bool IsInteractable = true;
        bool BlocksPointer = true;
    } _settings;
};

/// Cuts everything under it to its rectangle.
class Mask final : public Widget {
public:
    void Affect(Inherited& state, const Placement& where) const override;
};

} // namespace Qavo
