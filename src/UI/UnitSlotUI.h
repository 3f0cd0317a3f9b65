#pragma once

#include "UI/Refs/RefKinds.h"

namespace Qavo {

struct FighterEmblem;
struct UnitDisplayData;

/// One fighter's card. It shows what it is given and never reads the battle.
class UnitSlotUI final : public Component {
public:
    void UpdateDisplay(const UnitDisplayData& data);
    /// The look lasts until a living record is shown.
    void SetDead();
    void SetEmblem(const FighterEmblem& emblem);

private:
    void OnCreate() override;
    void UpdateShieldBar(const UnitDisplayData& data, float hpRatio);
    void SetDeadLook(bool dead);

    Handle<Text> _nameText;
    Handle<Text> _realmText;
    Handle<Image> _hpFill;
    Handle<Text> _hpText;
    Handle<Image> _mpFill;
    Handle<Text> _mpText;
    Handle<Image> _shieldFill;
    Handle<Image> _emblem;
    Handle<Image> _emblemRim;
    Handle<Image> _emblemBadge;
    Handle<SceneObject> _deadVeil;
    Color _originalHpColor;
    Color _originalNameColor;
};

} // namespace Qavo
