/*
 * Checks how FindDataDir picks between the working directory and the data folder installed beside
 * the program folder. Each test uses a scratch tree built by the fixture, places marker files, and
 * compares the returned path with the expected folder exactly. A last test checks that
 * ProgramDir(nullptr) names the folder that holds the test binary.
 */
#include "core/device/data_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/package_info.h"
#include "tests/support/test_simulator.h"

namespace di1 {
namespace {

namespace fs = std::filesystem;

// A scratch tree laid out like an install: prefix/bin for the programs,
// prefix/<installed data folder> for the data files, and a working folder.
struct DataLocationTest : ::testing::Test {
  fs::path root = test::ScratchDir("datalocation");
  fs::path work = root / "work";
  fs::path bin = root / "prefix" / "bin";
  // The folder is normalized because the result of FindDataDir is compared with it by exact path
  // equality, and an unreduced form would differ element by element.
  fs::path installed = (bin / kInstalledDataDir).lexically_normal();
  void SetUp() override {
    for (const fs::path& dir : {work, bin, installed}) fs::create_directories(dir);
  }
  static void Touch(const fs::path& file) { std::ofstream(file) << "x"; }
};

TEST_F(DataLocationTest, WorkingDirectoryFirstThenTheInstalledFolder) {
  struct Case {
    const char* what;
    bool workHas1, workHas2, installedHas1;
    bool wantInstalled;
  };
  // The working directory wins only when it holds both files. With just the second file there, it
  // loses to an installed folder that has the first. When neither place qualifies, the working
  // directory is still returned.
  const Case cases[] = {
      {"both places hold the files", true, true, true, false},
      {"only the working directory", true, true, false, false},
      {"only the installed folder", false, false, true, true},
      {"working directory has only the second file", false, true, true, true},
      {"neither place: the working directory's message", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture lasts across all cases, so files left by the previous case are removed first.
    for (const fs::path& dir : {work, installed}) {
      fs::remove(dir / "ZEraza.da1");
      fs::remove(dir / "ZEraza.da2");
    }
    if (c.workHas1) Touch(work / "ZEraza.da1");
    if (c.workHas2) Touch(work / "ZEraza.da2");
    if (c.installedHas1) Touch(installed / "ZEraza.da1");
    EXPECT_EQ(FindDataDir(work, bin), c.wantInstalled ? installed : work);
  }
}

TEST_F(DataLocationTest, AFolderNamedLikeTheFileDoesNotCount) {
  fs::create_directories(work / "ZEraza.da1");
  Touch(installed / "ZEraza.da1");
  EXPECT_EQ(FindDataDir(work, bin), installed);
}

TEST_F(DataLocationTest, UnknownProgramFolderStaysInTheWorkingDirectory) {
  Touch(installed / "ZEraza.da1");
  // With an empty program folder no installed folder is derived, so the file placed there is
  // ignored.
  EXPECT_EQ(FindDataDir(work, fs::path()), work);
}

TEST_F(DataLocationTest, RelocatedInstallIsFoundFromItsOwnFolder) {
  const fs::path moved = root / "elsewhere";
  // The whole prefix moves, data folder included, so the lookup must start from the bin folder it
  // is given.
  fs::rename(root / "prefix", moved);
  const fs::path movedBin = moved / "bin";
  const fs::path movedData = (movedBin / kInstalledDataDir).lexically_normal();
  Touch(movedData / "ZEraza.da1");
  EXPECT_EQ(FindDataDir(work, movedBin), movedData);
}

TEST(ProgramDirTest, IsTheFolderOfTheRunningProgram) {
  // The unit tests are built into the build folder.
  EXPECT_TRUE(fs::equivalent(ProgramDir(nullptr), DI1_BUILD_DIR));
}

}  // namespace
}  // namespace di1
