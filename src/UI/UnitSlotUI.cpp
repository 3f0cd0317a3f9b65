/*
 * Draws one fighter's card from the display data it is given. OnCreate looks up the card's
 * elements by name and remembers their living colours, which must happen before the first dead
 * look overwrites them. UpdateDisplay then refreshes texts and bars, while SetDead empties the
 * health bar and greys the card until a living record arrives. The shield shares the health bar's
 * space, so its position depends on the health ratio.
 */
#include "UI/UnitSlotUI.h"

#include "Core/DataStructs.h"
#include "Engine/Numbers.h"
#include "UI/FighterEmblem.h"
#include "UI/UiTemplate.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qavo {
namespace {

constexpr Color DeadHpColor{0.3f, 0.3f, 0.3f, 0.5f};
constexpr Color DeadNameColor{0.5f, 0.5f, 0.5f};
constexpr Color ShieldColor = White.WithAlpha(0.7f);
// Slightly under 1, so that a health ratio a rounding error short of full still counts as full.
constexpr float FullHealthRatio = 0.9999f;

float Ratio(float value, float maximum) {
    // A maximum of zero gives an empty bar instead of a division by zero.
    return maximum > 0 ? Clamp01(value / maximum) : 0;
}

void ApplyHorizontalFill(Image* fill, float ratio) {
    if (!fill)
        return;
    // The rect goes back to its defaults, so the fill amount alone decides how long the bar looks.
    fill->Owner().SetRect({});
    fill->SetType(ImageType::Filled).SetFillAmount(ratio);
}

void ShowBar(Image* fill, Text* numbers, float value, float maximum) {
    ApplyHorizontalFill(fill, Ratio(value, maximum));
    SetText(numbers, fmt::format("{}/{}", RoundToInt64(value), RoundToInt64(maximum)));
}

void ShowSprite(Image* image, std::string_view name) {
    // An empty name hides the image, and the sprite lookup is skipped for it.
    SetShown(image, !name.empty());
    if (!name.empty())
        SetSprite(image, name);
}

} // namespace

void UnitSlotUI::OnCreate() {
    const SceneObject& card = Owner();
    _nameText = card.FindDescendant<Text>("NameText");
    _realmText = card.FindDescendant<Text>("RealmText");
    _hpFill = card.FindDescendant<Image>("HpFill");
    _hpText = card.FindDescendant<Text>("HpText");
    _mpFill = card.FindDescendant<Image>("MpFill");
    _mpText = card.FindDescendant<Text>("MpText");
    _shieldFill = card.FindDescendant<Image>("ShieldFill");
    _emblem = card.FindDescendant<Image>("Emblem");
    _emblemRim = card.FindDescendant<Image>("EmblemRim");
    _emblemBadge = card.FindDescendant<Image>("EmblemBadge");
    _deadVeil = card.FindDescendant("DeadVeil");
    if (_hpFill)
        _originalHpColor = _hpFill->GetColor();
    if (_nameText)
        _originalNameColor = _nameText->GetColor();
}

void UnitSlotUI::UpdateDisplay(const UnitDisplayData& data) {
    SetPlainText(_nameText, data.Name);
    SetText(_realmText, data.RealmName);
    // A record of a dead fighter with no health leaves the look as it is: it neither lifts the
    // dead look nor sets it, which is left to SetDead.
    if (data.IsAlive || data.CurrentHP > 0)
        SetDeadLook(false);
    ShowBar(_hpFill, _hpText, data.CurrentHP, data.MaxHP);
    UpdateShieldBar(data, Ratio(data.CurrentHP, data.MaxHP));
    ShowBar(_mpFill, _mpText, data.CurrentMP, data.MaxMP);
}

void UnitSlotUI::SetDead() {
    ApplyHorizontalFill(_hpFill, 0);
    SetDeadLook(true);
}

void UnitSlotUI::SetEmblem(const FighterEmblem& emblem) {
    ShowSprite(_emblem, emblem.Picture);
    ShowSprite(_emblemBadge, emblem.Badge);
    SetShown(_emblemRim, emblem.Rim.has_value());
    if (emblem.Rim)
        SetTint(_emblemRim, *emblem.Rim);
}

void UnitSlotUI::SetDeadLook(bool dead) {
    SetTint(_hpFill, dead ? DeadHpColor : _originalHpColor);
    if (_nameText)
        _nameText->SetColor(dead ? DeadNameColor : _originalNameColor);
    SetShown(_deadVeil, dead);
}

void UnitSlotUI::UpdateShieldBar(const UnitDisplayData& data, float hpRatio) {
    if (!_hpFill)
        return;
    // A card without a shield image gets one on first use, beside the health fill under the same
    // parent, so that both measure their anchors against the same box.
    if (!_shieldFill)
        _shieldFill = &_hpFill->Owner().Parent()->CreateChild("ShieldFill").Add<Image>().SetColor(ShieldColor);
    // Measured against maximum health, not a maximum of its own: a shield of 50 with 200 health is
    // a quarter of the bar. Ratio caps it at 1.
    const float shield = Ratio(data.ShieldAmount, data.MaxHP);
    SetShown(_shieldFill, shield > 0);
    // As the last sibling it comes after the health fill, which it has to cover when health is
    // full.
    if (shield > 0)
        _shieldFill->Owner().SetAsLastSibling();
    // A full bar has no room after the health, so there the shield covers its end.
    const float left = hpRatio >= FullHealthRatio ? 1 - shield : hpRatio;
    // Health 0.6 and shield 0.25 span 0.6 to 0.85. Health 0.9 and shield 0.3 are cut off at 1.
    // Full health with shield 0.25 spans 0.75 to 1.
    _shieldFill->Owner().SetRect(Anchors(left, 0, std::min(1.0f, left + shield), 1));
}

} // namespace Qavo
