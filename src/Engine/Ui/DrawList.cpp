#include "Engine/Ui/DrawList.h"

#include "Engine/Scene.h"
#include "Engine/Ui/Painter.h"
#include "Engine/Ui/Sprite.h"

#include <algorithm>
#include <bit>

namespace Qavo {
namespace {

/// Boxes closer than this many pixels are drawn as one.
constexpr float MergeDistance = 8;

std::size_t HashOf(const DrawCommand& command) {
    using Word = std::uint64_t;
    const auto word = [](auto value) { return std::bit_cast<Word>(value); };
    const Word words[] = {
        word(command.Clip.Min),   word(command.Clip.Max),
        word(command.Target.Min), word(command.Target.Max),
        word(command.Source.Min), word(command.Source.Max),
        word(command.Glyph),      Word{std::bit_cast<std::uint32_t>(command.Angle)} << 32 | command.Tint,
        word(command.RasterSize), command.Picture ? command.Picture->Id : 0,
    };
    return std::hash<std::string_view>{}({reinterpret_cast<const char*>(words), sizeof words});
}

} // namespace

bool DrawList::Update(Vec2 pixelSize) {
    const bool isWhole = std::exchange(_isInvalid, false) || pixelSize != _viewport.PixelSize();
    _damage.clear();
    if (!Scene::Current().TakeChanged() && !isWhole)
        return false;

    _viewport = Viewport(pixelSize);
    _commands.clear();
    for (const PlacedWidget& widget : PlaceWidgets()) {
        Painter painter(widget, _viewport, _commands);
        widget.Source->Paint(painter);
    }

    std::vector<Drawn> drawn;
    drawn.reserve(_commands.size());
    for (const DrawCommand& command : _commands)
        drawn.push_back({HashOf(command), command.Bounds});
    if (isWhole)
        AddDamage({{}, pixelSize});
    else
        FindDamage(_drawn, drawn);
    _drawn = std::move(drawn);
    return !_damage.empty();
}

// Pairs equal commands of the two frames in order. Where only paired commands reach, the pixels come out as before.
void DrawList::FindDamage(std::span<const Drawn> before, std::span<const Drawn> after) {
    // Most of a frame is the same at both ends.
    const auto head = std::ranges::mismatch(before, after, {}, &Drawn::Hash, &Drawn::Hash).in1 - before.begin();
    before = before.subspan(head);
    after = after.subspan(head);
    while (!before.empty() && !after.empty() && before.back().Hash == after.back().Hash) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }

    std::vector<std::pair<std::size_t, std::size_t>> placesBefore;
    placesBefore.reserve(before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        placesBefore.emplace_back(before[i].Hash, i);
    std::ranges::sort(placesBefore);

    std::size_t next = 0;
    const auto skipTo = [&](std::size_t place) {
        for (; next < place; ++next)
            AddDamage(before[next].Bounds);
    };
    for (const Drawn& command : after) {
        if (next < before.size() && before[next].Hash == command.Hash) {
            ++next;
            continue;
        }
        const auto match = std::ranges::lower_bound(placesBefore, std::pair{command.Hash, next});
        if (match == placesBefore.end() || match->first != command.Hash) {
            AddDamage(command.Bounds);
            continue;
        }
        skipTo(match->second);
        ++next;
    }
    skipTo(before.size());
}

void DrawList::AddDamage(Box box) {
    const auto isNear = [&box](const Box& other) { return other.Overlaps(box.Grown(MergeDistance)); };
    for (auto near = std::ranges::find_if(_damage, isNear); near != _damage.end();
         near = std::ranges::find_if(_damage, isNear)) {
        box = box.Union(*near);
        _damage.erase(near);
    }
    _damage.push_back(box);
}

} // namespace Qavo
