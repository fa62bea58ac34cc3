/*
 * Writes control bytes (below 0x20, and 0x7F) as \xNN in upper-case hex, so a tab becomes \x09. It
 * stops a few characters past kMessageShown, cuts the text to that length, and appends the input's
 * full length.
 */
#include "core/util/message_text.h"

namespace di1 {

std::string ShownInMessage(std::string_view message) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown;
  for (const char ch : message) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F) {
      shown += "\\x";
      shown += kHex[c >> 4];
      shown += kHex[c & 15];
    } else {
      shown += ch;
    }
    if (shown.size() > kMessageShown + 4) break;  // enough to know it is cut
  }
  if (shown.size() <= kMessageShown) return shown;
  shown.resize(kMessageShown);
  // The count is of the input's bytes, not of the escaped text.
  return shown + "... (" + std::to_string(message.size()) + " characters)";
}

}  // namespace di1
