// Page source -> PageSyntax. Operands that vary in number (the variables of
// "values", the clauses of "field") stay on the statement's line.

#include <set>

#include "firmware/romasm/page_syntax.h"
#include "firmware/romasm/source_text.h"

namespace di1::romasm {
namespace {

// Blocks (select, de, en, sub, fields) inside one another: far more than a
// page needs, and few enough that the later passes, which walk the blocks
// recursively, never run out of stack.
constexpr int kMaxNesting = 64;

// Words that cannot be names or variables; Statement also uses the set to tell a misused keyword
// from an unknown word.
const std::set<std::string>& Keywords() {
  static const std::set<std::string> k = {
      "page",   "at",         "space", "num",   "values", "show", "field", "fields", "slot",
      "select", "selectcall", "case",  "else",  "sub",    "call", "label", "jump",   "stop",
      "de",     "en",         "end",   "width", "help",   "text", "macro", "use"};
  return k;
}

// Reads the tokens once, using the index i_. Each helper consumes tokens as it goes and reports
// errors without stopping, except EnterBlock when blocks nest too deep.
class Parser {
 public:
  Parser(const SourceText& src, const std::vector<Token>& tokens, const RamMap& ram,
         std::vector<std::string>& errors)
      : src_(src), t_(tokens), ram_(ram), errors_(errors) {}

  // The 'page' header is checked once before the loop; after that, subs are collected at the top
  // level only, and everything else goes into the body.
  PageSyntax Run() {
    PageSyntax page;
    if (!AtWord("page")) {
      Error(Peek(), "a page source starts with 'page N' (N = -1..23)");
    } else {
      const Token& head = Next();
      long long n = 0;
      if (NumberOperand(head, "page", n, rom::kFirstPage, rom::kLastPage)) page.page = static_cast<int>(n);
    }
    while (More()) {
      if (AtWord("sub")) {
        page.subs.push_back(ParseSub());
      } else if (AtWord("end")) {
        Error(Next(), "'end' without a block to close");
      } else {
        Statement(page.body, /*inSub=*/false);
      }
    }
    return page;
  }

 private:
  bool More() const { return i_ < t_.size(); }
  // Past the end it returns the last token, so an error at end of file points at the last line;
  // with no tokens at all, the static kEnd token is returned.
  const Token& Peek() const {
    static const Token kEnd{Token::Kind::Word, "<end of file>", 0, 0, ""};
    if (More()) return t_[i_];
    return t_.empty() ? kEnd : t_.back();
  }
  // Never moves past the end, so it can still be called after More() turns false.
  const Token& Next() { return More() ? t_[i_++] : Peek(); }
  bool AtWord(const char* w) const { return More() && t_[i_].kind == Token::Kind::Word && t_[i_].text == w; }
  // Optional operands belong to a statement only on its own line, and the note must match as well
  // as the line number.
  bool SameLine(const Token& head) const {
    return More() && t_[i_].line == head.line && t_[i_].note == head.note;
  }

  void Error(const Token& t, const std::string& m) {
    // Once the parse is abandoned, no further message is added.
    if (!abandoned_) errors_.push_back(ErrorAt(src_.fileName, t.line, m + t.note));
  }

  // Opens a block; one nested too deep ends the parse with its message
  // (the rest of the source is not read).
  bool EnterBlock(const Token& head) {
    if (depth_ < kMaxNesting) {
      // Each successful entry is balanced by the --depth_ in BlockUntilEnd or ParseCases.
      ++depth_;
      return true;
    }
    Error(head, "blocks nested deeper than " + std::to_string(kMaxNesting));
    abandoned_ = true;
    // Moving i_ to the end stops every parse loop at once.
    i_ = t_.size();
    return false;
  }
  static SourcePlace Place(const Token& t) { return {t.line, t.note}; }

