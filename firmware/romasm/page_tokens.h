#pragma once
// Tokens of the page-script language, with macros already expanded.
//
// Words, numbers (decimal, negative, or 0x hexadecimal), strings in double
// quotes (escapes \" and \\; printable ASCII only), "/" between the German
// and the English text, ".." in case ranges. '#' starts a comment outside
// strings.
//
// Macros: "macro NAME P1 P2 ..." (parameters on the same line) up to the
// matching "end"; "use NAME A1 A2 ..." (arguments on the same line) puts the
// body in place with every parameter word replaced by its argument.

#include <string>
#include <vector>

#include "firmware/romasm/assembler.h"

namespace di1::romasm {

struct Token {
  enum class Kind { Word, Number, String, Slash, Dots };
  Kind kind = Kind::Word;
  std::string text;      // word, string contents, or the token as written
  long long number = 0;  // Number only
  int line = 0;
  std::string note;  // " (in macro X used at line N)" for expanded tokens
};

// Words that open a block closed by "end".
bool OpensBlock(const Token& t);

Assembled<std::vector<Token>> TokenizePage(const SourceText& source);

}  // namespace di1::romasm
