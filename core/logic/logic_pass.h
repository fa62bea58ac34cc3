#pragma once
// The logic pass: the simulator's own version of the firmware's page and menu
// logic. It computes the values of every pass, runs the section of the page
// on show, and writes display labels and text slots for the page script.

#include <cstdint>
#include <string_view>

namespace di1 {

struct LogicContext;
struct LogicView;

void LogicPass(const LogicContext& ctx);

// Unit conversions from internal units to the user's units.
int32_t ToVarioUnit(const LogicContext& ctx, double value);
int32_t ToSpeedUnit(const LogicContext& ctx, double value);
int32_t ToDistUnit(const LogicContext& ctx, double value);
int32_t ToAltUnit(const LogicContext& ctx, double value);

// direction - heading folded into -180..179.
int32_t RelativeToHeading(const LogicView& ctx, int32_t direction);

// Writes `text` into the text slots from index 8 * slot on (longer texts run
// on into the following slots; nothing is written past the spare index 80).
void PutTextSlot(const LogicContext& ctx, std::string_view text, int slot);
// Writes the first n characters of waypoint wp's record (wp clamped to 0..1200).
void PutWaypointName(const LogicContext& ctx, int32_t wp, int n, int slot);
// The page-local words index1w..index3w, flag1w..flag4w and swzlr1w..swzlr6w
// to 0, in that order (the Menu key, page 13, every new page, and the panel
// initialisation).
void ClearPageLocalWords(const LogicContext& ctx);

}  // namespace di1
