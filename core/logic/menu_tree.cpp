/*
 * Holds the main-menu screens and the info-type ranges as constant tables and answers lookups from
 * them. Lines or types outside a table give a Nothing choice or no value.
 */
#include "core/logic/menu_tree.h"

#include "core/device/page_table.h"

namespace di1 {
namespace {

using Kind = MenuChoice::Kind;

constexpr MenuChoice Page(int32_t p) { return {Kind::Page, p}; }
constexpr MenuChoice Submenu(int32_t s) { return {Kind::Submenu, s}; }

// Lines 1..11 of the two main-menu screens (index 0 is line 1).
constexpr MenuChoice kFirstScreen[] = {
    Page(0), Page(4), Page(13), Page(14), Submenu(1), Page(21), Page(23), Page(5), Page(12), Submenu(2),
};
constexpr MenuChoice kSecondScreen[] = {
    Page(22), Page(15), Page(7), Page(6), Page(8), Page(20), Page(10), Page(11), Page(2), Submenu(3), Page(1),
};

struct InfoRange {
  int32_t first, last, page;
};
// Each entry maps info types first..last to one page, and the first matching entry wins: type 12
// falls in 10..14 and opens page 6. Type 0 and types above 30 find nothing.
constexpr InfoRange kInfoPages[] = {
    {1, 1, 5},    {2, 2, 15},   {3, 6, 9},    {7, 7, 10},   {8, 8, 6},   {9, 9, 7},
    {10, 14, 6},  {15, 17, 10}, {18, 22, 22}, {23, 23, 11}, {24, 24, 3}, {25, 26, 14},
    {27, 27, 17}, {28, 28, 19}, {29, 29, 21}, {30, 30, 13},
};

template <size_t N>
MenuChoice Pick(const MenuChoice (&lines)[N], int32_t line) {
  if (line < 1 || line > static_cast<int32_t>(N)) return {};
  return lines[line - 1];
}

}  // namespace

MenuChoice MainMenuChoice(int32_t screen, int32_t line) {
  if (screen == 0) return Pick(kFirstScreen, line);
  if (screen == 1) return Pick(kSecondScreen, line);
  // Screens other than 0 and 1 open nothing.
  return {};
}

std::optional<int32_t> ListSubmenuPage(int32_t line) {
  if (line < 1 || line > 4) return std::nullopt;
  return kNearestAirfieldsPage - 1 + line;
}

std::optional<int32_t> InfoTypePage(int32_t infoType) {
  for (const InfoRange& r : kInfoPages)
    if (infoType >= r.first && infoType <= r.last) return r.page;
  return std::nullopt;
}

}  // namespace di1
