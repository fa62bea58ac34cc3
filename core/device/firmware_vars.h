#pragma once
// The catalogue of firmware variables the simulator names. Each is found in
// the symbol table by its label text at the moment it is used (a label the
// data files lack ends the program then); naming one through `Var` makes a
// misspelt label a compile error. The labels follow the RAM map of the
// firmware sources (firmware/ram_map.txt), which a test checks.
//
// A Var's integer value is dense from 0 to kVarCount - 1, so a table of
// per-variable facts (such as resolved RAM indexes) can be indexed by it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string_view>

namespace di1 {

// X(name) for every variable, grouped as the RAM map groups them. The
// numbered families (lcd, infnr, swzlr) stay in order: LcdVar and friends
// count on it.
// One group of the RAM map a line, kept as written.
// clang-format off
#define DI1_FIRMWARE_VARS(X) \
  /* page and menu state */ \
  X(txtnrw) X(setpnrw) X(menuesw0) X(menuesw1) X(menuesw2) X(swzlr1w) X(swzlr2w) X(swzlr3w) \
  X(swzlr4w) X(swzlr5w) X(swzlr6w) X(index1w) X(index2w) X(index3w) X(flag1w) X(flag2w) \
  X(flag3w) X(flag4w) \
  /* display values the logic writes for the page scripts */ \
  X(lcd1) X(lcd2) X(lcd3) X(lcd4) X(lcd5) X(lcd6) X(lcd7) X(lcd8) X(lcd9) X(lcd10) X(lcd11) \
  X(lcd12) X(lcd13) X(lcd14) X(lcd20) X(lcd21) X(lcd22) X(lcd23) X(lcd24) X(lcd30) X(lcd31) \
  X(lcd32) X(lcd33) X(lcd34) X(lcd40) X(lcd41) X(lcd42) X(lcd43) X(lcd44) X(lcd50) X(lcd51) \
  X(lcd52) X(lcd53) X(lcd54) X(lcd60) X(lcd61) X(lcd62) X(lcd63) X(lcd64) X(form25w) X(form30w) \
  X(form99aw) X(form99bw) X(form99cw) X(restmodew) X(xtew) \
  /* main page */ \
  X(infnr1w) X(infnr2w) X(infnr3w) X(infnr4w) X(infnr5w) X(infnr6w) X(mcw) X(windeaw) X(legnrw) \
  X(routsatzw) X(routnrw) X(gotoset) X(gotomodset) X(wpgotow) X(wpdspw) X(wpeditw) X(wpedw) \
  X(gpkursw) X(gpgerade5w) X(sfmodew) X(windtypw) X(gpsonw) \
  /* altitude, QNH, glider */ \
  X(qnhw) X(hmsrnpw) X(hmgpnpw) X(hmtypw) X(hmgpset) X(gndset) X(elevmw) X(glzw) X(alarmhoew) \
  X(poltypw) X(polglzxw) X(poliasxw) X(pol2mxw) \
  /* settings */ \
  X(trueset) X(msktset) X(meftset) X(kmmiset) X(kmhktset) X(razvset) X(razkset) X(razsset) \
  X(razoset) X(razuset) X(razmset) X(tontypset) X(tonfiltset) X(tonsfset) X(tektypset) \
  X(tekkorw) X(zeitkvw) X(zeitksw) X(zeitkrw) X(zeitkmw) X(caopteinset) X(caoptw) X(kompeinset) \
  X(kompnrw) X(kompwindset) X(kompkalw) X(f1set) X(vasfset) X(vasfiasw) X(rcf3f4set) X(rcsfset) \
  X(locstdw) X(zenttonset) X(zentvorw) X(zentschw) X(schriftfset) X(formatfset) X(seitmaxset) \
  X(seittxtselw) X(alarmlurset) X(alarmlurw) X(startlinset) X(alarmtypset) X(nmeaoutset) \
  X(nmeainset) X(nmeainw) X(di1gset) X(wktypset) X(fbelw) X(kontraw) X(logtimeset) \
  X(stoppatypw) X(namesp) \
  /* waypoints, routes and sectors */ \
  X(wpformset) X(wpbojw) X(wproutw) X(wpanflw) X(wpendlw) X(wpnachcw) X(wpdbanz) X(wpdbanf) \
  X(wpfanfw) X(wpfendw) X(wpszielw) X(wpsanfw) X(wpsendw) X(wpfzielw) X(rtfvonw) X(rtfnachw) \
  X(sektypw) X(sektoffw) X(sektoffvzw) X(skal23w) \
  /* assigned area task, airspace */ \
  X(aatnrw) X(aatwpw) X(aatw1w) X(aatw2w) X(aatradw) X(lurnrw) X(lurzoomw) \
  /* test and simulation */ \
  X(funktestw) X(simheadw) X(simcogw) X(testbytw) X(testnrw) X(testwertw) X(mrespinw)
// clang-format on

enum class Var : uint16_t {
#define DI1_VAR_ENUMERATOR(name) name,
  DI1_FIRMWARE_VARS(DI1_VAR_ENUMERATOR)
#undef DI1_VAR_ENUMERATOR
};

inline constexpr std::array kVarLabels = {
#define DI1_VAR_LABEL(name) std::string_view(#name),
    DI1_FIRMWARE_VARS(DI1_VAR_LABEL)
#undef DI1_VAR_LABEL
};
inline constexpr int kVarCount = static_cast<int>(kVarLabels.size());

constexpr int VarIndex(Var v) { return static_cast<int>(v); }
constexpr Var VarAt(int index) { return static_cast<Var>(index); }

// The label text, lower case as the RAM map spells it.
constexpr std::string_view Label(Var v) { return kVarLabels[static_cast<size_t>(v)]; }

std::ostream& operator<<(std::ostream& out, Var v);

namespace var_detail {
constexpr Var Offset(Var first, int by) { return VarAt(VarIndex(first) + by); }
}  // namespace var_detail

// lcdN for N in 1..14, 20..24, 30..34, 40..44, 50..54, 60..64.
constexpr Var LcdVar(int number) {
  if (number >= 1 && number <= 14) return var_detail::Offset(Var::lcd1, number - 1);
  const int line = number / 10, column = number % 10;
  if (line >= 2 && line <= 6 && column <= 4) return var_detail::Offset(Var::lcd20, 5 * (line - 2) + column);
  throw std::out_of_range("no such display variable");
}

// infnr1w..infnr6w: the info type of main-page line 1..6.
constexpr Var InfoTypeVar(int line) {
  if (line < 1 || line > 6) throw std::out_of_range("info line out of range");
  return var_detail::Offset(Var::infnr1w, line - 1);
}

// swzlr1w..swzlr6w: the page scripts' step counters.
constexpr Var StepCounterVar(int k) {
  if (k < 1 || k > 6) throw std::out_of_range("step counter out of range");
  return var_detail::Offset(Var::swzlr1w, k - 1);
}

}  // namespace di1
