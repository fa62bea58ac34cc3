// get, getbyte, set: read and write firmware variables by label.

#include "cli/runner.h"
#include "core/util/message_text.h"

namespace di1::cli {

long long ParseNumber(const std::string& text) {
  // Plain decimal digits (most numbers of a script) need no conversion
  // routine; anything else (a sign, blanks, too many digits, a mistake) takes
  // std::stoll and its checks.
  if (!text.empty() && text.size() <= 18) {
    long long v = 0;
    size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) v = v * 10 + (text[i] - '0');
    if (i == text.size()) return v;
  }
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

int32_t KnownLabel(Runner& r, const std::string& label) {
  // The lookup with a host that shows nothing: a missing label throws.
  const Host quiet;
  try {
    return FindLabel(r.sim->mem, quiet, label);
  } catch (const FatalError&) {
    throw CommandError("unknown label '" + label + "'");
  }
}

std::string ClippedMessage(const std::string& message) { return ShownInMessage(message); }

void RegisterDeviceCommands(CommandTable& table) {
  table["get"] = {"get LABEL", 1, 1, [](Runner& r, const std::vector<std::string>& a) {
                    KnownLabel(r, a[0]);
                    *r.out << GetWordByName(*r.sim, a[0]) << "\n";
                  }};
  table["getbyte"] = {"getbyte LABEL", 1, 1, [](Runner& r, const std::vector<std::string>& a) {
                        KnownLabel(r, a[0]);
                        *r.out << GetByteByName(*r.sim, a[0]) << "\n";
                      }};
  table["set"] = {"set LABEL VALUE", 2, 2, [](Runner& r, const std::vector<std::string>& a) {
                    KnownLabel(r, a[0]);
                    long long v = ParseNumber(a[1]);
                    if (v < -65536 || v > 65535)
                      throw CommandError("value out of range -65536..65535: " + a[1]);
                    SetWordByName(*r.sim, a[0], static_cast<int32_t>(v));
                  }};
}

}  // namespace di1::cli
