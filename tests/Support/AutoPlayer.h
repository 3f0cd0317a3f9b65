#pragma once

/// The habits of a steady player, who does only what the screens offer. Each does all that can be afforded now.
namespace Qavo::AutoPlayer {

/// Spends all immortal fate on draws, saves the points for the most gifted companion, and fields the five best.
void Recruit();
/// The hero leads, and the companions follow with nine breakthroughs for every ten.
void BreakThrough();
/// Half of the hero's points go to faster cultivation; all others are spread evenly.
void SpendPoints();
/// The hero picks first, then the most gifted. The rest is sold, but for what the companions will grow into.
void SortGear();
/// Buys, learns and equips the favourite skills that the realm allows.
void LearnSkills();
/// Raises the cave, its array and the spirit roots.
void TendCave();

/// Keeps the automatic challenge on for as long as it gets somewhere. A boss that holds is left alone until the next
/// breakthrough, because ordinary fights pay and lost ones do not.
class BossHunt {
public:
    void Review();

private:
    /// Stages cleared and breakthroughs made.
    int _progress = 0;
    double _lastProgressTime = 0;
};

} // namespace Qavo::AutoPlayer
