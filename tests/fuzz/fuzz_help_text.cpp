// The help text builder on a random ROM image B.
//
// Input: page selector, help number, two RAM pattern bytes, then bytes that
// overwrite ROM image B from the start of the page's help bank (page table,
// field help tables and streams); the rest of the image stays the
// demonstration firmware's.
//
// Besides memory errors and undefined behaviour it checks the text itself:
// valid UTF-8, no ASCII control characters but CR LF line ends, and never more
// than one empty line in a row.

#include <algorithm>

#include "core/device/rom_format.h"
#include "core/help/help_text.h"
#include "tests/fuzz/fuzz_support.h"

namespace di1::fuzz {
namespace {

// Length of the UTF-8 sequence at text[i], or 0 when it is not one.
size_t Utf8Length(const std::string& text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  const uint8_t b = byte(i);
  size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (n == 0 || i + n > text.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((byte(i + k) >> 6) != 2) return 0;
  return n;
}

void CheckHelpText(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const size_t n = Utf8Length(text, i);
    if (n == 0) Finding("help text is not UTF-8");
    const uint8_t b = static_cast<uint8_t>(text[i]);
    if (b == '\r') {
      if (i + 1 >= text.size() || text[i + 1] != '\n') Finding("CR without LF in the help text");
      i += 2;
      continue;
    }
    if (b < 32) Finding("control character in the help text");
    i += n;
  }
  if (text.find("\r\n\r\n\r\n") != std::string::npos) Finding("two empty lines in a row in the help text");
}

}  // namespace
}  // namespace di1::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace di1;
  using namespace di1::fuzz;
  const Simulator& base = ReferenceSimulator();
  static Simulator s = base;

  InputReader in(data, size);
  const int32_t page = PageFromByte(in.Byte());
  const int32_t helpNumber = in.Byte();
  const uint8_t ramStep = in.Byte(), ramOffset = in.Byte();

  s.logic.txtnr = page;
  s.cursor.helpNumber = helpNumber;
  FillPattern(s.mem.ram, ramStep, ramOffset);
  s.mem.romB = base.mem.romB;
  const size_t bankBase = rom::BankBase(rom::HelpBank(page));
  const std::string_view image = in.Rest();
  std::copy_n(image.begin(), std::min(image.size(), s.mem.romB.size() - bankBase),
              s.mem.romB.begin() + bankBase);
  ++s.mem.loadGeneration;  // runs kept from the last input are of another ROM

  BuildHelpText(s);
  CheckHelpText(s.help.text);
  return 0;
}
