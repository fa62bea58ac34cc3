#pragma once
// The parsed form of a help source: one page's help texts in German and
// English (see docs/firmware.md for the language).
//
//   @page 4
//   @help 1 de
//   QNH-Eingabe
//   Der Knopf stellt ...
//   @help 1 en
//   ...
//   @sub NAME de        a piece of text several texts call with {call NAME}
//
// Lines starting with '#' are comments. In a text, {select VAR} {case N ...}
// {else} {end} choose by a RAM byte, {selectcall VAR SUB0 SUB1 ...} calls one
// of several subs by it, {call NAME} calls a sub; {#} {lbrace} {rbrace} stand
// for '#', '{' and '}'. A line holding only {select}, {case}, {else} and
// {end} adds no line break; every other line ends with one (except the
// text's last line). "@include NAME" stands for the lines of a shared help
// file; {low} / {high} quote a field's limits and {-} marks where a word
// wider than the screen may break (docs/firmware.md).

#include <string>
#include <vector>

#include "firmware/romasm/assembler.h"

namespace di1::romasm {

struct HelpNode;
using HelpBody = std::vector<HelpNode>;

struct HelpBranch {
  int line = 0;
  std::vector<int> values;  // empty for else
  bool isElse = false;
  HelpBody body;
};

struct HelpNode {
  enum class Kind { Chars, Break, Select, SelectCall, Call };
  Kind kind = Kind::Chars;
  int line = 0;
  std::string bytes;                 // Chars: Windows-1252 codes
  uint16_t variable = 0;             // Select, SelectCall
  std::vector<HelpBranch> branches;  // Select
  std::vector<std::string> names;    // SelectCall (by selector value), Call (one)
};

struct HelpText {
  int line = 0;
  int help = 0;      // help number; unused for subs
  std::string name;  // sub name; empty for a help text
  Language language = Language::German;
  HelpBody body;
};

// Where a line of the source (with its includes expanded) came from.
struct HelpOrigin {
  std::string file;
  int line = 0;
};

struct HelpSyntax {
  int page = 0;
  std::vector<HelpText> texts;
  std::vector<HelpText> subs;
  // Line numbers in the parsed form count the lines with every include
  // expanded; origins[line - 1] is the file and line they came from.
  std::vector<HelpOrigin> origins;
  // "file:line: message" for a line number of the parsed form.
  std::string ErrorAt(int line, const std::string& message) const;
};

Assembled<HelpSyntax> ParseHelp(const SourceText& source, const RamMap& ram, const HelpContext& context = {});

}  // namespace di1::romasm
