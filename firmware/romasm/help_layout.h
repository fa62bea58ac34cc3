#pragma once
// The layout of help texts on the instrument's 20-column display: a plain
// line broken mid-sentence goes on in the next one, plain lines are
// word-wrapped at 20 columns, and a word wider than the screen breaks at a
// hyphen of its own or at a {-} break mark (docs/firmware.md). Lines with
// commands other than escapes and break marks stay as written.

#include <functional>
#include <string>
#include <vector>

namespace di1::romasm {

struct HelpLine {
  int line = 0;  // source line, for messages
  std::string text;
};

using HelpLayoutError = std::function<void(int line, const std::string& message)>;

// Joins, wraps and drops the break marks; a word wider than the screen
// without a break point that fits is reported through `error`.
std::vector<HelpLine> LayOutHelpLines(const std::vector<HelpLine>& lines, bool startsWithHeading,
                                      const HelpLayoutError& error);

}  // namespace di1::romasm
