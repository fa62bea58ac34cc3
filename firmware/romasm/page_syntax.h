#pragma once
// The parsed form of a page source (see docs/firmware.md for the language).
// Both languages are kept; code generation picks one.

#include <optional>
#include <string>
#include <vector>

#include "firmware/romasm/assembler.h"
#include "firmware/romasm/page_tokens.h"

namespace di1::romasm {

struct Bilingual {
  std::string german, english;
  const std::string& For(Language l) const { return l == Language::German ? german : english; }
};

// Where a statement came from, for messages.
struct SourcePlace {
  int line = 0;
  std::string note;  // macro note, see Token
};

struct Variable {
  SourcePlace place;
  std::string name;      // as written (empty for a plain address)
  uint16_t address = 0;  // device address in RAM
};

struct FieldSpec {
  SourcePlace place;
  Variable var;
  long long low = 0, high = 0;
  std::optional<int> width;
  int help = -1;
  std::optional<int> row, col;
  std::optional<Bilingual> text;  // "text" clause: width from the text, text shown
};

struct Node;
using Block = std::vector<Node>;

struct Branch {
  SourcePlace place;
  std::vector<int> values;  // case numbers; empty for else
  bool isElse = false;
  Block body;       // select
  std::string sub;  // selectcall: routine name
};

struct Node {
  enum class Kind {
    Text,
    At,
    Space,
    Num,
    Values,
    Show,
    Field,
    Fields,
    Slot,
    Select,
    SelectCall,
    Call,
    Label,
    Jump,
    Stop,
    Lang,
    Sub
  };
  Kind kind = Kind::Text;
  SourcePlace place;
  Bilingual text;                        // Text
  long long a = 0, b = 0;                // At row/col, Space count, Slot number/width
  std::vector<Variable> vars;            // Num, Values, Select, SelectCall
  std::string format;                    // Num, Show
  std::string name;                      // Call, Label, Jump, Sub
  std::vector<FieldSpec> fields;         // Field (one), Fields (several)
  std::vector<Branch> branches;          // Select, SelectCall
  Language language = Language::German;  // Lang
  Block body;                            // Lang, Sub
  std::optional<int> width;              // Sub
};

struct PageSyntax {
  int page = 0;
  Block body;
  std::vector<Node> subs;  // Kind::Sub, in source order
};

Assembled<PageSyntax> ParsePage(const SourceText& source, const RamMap& ram);

}  // namespace di1::romasm