  // An out-of-range number is still consumed, so parsing goes on after it.
  bool NumberOperand(const Token& head, const std::string& what, long long& v, long long lo, long long hi) {
    if (!More() || Peek().kind != Token::Kind::Number) {
      Error(head, what + " needs a number");
      return false;
    }
    const Token& n = Next();
    if (n.number < lo || n.number > hi) {
      Error(n, what + ": " + n.text + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
      return false;
    }
    v = n.number;
    return true;
  }

  bool StringOperand(const Token& head, const std::string& what, std::string& s) {
    if (!More() || Peek().kind != Token::Kind::String) {
      Error(head, what + " needs a text in double quotes");
      return false;
    }
    s = Next().text;
    return true;
  }

  // "text" or "German" / "English"
  Bilingual TextOperand() {
    // Precondition: the current token is a string. Without '/', both languages get the same text;
    // "Hallo" / "Hello" gives German Hallo and English Hello.
    Bilingual b;
    b.german = b.english = Next().text;
    if (More() && Peek().kind == Token::Kind::Slash) {
      const Token& slash = Next();
      if (!More() || Peek().kind != Token::Kind::String)
        Error(slash, "'/' must be followed by the English text");
      else
        b.english = Next().text;
    }
    return b;
  }

  // A number is taken as a RAM address in kRamBase..0xFFFF; a word is looked up in the RAM map and
  // keeps its name. A keyword is not consumed, but a bad number or an unknown word is.
  bool VariableOperand(const Token& head, const std::string& what, Variable& v) {
    if (!More() || (Peek().kind != Token::Kind::Word && Peek().kind != Token::Kind::Number) ||
        (Peek().kind == Token::Kind::Word && Keywords().count(Peek().text))) {
      Error(head, what + " needs a variable");
      return false;
    }
    const Token& t = Next();
    v.place = Place(t);
    if (t.kind == Token::Kind::Number) {
      if (t.number < kRamBase || t.number > 0xFFFF) {
        Error(t, "variable address " + t.text + " is not in RAM (0xC000..0xFFFF)");
        return false;
      }
      v.address = static_cast<uint16_t>(t.number);
      return true;
    }
    const RamLabel* label = ram_.Find(t.text);
    if (!label) {
      Error(t, "unknown variable '" + t.text + "' (not in the RAM map)");
      return false;
    }
    v.name = label->name;
    v.address = label->address;
    return true;
  }

  bool NameOperand(const Token& head, const std::string& what, std::string& name) {
    if (!More() || Peek().kind != Token::Kind::Word || Keywords().count(Peek().text)) {
      Error(head, what + " needs a name");
      return false;
    }
    name = Next().text;
    return true;
  }

  Node ParseSub() {
    const Token& head = Next();
    Node n;
    n.kind = Node::Kind::Sub;
    n.place = Place(head);
    NameOperand(head, "sub", n.name);
    // 'width' belongs to the sub only when it is on the sub's own line.
    if (AtWord("width") && SameLine(head)) {
      const Token& w = Next();
      long long width = 0;
      if (NumberOperand(w, "width", width, 0, rom::kScreenCells)) n.width = static_cast<int>(width);
    }
    BlockUntilEnd(head, n.body, /*inSub=*/true);
    return n;
  }

  // Statements up to the matching "end" (consumed).
  void BlockUntilEnd(const Token& head, Block& body, bool inSub) {
    // If blocks nest too deep, nothing of the block is read.
    if (!EnterBlock(head)) return;
    while (More() && !AtWord("end")) {
      // A stray case or else is consumed with its error, and the block goes on.
      if (AtWord("case") || AtWord("else")) {
        Error(Next(), "'" + t_[i_ - 1].text + "' outside a select");
        continue;
      }
      Statement(body, inSub);
    }
    // At end of file the error points at the opening word; otherwise the 'end' is consumed.
    if (!More())
      Error(head, "'" + head.text + "' has no matching 'end'");
    else
      Next();
    --depth_;
  }

  // The variable, lowest and highest come first, in that order. The optional clauses follow on the
  // same line in any order, and a repeated clause overwrites the earlier one. The checks after the
  // loop only report; the spec is returned either way.
  FieldSpec ParseField(const Token& head) {
    FieldSpec f;
    f.place = Place(head);
    VariableOperand(head, "field", f.var);
    NumberOperand(head, "field (lowest value)", f.low, -32768, 32767);
    NumberOperand(head, "field (highest value)", f.high, -32768, 32767);
    while (SameLine(head) && Peek().kind == Token::Kind::Word) {
      const Token& clause = Next();
      long long v = 0;
      if (clause.text == "width") {
        if (NumberOperand(clause, "width", v, 1, 20)) f.width = static_cast<int>(v);
      } else if (clause.text == "help") {
        if (NumberOperand(clause, "help", v, 0, 254)) f.help = static_cast<int>(v);
      } else if (clause.text == "at") {
        long long r = 0, c = 0;
        // The column is read only when the row is valid.
        if (NumberOperand(clause, "at (row)", r, 0, 11) && NumberOperand(clause, "at (column)", c, 0, 19))
          f.row = static_cast<int>(r), f.col = static_cast<int>(c);
      } else if (clause.text == "text") {
        if (!More() || Peek().kind != Token::Kind::String)
          Error(clause, "text needs a text in double quotes");
        else
          f.text = TextOperand();
      } else {
        Error(clause, "unknown field clause '" + clause.text + "' (width, help, at, text)");
      }
    }
    if (f.help < 0) Error(head, "field needs 'help N'");
    if (!f.width && !f.text) Error(head, "field needs 'width W' or 'text \"...\"'");
    if (f.width && f.text) Error(head, "field takes either 'width' or 'text', not both");
    if (f.text && f.row)
      Error(head, "a field with 'text' is placed at the output position; use 'at' before it");
    if (f.low > f.high) Error(head, "field: the lowest value is above the highest");
    return f;
  }

  // With callsSubs, each branch names one sub; otherwise a branch's body runs up to the next case,
  // else or end, so branches need no 'end' of their own.
  void ParseCases(const Token& head, Node& n, bool callsSubs) {
    if (!EnterBlock(head)) return;
    while (More() && !AtWord("end")) {
      if (!AtWord("case") && !AtWord("else")) {
        Error(Peek(), "a select holds 'case N' and 'else' branches");
        // Skip this statement so the error is reported once.
        Block ignored;
        Statement(ignored, false);
        continue;
      }
      const Token& c = Next();
      Branch b;
      b.place = Place(c);
      b.isElse = c.text == "else";
      if (!b.isElse) {
        // Each number or range adds its values: 'case 1 3..5' gives 1, 3, 4 and 5. An invalid
        // range is reported and skipped, and reading numbers goes on.
        while (More() && Peek().kind == Token::Kind::Number) {
          const Token& v = Next();
          long long last = v.number;
          if (More() && Peek().kind == Token::Kind::Dots) {
            Next();
            if (!More() || Peek().kind != Token::Kind::Number)
              Error(v, "a case range needs an upper end");
            else
              last = Next().number;
          }
          // A reversed range such as 5..3 fails the same check.
          if (v.number < 0 || last > 255 || last < v.number) {
            Error(v, "case values lie in 0..255 (the selector is a byte)");
            continue;
          }
          for (long long x = v.number; x <= last; ++x) b.values.push_back(static_cast<int>(x));
        }
        if (b.values.empty()) Error(c, "case needs one or more numbers (e.g. case 1 3..5)");
      }
      // Branch bodies are parsed with the inSub_ set by the enclosing statement.
      if (callsSubs) {
        NameOperand(c, b.isElse ? "else" : "case", b.sub);
      } else {
        while (More() && !AtWord("case") && !AtWord("else") && !AtWord("end")) Statement(b.body, inSub_);
      }
      n.branches.push_back(std::move(b));
    }
    if (!More())
      Error(head, "'" + head.text + "' has no matching 'end'");
    else
      Next();
    // An empty select is reported, but its node is still kept.
    if (n.branches.empty()) Error(head, head.text + " needs at least one case");
    --depth_;
  }

  void Statement(Block& body, bool inSub) {
    // inSub_ is shared, so nested statements overwrite it. Each kind reads its own operands and
    // appends its node unless it returns early on an error.
    inSub_ = inSub;
    const Token& head = Next();
    Node n;
    n.place = Place(head);
    if (head.kind == Token::Kind::String) {
      // Step back so that TextOperand reads the string as its first text.
      --i_;
      n.kind = Node::Kind::Text;
      n.text = TextOperand();
      body.push_back(std::move(n));
      return;
    }
    if (head.kind != Token::Kind::Word) {
      Error(head, "unexpected '" + head.text + "'");
      return;
    }
    const std::string& w = head.text;
    if (w == "at") {
      n.kind = Node::Kind::At;
      if (!NumberOperand(head, "at (row)", n.a, 0, 11) || !NumberOperand(head, "at (column)", n.b, 0, 19))
        return;
    } else if (w == "space") {
      n.kind = Node::Kind::Space;
      if (!NumberOperand(head, "space", n.a, 1, rom::kScreenCells)) return;
    } else if (w == "num") {
      n.kind = Node::Kind::Num;
      n.vars.resize(1);
      if (!VariableOperand(head, "num", n.vars[0]) || !StringOperand(head, "num (format)", n.format)) return;
    } else if (w == "values") {
      n.kind = Node::Kind::Values;
      // Variables are taken while the next token on the line is a number or a non-keyword word; an
      // invalid one is reported and left out.
      while (SameLine(head) && (Peek().kind == Token::Kind::Number ||
                                (Peek().kind == Token::Kind::Word && !Keywords().count(Peek().text)))) {
        Variable v;
        if (VariableOperand(head, "values", v)) n.vars.push_back(v);
      }
      if (n.vars.empty()) {
        Error(head, "values needs one or more variables on its line");
        return;
      }
    } else if (w == "show") {
      n.kind = Node::Kind::Show;
      if (!StringOperand(head, "show (format)", n.format)) return;
    } else if (w == "field") {
      n.kind = Node::Kind::Field;
      n.fields.push_back(ParseField(head));
    } else if (w == "fields") {
      n.kind = Node::Kind::Fields;
      // Each 'field' line is parsed like a single field, and the group must close with 'end'.
      while (More() && AtWord("field")) {
        FieldSpec f = ParseField(Next());
        if (f.text) Error(head, "fields in a 'fields' group take 'width', not 'text'");
        n.fields.push_back(std::move(f));
      }
      if (!AtWord("end")) {
        Error(head, "'fields' holds only 'field' lines up to its 'end'");
        return;
      }
      Next();
      if (n.fields.empty()) Error(head, "'fields' declares no field");
    } else if (w == "slot") {
      n.kind = Node::Kind::Slot;
      if (!NumberOperand(head, "slot", n.a, 0, 9) || !NumberOperand(head, "slot (width)", n.b, 1, 80)) return;
      // Example: slot 9 with width 8 gives 72 + 8 = 80 and passes; width 9 gives 81 and fails.
      if (8 * n.a + n.b > 80) {
        Error(head, "slot " + std::to_string(n.a) + " with width " + std::to_string(n.b) +
                        " runs past the last text slot");
        return;
      }
    } else if (w == "select" || w == "selectcall") {
      n.kind = w == "select" ? Node::Kind::Select : Node::Kind::SelectCall;
      n.vars.resize(1);
      // "select high VAR" chooses by the word's high byte, so that a value
      // can be told apart from others with the same low byte.
      const bool high = w == "select" && More() && Peek().kind == Token::Kind::Word && Peek().text == "high";
      if (high) Next();
      if (!VariableOperand(head, w, n.vars[0])) return;
      if (high) {
        if (n.vars[0].address == 0xFFFF) {
          Error(head, "select high: the word at 0xFFFF has no high byte in RAM");
          return;
        }
        // The high byte is taken from the next address, so the selector address moves up by one.
        ++n.vars[0].address;
      }
      ParseCases(head, n, n.kind == Node::Kind::SelectCall);
      // Restores the flag that nested branch statements may have overwritten, for an enclosing
      // select that reads inSub_ for its next branch statement.
      inSub_ = inSub;
    } else if (w == "call" || w == "label" || w == "jump") {
      n.kind = w == "call" ? Node::Kind::Call : w == "label" ? Node::Kind::Label : Node::Kind::Jump;
      if (!NameOperand(head, w, n.name)) return;
    } else if (w == "stop") {
      n.kind = Node::Kind::Stop;
    } else if (w == "de" || w == "en") {
      n.kind = Node::Kind::Lang;
      n.language = w == "de" ? Language::German : Language::English;
      // Language blocks keep the inSub flag of their surroundings.
      BlockUntilEnd(head, n.body, inSub);
    } else if (w == "sub") {
      Error(head, "a sub is defined at the top level of the page, not inside a block");
      // The misplaced sub's name and body are still read up to its 'end' and then dropped, so
      // parsing resumes after it.
      Node ignored = ParseSubBody(head);
      return;
    } else if (w == "page") {
      Error(head, "'page' may appear only once, at the start");
      long long ignored = 0;
      // Consumes the repeated page number with a wide range, so it is not read as a statement.
      NumberOperand(head, "page", ignored, -100000, 100000);
      return;
    } else if (w == "case" || w == "else") {
      Error(head, "'" + w + "' outside a select");
      return;
    } else if (w == "end") {
      Error(head, "'end' without a block to close");
      return;
    } else if (w == "macro" || w == "use") {
      Error(head, "'" + w + "' cannot be used here");
      return;
    } else if (Keywords().count(w)) {
      Error(head, "'" + w + "' is not a statement");
      return;
    } else {
      Error(head, "unknown statement '" + w + "'");
      return;
    }
    body.push_back(std::move(n));
  }

  Node ParseSubBody(const Token& head) {
    Node n;
    std::string ignored;
    NameOperand(head, "sub", ignored);
    BlockUntilEnd(head, n.body, true);
    return n;
  }

  const SourceText& src_;
  const std::vector<Token>& t_;
  const RamMap& ram_;
  std::vector<std::string>& errors_;
  size_t i_ = 0;
  bool inSub_ = false;
  // Current block nesting, limited by kMaxNesting.
  int depth_ = 0;
  // Set when blocks nest too deep; it silences Error.
  bool abandoned_ = false;
};

}  // namespace

Assembled<PageSyntax> ParsePage(const SourceText& source, const RamMap& ram) {
  Assembled<PageSyntax> result;
  Assembled<std::vector<Token>> tokens = TokenizePage(source);
  // Tokenizer errors come first; the parser still runs on the tokens and appends its own errors.
  result.errors = tokens.errors;
  Parser parser(source, tokens.value, ram, result.errors);
  result.value = parser.Run();
  return result;
}

}  // namespace di1::romasm
