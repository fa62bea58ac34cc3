// The logic pass against the symbol table of the data files the project
// builds: every label the logic uses must be in it.

#include <gtest/gtest.h>

#include "core/device/data_files.h"
#include "core/logic/logic_pass.h"
#include "tests/support/logic_fixture.h"

namespace di1 {
namespace {

using test::Recorded;

std::unique_ptr<Simulator> WithDataFiles(Recorded& rec) {
  auto sim = test::MakeTestSimulator(rec);
  sim->dataDir = DI1_BUILD_DIR;
  LoadDataFiles(*sim);
  SeedWaypoints(sim->waypoints);
  return sim;
}

TEST(LogicWithDataFiles, SymbolTableHoldsEveryLogicLabel) {
  Recorded rec;
  auto sim = WithDataFiles(rec);
  ASSERT_TRUE(rec.fatals.empty());
  for (const std::string& label : test::LogicLabels()) {
    EXPECT_NO_THROW(LabelIndex(*sim, label)) << label;
  }
}

TEST(LogicWithDataFiles, EveryPageRuns) {
  for (int page = -1; page <= 23; ++page) {
    Recorded rec;
    auto sim = WithDataFiles(rec);
    SetWord(*sim, "txtnrw", page);
    SetWord(*sim, "legnrw", 2);
    for (int sub = 0; sub <= 21; ++sub) {
      SetWord(*sim, "setpnrw", sub);
      SetWord(*sim, "wpeditw", sub % 8);
      SetWord(*sim, "index1w", sub % 6);
      SetWord(*sim, "gotomodset", sub % 3 == 0 ? 1 : 0);
      ASSERT_NO_THROW(LogicPass(*sim)) << page << "/" << sub;
    }
    EXPECT_TRUE(rec.fatals.empty()) << page;
  }
}

}  // namespace
}  // namespace di1
