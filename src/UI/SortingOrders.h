#pragma once

/// What covers what, from the bottom up. The main screen lies under all of these.
namespace Qavo::SortingOrders {

inline constexpr int OfflineReward = 31500;
inline constexpr int Modal = 31700;
inline constexpr int Login = 31800;
inline constexpr int LoginMessage = 31801;
/// A modal that opens over another.
inline constexpr int StackedModal = 31850;
inline constexpr int RefineConfirm = 31860;
inline constexpr int Victory = 32000;
inline constexpr int CreateCharacter = 32000;

} // namespace Qavo::SortingOrders
