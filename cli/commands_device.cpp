// get, getbyte, set: read and write firmware variables by label.

#include "cli/runner.h"

namespace di1::cli {

long long ParseNumber(const std::string& text) {
  size_t used = 0;
  long long v = 0;
  try {
    v = std::stoll(text, &used, 10);
  } catch (const std::exception&) {
    throw CommandError("not a number: '" + text + "'");
  }
  if (used != text.size()) throw CommandError("not a number: '" + text + "'");
  return v;
}

void RegisterDeviceCommands(CommandTable& table) {
  table["get"] = {"get LABEL", 1, 1, [](Runner& r, const std::vector<std::string>& a) {
                    *r.out << GetWordByName(*r.sim, a[0]) << "\n";
                  }};
  table["getbyte"] = {"getbyte LABEL", 1, 1, [](Runner& r, const std::vector<std::string>& a) {
                        *r.out << GetByteByName(*r.sim, a[0]) << "\n";
                      }};
  table["set"] = {"set LABEL VALUE", 2, 2, [](Runner& r, const std::vector<std::string>& a) {
                    long long v = ParseNumber(a[1]);
                    if (v < -65536 || v > 65535) throw CommandError("value out of range -65536..65535: " + a[1]);
                    SetWordByName(*r.sim, a[0], static_cast<int32_t>(v));
                  }};
}

}  // namespace di1::cli
