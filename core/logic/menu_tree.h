#pragma once
// The menu tree and the info-line table as data: which page or submenu a
// line of a menu screen opens, and which page Enter on an info line of the
// main page opens.

#include <cstdint>
#include <optional>

namespace di1 {

struct MenuChoice {
  enum class Kind { Nothing, Page, Submenu };
  Kind kind = Kind::Nothing;
  int32_t number = 0;  // page number or submenu number
};

// Line `line` of main-menu screen `screen` (0 first, 1 second).
MenuChoice MainMenuChoice(int32_t screen, int32_t line);

// Line `line` of submenu 1 (the airfield and waypoint lists).
std::optional<int32_t> ListSubmenuPage(int32_t line);

// The page that Enter opens on an info line of the given type.
std::optional<int32_t> InfoTypePage(int32_t infoType);

}  // namespace di1
