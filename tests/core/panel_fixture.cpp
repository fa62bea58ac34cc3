#include "tests/core/panel_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/device/data_files.h"
#include "core/logic/navigation.h"
#include "core/shell/startup.h"

namespace di1::test {
namespace {

const char* const kLabels[] = {
    "aatnrw", "aatradw", "aatw1w", "aatw2w", "aatwpw", "alarmhoew", "alarmlurset", "alarmlurw",
    "alarmtypset", "caopteinset", "caoptw", "di1gset", "elevmw", "f1set", "fbelw", "flag1w", "flag2w",
    "flag3w", "flag4w", "form25w", "form30w", "form99aw", "form99bw", "form99cw", "formatfset", "glzw",
    "gndset", "gotomodset", "gotoset", "gpgerade5w", "gpkursw", "gpsonw", "hmgpnpw", "hmgpset",
    "hmsrnpw", "hmtypw", "index1w", "index2w", "index3w", "infnr1w", "infnr2w", "infnr3w", "infnr4w",
    "infnr5w", "infnr6w", "kmhktset", "kmmiset", "kompeinset", "kompkalw", "kompnrw", "kompwindset",
    "kontraw", "legnrw", "locstdw", "lurnrw", "lurzoomw", "mcw", "meftset", "menuesw0", "menuesw1",
    "menuesw2", "mrespinw", "msktset", "namesp", "nmeainset", "nmeainw", "nmeaoutset", "pol2mxw",
    "polglzxw", "poliasxw", "poltypw", "qnhw", "razkset", "razmset", "razoset", "razsset", "razuset",
    "razvset", "rcf3f4set", "rcsfset", "restmodew", "routnrw", "routsatzw", "rtfnachw", "rtfvonw",
    "schriftfset", "seitmaxset", "seittxtselw", "sektoffw", "sektypw", "setpnrw", "sfmodew", "simcogw",
    "simheadw", "skal23w", "startlinset", "stoppatypw", "swzlr1w", "swzlr2w", "swzlr3w", "swzlr4w",
    "swzlr5w", "swzlr6w", "tekkorw", "tektypset", "testbytw", "testnrw", "testwertw", "tonfiltset",
    "tonsfset", "tontypset", "trueset", "txtnrw", "vasfiasw", "vasfset", "windeaw", "windtypw",
    "wktypset", "wpanflw", "wpbojw", "wpdbanf", "wpdbanz", "wpdspw", "wpeditw", "wpedw", "wpendlw",
    "wpfanfw", "wpfendw", "wpformset", "wpfzielw", "wpgotow", "wpnachcw", "wproutw", "wpsanfw",
    "wpsendw", "wpszielw", "xtew", "zeitkmw", "zeitkrw", "zeitksw", "zeitkvw", "zentschw",
    "zenttonset", "zentvorw",
};

constexpr int kDisplayLabels[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 20, 21, 22, 23,
                                  24, 30, 31, 32, 33, 34, 40, 41, 42, 43, 44, 50, 51, 52, 53, 54, 60, 61,
                                  62, 63, 64};

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return s;
}

bool HaveBuildDataFiles() {
  const std::filesystem::path dir = DI1_BUILD_DIR;
  return std::filesystem::is_regular_file(dir / kDataFile1) &&
         std::filesystem::is_regular_file(dir / kDataFile2);
}

// Test processes may run side by side: each writes its own copy under a
// private name and renames it into place, so no reader sees a partial file.
void WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes) {
  const std::filesystem::path tmp = path.string() + ".tmp" + std::to_string(getpid());
  std::ofstream(tmp, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  std::filesystem::rename(tmp, path);
}

std::string WriteMadeUpDataFiles() {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "di1-test-panel-data";
  std::filesystem::create_directories(dir);
  std::string da1(kDa1Size, '\0');  // zero bytes pass the descrambler unchanged
  da1[0] = 1;                        // version "01"
  WriteFileAtomically(dir / kDataFile1, da1);

  std::ostringstream da2;
  da2 << "01\r\n";
  for (const auto& [name, index] : MadeUpSymbols()) {
    char address[5];
    std::snprintf(address, sizeof address, "%04X", kRamBase + index);
    std::string line = address + name;
    for (char& c : line) c = static_cast<char>(c + kDa2CharShift);
    da2 << line << "\r\n";
  }
  WriteFileAtomically(dir / kDataFile2, da2.str());
  return dir.string();
}

}  // namespace

std::vector<std::pair<std::string, int>> MadeUpSymbols(int namespIndex) {
  std::vector<std::string> names(std::begin(kLabels), std::end(kLabels));
  for (int n : kDisplayLabels) names.push_back("lcd" + std::to_string(n));
  for (std::string& n : names) n = Upper(n);
  std::sort(names.begin(), names.end());
  std::vector<std::pair<std::string, int>> symbols;
  for (size_t i = 0; i < names.size(); ++i) {
    const int index = 0x100 + 32 * static_cast<int>(i);
    symbols.push_back({names[i], names[i] == "NAMESP" && namespIndex >= 0 ? namespIndex : index});
  }
  return symbols;
}

std::string PanelDataDir() {
  static const std::string dir = HaveBuildDataFiles() ? std::string(DI1_BUILD_DIR) : WriteMadeUpDataFiles();
  return dir;
}

Panel::Panel() : sim(MakeTestSimulator(rec)) {
  sim->dataDir = PanelDataDir();
  StartSimulator(*sim);
  SyncTimers(clock, *sim);
}

std::unique_ptr<Panel> Panel::Running() {
  auto p = std::make_unique<Panel>();
  p->Wait(1000);
  return p;
}

void Panel::StopFlightTimers() {
  sim->timers.timer2.enabled = false;
  sim->timers.timer3.enabled = false;
  SyncTimers(clock, *sim);
}

void Panel::ShowPage(int32_t page, int32_t line) {
  sim->logic.txtnr = page;
  sim->logic.openedFromMenu = 0;
  SetWord(*sim, "txtnrw", page);
  Redraw(*sim);
  sim->logic.csrnr = line;
}

void Panel::ShowMenu(int32_t menues0, int32_t menues1, int32_t menues2, int32_t line) {
  MenuKey(*sim);  // from the main page: the main menu
  sim->logic.menues0 = menues0;
  sim->logic.menues1 = menues1;
  sim->logic.menues2 = menues2;
  sim->logic.csrnr = line;
}

}  // namespace di1::test
