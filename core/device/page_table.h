#pragma once
// The instrument's pages: their numbers, and per page the frame the display
// draws behind it, how far apart its rows lie and which section of the logic
// pass computes its values. The renderer, the logic pass, navigation and the
// runner's soak all read the pages from here.

#include <array>
#include <cstdint>

#include "core/device/rom_format.h"

namespace di1 {

// Page numbers the code names. Pages 1, 2, 5..8 and 10 show fixed values.
inline constexpr int32_t kMenuPage = rom::kFirstPage;  // the main menu and its submenus
inline constexpr int32_t kMainPage = 0;
inline constexpr int32_t kSettingsPage = 3;
inline constexpr int32_t kQnhElevationPage = 4;
inline constexpr int32_t kWindPage = 9;
inline constexpr int32_t kTestPage = 11;
inline constexpr int32_t kRouteSetupPage = 12;
inline constexpr int32_t kWaypointPage = 13;
inline constexpr int32_t kGotoPage = 14;  // the route leg page in route mode
inline constexpr int32_t kTaskSummaryPage = 15;
inline constexpr int32_t kNearestAirfieldsPage = 16;
inline constexpr int32_t kAirfieldDetailPage = 17;
inline constexpr int32_t kNearestWaypointsPage = 18;
inline constexpr int32_t kWaypointDetailPage = 19;
inline constexpr int32_t kAssignedAreaPage = 20;
inline constexpr int32_t kAirspacePage = 21;
inline constexpr int32_t kAltitudeAlarmPage = 22;
inline constexpr int32_t kSectorPage = 23;

inline constexpr int32_t kFirstPage = rom::kFirstPage;
inline constexpr int32_t kLastPage = rom::kLastPage;
inline constexpr int kPageCount = kLastPage - kFirstPage + 1;

// Only these numbers have a page; any other shows a blank screen.
constexpr bool IsPage(int32_t page) { return page >= kFirstPage && page <= kLastPage; }

// The picture drawn behind a page's text when it comes on.
enum class PageFrame : uint8_t {
  None,
  Main,                // the main page's frame
  Small,               // the small frame
  SmallWhenSectorSet,  // the small frame, if a sector type is set as the page comes on
  Large,               // the large frame, squeezed
};

// How the rows lie: 14 pixels apart, 17 apart, or 14 apart in the three
// groups of the main page (rows 0-2, 3-6, 7-11) with an empty band between.
inline constexpr int kRowsPlain = 0;
inline constexpr int kRowsWide = 1;
inline constexpr int kRowsGrouped = 2;

// The part of the logic pass that computes a page's values.
enum class PageSection : uint8_t {
  Menu,
  Main,
  FixedValues,
  Settings,
  QnhElevation,
  Wind,
  Test,
  RouteSetup,
  Waypoint,
  GotoOrRouteLeg,  // by the goto mode setting
  TaskSummary,
  NearestList,
  ListDetail,
  Airspace,
  AltitudeAlarm,
  Sector,
};

struct PageInfo {
  int32_t number;
  PageFrame frame;
  int rowLayout;
  PageSection section;
};

inline constexpr std::array<PageInfo, kPageCount> kPages = {{
    {kMenuPage, PageFrame::None, kRowsPlain, PageSection::Menu},
    {kMainPage, PageFrame::Main, kRowsGrouped, PageSection::Main},
    {1, PageFrame::None, kRowsPlain, PageSection::FixedValues},
    {2, PageFrame::None, kRowsPlain, PageSection::FixedValues},
    {kSettingsPage, PageFrame::None, kRowsPlain, PageSection::Settings},
    {kQnhElevationPage, PageFrame::None, kRowsPlain, PageSection::QnhElevation},
    {5, PageFrame::None, kRowsPlain, PageSection::FixedValues},
    {6, PageFrame::None, kRowsPlain, PageSection::FixedValues},
    {7, PageFrame::None, kRowsPlain, PageSection::FixedValues},
    {8, PageFrame::None, kRowsPlain, PageSection::FixedValues},
    {kWindPage, PageFrame::None, kRowsPlain, PageSection::Wind},
    {10, PageFrame::None, kRowsPlain, PageSection::FixedValues},
    {kTestPage, PageFrame::None, kRowsPlain, PageSection::Test},
    {kRouteSetupPage, PageFrame::None, kRowsPlain, PageSection::RouteSetup},
    {kWaypointPage, PageFrame::None, kRowsPlain, PageSection::Waypoint},
    {kGotoPage, PageFrame::None, kRowsPlain, PageSection::GotoOrRouteLeg},
    {kTaskSummaryPage, PageFrame::None, kRowsPlain, PageSection::TaskSummary},
    {kNearestAirfieldsPage, PageFrame::None, kRowsPlain, PageSection::NearestList},
    {kAirfieldDetailPage, PageFrame::Small, kRowsWide, PageSection::ListDetail},
    {kNearestWaypointsPage, PageFrame::None, kRowsPlain, PageSection::NearestList},
    {kWaypointDetailPage, PageFrame::Small, kRowsWide, PageSection::ListDetail},
    {kAssignedAreaPage, PageFrame::Small, kRowsWide, PageSection::FixedValues},
    {kAirspacePage, PageFrame::Large, kRowsWide, PageSection::Airspace},
    {kAltitudeAlarmPage, PageFrame::None, kRowsPlain, PageSection::AltitudeAlarm},
    {kSectorPage, PageFrame::SmallWhenSectorSet, kRowsWide, PageSection::Sector},
}};

constexpr bool PagesInOrder() {
  for (int i = 0; i < kPageCount; ++i)
    if (kPages[i].number != kFirstPage + i) return false;
  return true;
}
static_assert(PagesInOrder(), "kPages holds every page once, in order of number");

// The row of `page`, or nullptr for a number without a page.
constexpr const PageInfo* FindPage(int32_t page) {
  return IsPage(page) ? &kPages[page - kFirstPage] : nullptr;
}

// The row layout of `page`; a number without a page has plain rows.
constexpr int RowLayoutOfPage(int32_t page) {
  const PageInfo* info = FindPage(page);
  return info ? info->rowLayout : kRowsPlain;
}

// The frame of `page`; a number without a page has none.
constexpr PageFrame FrameOfPage(int32_t page) {
  const PageInfo* info = FindPage(page);
  return info ? info->frame : PageFrame::None;
}

}  // namespace di1
