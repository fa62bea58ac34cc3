/*
 * Tests the soak runner and the invariant checks it relies on. StartedRunner builds a simulator on
 * the build folder's data, starts it, syncs the timers and advances 1100 ms before handing it out.
 * One test runs 3000 events from seed 42 on two fresh runners and needs identical output. The
 * other test breaks one piece of state at a time and needs CheckInvariants to name what broke.
 */
#include "cli/soak.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "cli/soak_checks.h"
#include "core/shell/startup.h"

namespace di1::cli {
namespace {

std::unique_ptr<Runner> StartedRunner() {
  auto r = std::make_unique<Runner>();
  Host host;
  host.fatal = [](const std::string& text) { ADD_FAILURE() << text; };
  r->sim = MakeSimulator(host);
  r->sim->dataDir = DI1_BUILD_DIR;
  StartSimulator(*r->sim);
  SyncTimers(r->clock, *r->sim);
  // Both soak runs and every check case begin at the same clock time.
  Advance(r->clock, *r->sim, 1100);
  return r;
}

TEST(Soak, ARunPassesItsChecksAndRepeatsWithItsSeed) {
  std::string outputs[2];
  for (std::string& output : outputs) {
    auto r = StartedRunner();
    std::ostringstream out, err;
    EXPECT_EQ(RunSoak(*r, 3000, 42, out, err), 0) << err.str();
    output = out.str();
  }
  EXPECT_EQ(outputs[0].rfind("soak: 3000 events from seed 42, every check passed\n", 0), 0u) << outputs[0];
  EXPECT_NE(outputs[0].find("writes: "), std::string::npos);
  // Equal text from two fresh runners shows that the events and the report depend only on the
  // seed.
  EXPECT_EQ(outputs[0], outputs[1]);
}

// Each check on its own: a state broken in one place is reported.
TEST(SoakChecks, EachBrokenRuleIsReported) {
  struct Case {
    const char* what;
    std::function<void(Simulator&)> breakIt;
    std::string fault;
  } cases[] = {
      {"page number", [](Simulator& s) { s.logic.txtnr = 24; }, "page number 24 outside -1..23"},
      {"cursor past the fields", [](Simulator& s) { s.logic.csrnr = s.cursor.lastFieldIndex + 1; },
       "outside the fields"},
      {"cursor on an undeclared field",
       [](Simulator& s) {
         s.logic.csrnr = 1;
         s.cursor.lastFieldIndex = 1;
         s.render.fieldAttributes[4] = 255;
       },
       "cursor 1 on an undeclared field"},
      {"a cell not drawn", [](Simulator& s) { s.render.screen[5] = 'Q'; }, "cell 5 shows code"},
      {"a stray pixel",
       [](Simulator& s) {
         // Flipping one bit and bumping blitCount changes the display without a redraw, which the
         // check finds by comparing it with a full redraw of page 0.
         s.display.bits[100] ^= 1;
         ++s.display.blitCount;
       },
       "the display differs from a full redraw of page 0"},
      {"a highlight left behind", [](Simulator& s) { s.cursor.highlightX += 10; },
       "the highlight is not on the selected field"},
  };
  for (const Case& c : cases) {
    auto r = StartedRunner();
    DisplayCheckMemo memo;
    // The untouched state must pass first, so any later fault comes from breakIt; the same memo
    // goes to both calls.
    ASSERT_EQ(CheckInvariants(*r->sim, memo), std::nullopt) << c.what;
    c.breakIt(*r->sim);
    const std::optional<std::string> fault = CheckInvariants(*r->sim, memo);
    ASSERT_TRUE(fault.has_value()) << c.what;
    EXPECT_NE(fault->find(c.fault), std::string::npos) << c.what << ": " << *fault;
  }
}

}  // namespace
}  // namespace di1::cli
