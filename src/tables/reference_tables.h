// The built-in tables that turn the roster's numbers into names. They are
// constant data; every look-up checks its index and gives "?" outside the
// table (find() gives no entry), so that a damaged roster can never read
// past a table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace rr {

inline constexpr std::string_view kUnknownText = "?";

// A table of texts whose indexes run from First to First + N - 1.
template <int First, std::size_t N>
struct TextTable {
  static constexpr int first = First;
  static constexpr int last = First + static_cast<int>(N) - 1;

  std::array<std::string_view, N> entries;

  constexpr std::optional<std::string_view> find(int index) const {
    if (index < first || index > last) return std::nullopt;
    return entries[static_cast<std::size_t>(index - first)];
  }
  constexpr std::string_view operator[](int index) const { return find(index).value_or(kUnknownText); }
};

// Rank titles by side (0 German, 1 Allied) and rank 0 to 3.
struct RankTitleTable {
  std::array<TextTable<0, 4>, 2> bySide;

  constexpr std::optional<std::string_view> find(int side, int rank) const {
    if (side < 0 || side > 1) return std::nullopt;
    return bySide[static_cast<std::size_t>(side)].find(rank);
  }
  constexpr std::string_view operator()(int side, int rank) const {
    return find(side, rank).value_or(kUnknownText);
  }
};

// The aerodrome (an index of AerodromeNames) of each squadron in each month.
struct AerodromeGrid {
  static constexpr int kSquadrons = 34;
  static constexpr int kMonths = 36;
  static constexpr int kOutside = -1;  // squadron or month outside the grid

  std::array<std::array<std::uint8_t, kMonths>, kSquadrons> cells;

  constexpr int operator()(int squadron, int month) const {
    if (squadron < 0 || squadron >= kSquadrons || month < 0 || month >= kMonths) return kOutside;
    return cells[static_cast<std::size_t>(squadron)][static_cast<std::size_t>(month)];
  }
};

extern const TextTable<0, 4> StatusWords;
extern const TextTable<0, 37> MonthLabels;
extern const RankTitleTable RankTitles;
extern const TextTable<0, 34> AircraftNames;
extern const TextTable<0, 34> SquadronNames;
extern const TextTable<0, 46> AerodromeNames;
extern const AerodromeGrid AerodromeBySquadronMonth;
extern const TextTable<1, 6> GermanDecorations;
extern const TextTable<1, 6> AlliedDecorations;
extern const TextTable<0, 4> BarTexts;
extern const TextTable<1, 11> GermanAces;
extern const TextTable<1, 14> AlliedAces;

}  // namespace rr
