/*
 * Turns each run of fractional rewards into whole numbers and adds them to the end of a growing
 * table. Append first fixes a whole total, then SegmentMonotoneLong pools out-of-order values,
 * scales them to that total, rounds them and repairs order and sum. If the result starts below the
 * table's last amount, ApplyBridgeRampFill works out a straight ramp from that amount instead, so
 * runs have to be appended in table order.
 */
#include "Enemy/RewardCurve.h"

#include "Engine/Numbers.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace Qavo::RewardCurve {
namespace {

using Amounts = std::vector<std::int64_t>;

constexpr double NegligibleSum = 1e-12;

std::int64_t Sum(const Amounts& amounts) {
    return std::accumulate(amounts.begin(), amounts.end(), std::int64_t{0});
}

std::int64_t SumRounded(std::span<const double> raw) {
    std::int64_t sum = 0;
    for (const double value : raw)
        sum = SaturatingAdd(sum, RoundToInt64(value));
    return sum;
}

/// The nearest sequence that never falls: neighbours that are out of order are pooled into their mean.
std::vector<double> PavaIncreasing(std::span<const double> values) {
    struct Block {
        double Sum;
        std::size_t Count;

        [[nodiscard]] double Mean() const { return Sum / static_cast<double>(Count); }
    };
    std::vector<Block> blocks;
    blocks.reserve(values.size());
    for (const double value : values) {
        Block block{value, 1};
        // Pooling can bring the merged mean below the block before it, so the test repeats
        // leftwards. The values 3, 1, 2 pool to 4 / 2 = 2 and then 2, so the fit is 2, 2, 2 and
        // still adds up to 6.
        while (!blocks.empty() && blocks.back().Mean() > block.Mean()) {
            block = {blocks.back().Sum + block.Sum, blocks.back().Count + block.Count};
            blocks.pop_back();
        }
        blocks.push_back(block);
    }
    std::vector<double> fitted;
    fitted.reserve(values.size());
    for (const Block& block : blocks)
        fitted.insert(fitted.end(), block.Count, block.Mean());
    return fitted;
}

/// Rounds everything down, then settles the difference from the target a unit at a time, by the size of the remainders.
Amounts RoundToLongSumExact(std::span<const double> scaled, std::int64_t targetSum) {
    struct Remainder {
        double Fraction;
        std::size_t Index;
    };
    Amounts amounts(scaled.size());
    std::vector<Remainder> remainders(scaled.size());
    for (std::size_t i = 0; i < scaled.size(); ++i) {
        amounts[i] = std::max<std::int64_t>(0, TruncateToInt64(scaled[i]));
        remainders[i] = {scaled[i] - static_cast<double>(amounts[i]), i};
    }
    std::int64_t rest = targetSum - Sum(amounts);
    const int step = rest >= 0 ? 1 : -1;
    // Units to add go to the largest fractions first, units to remove come from the smallest. For
    // 1.5, 2.7, 3.8 and a target of 8, the amounts start as 1, 2, 3 and the rest of 2 turns them
    // into 1, 3, 4.
    std::ranges::stable_sort(remainders, std::greater{}, [step](const Remainder& r) { return r.Fraction * step; });
    // One pass moves an amount by at most one unit; a larger difference is left to
    // AdjustLongSumMonotone.
    for (const Remainder& remainder : remainders) {
        if (rest != 0 && amounts[remainder.Index] + step >= 0) {
            amounts[remainder.Index] += step;
            rest -= step;
        }
    }
    return amounts;
}

void EnforceMonotoneMin1(Amounts& amounts) {
    std::int64_t least = 1;
    for (std::int64_t& amount : amounts)
        least = amount = std::max(amount, least);
}

/// Takes as much of `delta` as it can without an amount falling below its left neighbour, or the first below 1.
void ReduceFromTailMonotone(Amounts& amounts, std::int64_t delta, std::size_t minReduceIndex) {
    std::int64_t deltaBeforeSweep = 0;
    // Lowering an amount makes room for its right neighbour, which the next sweep can use: 1, 3, 3
    // less 3 becomes 1, 1, 3 and then 1, 1, 2. A sweep that takes nothing ends the loop.
    while (delta > 0 && delta != deltaBeforeSweep) {
        deltaBeforeSweep = delta;
        for (std::size_t k = amounts.size(); delta > 0 && k-- > minReduceIndex;) {
            const std::int64_t least = k == 0 ? 1 : amounts[k - 1];
            const std::int64_t taken = std::clamp<std::int64_t>(amounts[k] - least, 0, delta);
            amounts[k] -= taken;
            delta -= taken;
        }
    }
}

void AdjustLongSumMonotone(Amounts& amounts, std::int64_t targetSum, std::size_t minReduceIndex) {
    const std::int64_t sum = Sum(amounts);
    // A surplus comes off from the tail forwards, while a shortfall goes to the last amount, where
    // it cannot break the order.
    if (sum > targetSum)
        ReduceFromTailMonotone(amounts, sum - targetSum, minReduceIndex);
    else
        amounts.back() += targetSum - sum;
}

Amounts SpreadUniformLong(std::int64_t targetSum, std::int64_t count) {
    Amounts amounts(static_cast<std::size_t>(count), targetSum / count);
    std::fill_n(amounts.begin(), targetSum % count, targetSum / count + 1);
    return amounts;
}

Amounts SegmentMonotoneLong(std::span<const double> raw, std::int64_t targetSum) {
    std::vector<double> fitted = PavaIncreasing(raw);
    const double sum = std::accumulate(fitted.begin(), fitted.end(), 0.0);
    Amounts amounts;
    if (sum >= NegligibleSum) {
        const double factor = static_cast<double>(targetSum) / sum;
        for (double& value : fitted)
            value *= factor;
        amounts = RoundToLongSumExact(fitted, targetSum);
    } else {
        amounts = SpreadUniformLong(targetSum, std::ssize(raw));
    }
    // Rounding can upset the order of equal values: 1.6, 1.4 pool to 1.5, 1.5 and round to 2, 1.
    // This step makes them 2, 2, and the next takes the extra unit from the first, giving 1, 2.
    EnforceMonotoneMin1(amounts);
    AdjustLongSumMonotone(amounts, targetSum, 0);
    return amounts;
}

std::optional<std::int64_t> CheckedProduct(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? std::nullopt : std::optional(product);
}

// Raises the total to what `count` amounts of `prevEnd` need, unless that product overflows.
std::int64_t AdjustSegmentTargetForBridge(std::int64_t baseSum, std::int64_t count, std::int64_t prevEnd) {
    return std::max(baseSum, CheckedProduct(prevEnd, count).value_or(baseSum));
}

/// Replaces the amounts by a straight ramp that starts at `prevEnd` and adds up to `targetSum`.
void ApplyBridgeRampFill(Amounts& amounts, std::int64_t prevEnd, std::int64_t targetSum) {
    if (amounts.size() == 1) {
        amounts[0] = std::max(targetSum, prevEnd);
        return;
    }
    const auto flatSum = CheckedProduct(prevEnd, std::ssize(amounts));
    if (!flatSum || *flatSum > targetSum)
        return;

    const auto count = static_cast<double>(amounts.size());
    // The ramp averages half its rise, hence the 2. Four amounts from 10 that add up to 52 have 12
    // above the flat 40, so the rise is 6 and the ramp 10, 12, 14, 16.
    const double rise = 2 * static_cast<double>(targetSum - *flatSum) / count;
    std::vector<double> ramp(amounts.size());
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = rise * static_cast<double>(i) / (count - 1) + static_cast<double>(prevEnd);

    amounts = RoundToLongSumExact(ramp, targetSum);
    EnforceMonotoneMin1(amounts);
    // Settling the sum may have taken a unit from the first amount. It is put back at the cost of
    // later ones, and from here on index 1 as the lower limit keeps it fixed.
    if (const std::int64_t shortfall = prevEnd - amounts[0]; shortfall > 0) {
        amounts[0] = prevEnd;
        ReduceFromTailMonotone(amounts, shortfall, 1);
        EnforceMonotoneMin1(amounts);
    }
    AdjustLongSumMonotone(amounts, targetSum, 1);
}

} // namespace

void Append(std::vector<std::int64_t>& table, std::span<const double> raw) {
    if (raw.empty())
        return;
    const std::int64_t count = std::ssize(raw);
    const std::int64_t roundedSum = SumRounded(raw);
    // Amounts are at least 1, so a run that rounds to nothing aims for one each: three values of
    // 0.4 get a target of 3.
    const std::int64_t targetSum = roundedSum < 1 ? count : roundedSum;
    Amounts amounts = SegmentMonotoneLong(raw, targetSum);
    if (!table.empty() && amounts.front() < table.back())
        ApplyBridgeRampFill(amounts, table.back(), AdjustSegmentTargetForBridge(targetSum, count, table.back()));
    table.insert(table.end(), amounts.begin(), amounts.end());
}

} // namespace Qavo::RewardCurve
