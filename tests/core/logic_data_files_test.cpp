// The logic pass against the symbol table of the data files the project
// builds: every catalogued variable must be in it.

#include <gtest/gtest.h>

#include "core/device/data_files.h"
#include "core/logic/logic_pass.h"
#include "tests/support/logic_fixture.h"

namespace di1 {
namespace {

using test::Recorded;

// Unlike the other tests, this one starts from MakeTestSimulator, reads the symbol table from the
// data files in the build directory and then seeds the waypoints. The load must record no fatal
// before the checks run.
std::unique_ptr<Simulator> WithDataFiles(Recorded& rec) {
  auto sim = test::MakeTestSimulator(rec);
  sim->dataDir = DI1_BUILD_DIR;
  LoadDataFiles(*sim);
  SeedWaypoints(sim->waypoints);
  return sim;
}

TEST(LogicWithDataFiles, SymbolTableHoldsEveryCatalogueVariable) {
  Recorded rec;
  auto sim = WithDataFiles(rec);
  ASSERT_TRUE(rec.fatals.empty());
  // Each catalogue variable must resolve in the loaded table without an exception, and a failure
  // names the variable.
  for (int i = 0; i < kVarCount; ++i) EXPECT_NO_THROW(LabelIndex(*sim, VarAt(i))) << VarAt(i);
}

TEST(LogicWithDataFiles, EveryPageRuns) {
  // One simulator serves all 22 sub-step passes of a page, so each pass starts from the state the
  // previous one left.
  for (int page = -1; page <= 23; ++page) {
    Recorded rec;
    auto sim = WithDataFiles(rec);
    SetWord(*sim, Var::txtnrw, page);
    SetWord(*sim, Var::legnrw, 2);
    for (int sub = 0; sub <= 21; ++sub) {
      SetWord(*sim, Var::setpnrw, sub);
      SetWord(*sim, Var::wpeditw, sub % 8);
      SetWord(*sim, Var::index1w, sub % 6);
      SetWord(*sim, Var::gotomodset, sub % 3 == 0 ? 1 : 0);
      ASSERT_NO_THROW(LogicPass(*sim)) << page << "/" << sub;
    }
    EXPECT_TRUE(rec.fatals.empty()) << page;
  }
}

}  // namespace
}  // namespace di1
