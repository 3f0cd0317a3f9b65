/*
 * Value types for 2D layout arithmetic, all usable in constant expressions. A Box is two corners,
 * and its tests build on each other: Overlaps asks whether Intersection gives an empty box. The
 * Min edges belong to a box and the Max edges do not, so two boxes side by side never both contain
 * a point on their shared edge.
 */
#pragma once

namespace Qavo {

struct Vec2 {
    float X = 0;
    float Y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.X * b.X, a.Y * b.Y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.X * factor, a.Y * factor}; }
};

/// An axis-aligned rectangle.
struct Box {
    Vec2 Min;
    Vec2 Max;

    [[nodiscard]] constexpr Vec2 Size() const { return Max - Min; }
    [[nodiscard]] constexpr Vec2 Center() const { return (Min + Max) * 0.5f; }
    // A box inverted on either axis counts as empty too. Intersection relies on this for boxes
    // that are apart: X spans 0 to 2 and 5 to 8 give Min 5 and Max 2.
    [[nodiscard]] constexpr bool IsEmpty() const { return Max.X <= Min.X || Max.Y <= Min.Y; }
    [[nodiscard]] constexpr bool Contains(Vec2 p) const {
        return p.X >= Min.X && p.X < Max.X && p.Y >= Min.Y && p.Y < Max.Y;
    }
    [[nodiscard]] constexpr Box Intersection(const Box& other) const {
        return {{Larger(Min.X, other.Min.X), Larger(Min.Y, other.Min.Y)},
                {Smaller(Max.X, other.Max.X), Smaller(Max.Y, other.Max.Y)}};
    }
    // An empty box is not skipped: its corners still stretch the result.
    [[nodiscard]] constexpr Box Union(const Box& other) const {
        return {{Smaller(Min.X, other.Min.X), Smaller(Min.Y, other.Min.Y)},
                {Larger(Max.X, other.Max.X), Larger(Max.Y, other.Max.Y)}};
    }
    [[nodiscard]] constexpr bool Overlaps(const Box& other) const { return !Intersection(other).IsEmpty(); }
    // A negative margin shrinks the box and may invert it, which IsEmpty then reports.
    [[nodiscard]] constexpr Box Grown(float margin) const {
        return {Min - Vec2{margin, margin}, Max + Vec2{margin, margin}};
    }

    friend constexpr bool operator==(const Box&, const Box&) = default;

private:
    static constexpr float Smaller(float a, float b) { return b < a ? b : a; }
    static constexpr float Larger(float a, float b) { return a < b ? b : a; }
};

} // namespace Qavo
