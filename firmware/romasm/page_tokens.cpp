/*
 * Turns page source text into tokens in two passes. Lex scans characters into words, numbers,
 * strings, slashes and dots, and keeps scanning after an error. MacroExpander then removes every
 * macro definition and replaces each use with the macro body, with parameters substituted.
 * TokenizePage runs both passes and gathers the errors of both into one list. Each token keeps its
 * source line because a macro name, its parameters and a use's arguments must all sit on the
 * keyword's line, and messages need that line.
 */
#include "firmware/romasm/page_tokens.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "firmware/romasm/source_text.h"

namespace di1::romasm {
namespace {

bool IsWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Errors are collected and the scan goes on, so one run reports every bad character; the line
// count advances only at '\n'.
void Lex(const SourceText& src, std::vector<Token>& out, std::vector<std::string>& errors) {
  const std::string& s = src.text;
  int line = 1;
  size_t i = 0;
  auto error = [&](const std::string& m) { errors.push_back(ErrorAt(src.fileName, line, m)); };
  while (i < s.size()) {
    const char c = s[i];
    if (c == '\n') {
      ++line, ++i;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '#') {
      while (i < s.size() && s[i] != '\n') ++i;
    } else if (c == '"') {
      // A string ends at its closing quote or at the end of the line; an unclosed one is reported
      // but still emitted with what was read.
      Token t{Token::Kind::String, "", 0, line, ""};
      ++i;
      bool closed = false;
      while (i < s.size() && s[i] != '\n') {
        char ch = s[i];
        if (ch == '"') {
          closed = true;
          ++i;
          break;
        }
        if (ch == '\\' && i + 1 < s.size() && (s[i + 1] == '"' || s[i + 1] == '\\')) {
          ch = s[i + 1];
          ++i;
        }
        const unsigned char u = static_cast<unsigned char>(ch);
        // A bad character is reported but still appended, so the token holds the text as written.
        if (u < 32 || u > 126) {
          error(u >= 128
                    ? "the display shows only printable ASCII: write umlauts as AE, OE, UE"
                    : "character code " + std::to_string(u) + " in a text: the display shows codes 32..126");
        }
        t.text += ch;
        ++i;
      }
      if (!closed) error("text without its closing \"");
      out.push_back(std::move(t));
    } else if (c == '/') {
      out.push_back({Token::Kind::Slash, "/", 0, line, ""});
      ++i;
    } else if (c == '.' && i + 1 < s.size() && s[i + 1] == '.') {
      out.push_back({Token::Kind::Dots, "..", 0, line, ""});
      i += 2;
    } else if (std::isdigit(static_cast<unsigned char>(c)) ||
               (c == '-' && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
      // Letters are consumed along with digits, so "0x1F" or "12ab" becomes one token and
      // ParseInteger decides; a rejected number is still emitted after its error.
      size_t start = i++;
      while (i < s.size() && std::isalnum(static_cast<unsigned char>(s[i]))) ++i;
      Token t{Token::Kind::Number, s.substr(start, i - start), 0, line, ""};
      if (!ParseInteger(t.text, t.number) || t.number < -100000 || t.number > 100000)
        error("bad number '" + t.text + "'");
      out.push_back(std::move(t));
    } else if (IsWordStart(c)) {
      size_t start = i;
      while (i < s.size() && IsWordChar(s[i])) ++i;
      out.push_back({Token::Kind::Word, s.substr(start, i - start), 0, line, ""});
    } else {
      // A lone '-' or a single '.' also ends up here.
      error(std::string("unexpected character '") + c + "'");
      ++i;
    }
  }
}

// More tokens than any page needs: a bound on what macros can expand to.
constexpr size_t kMaxExpandedTokens = 200000;

// The body holds the tokens between the head line and the closing "end", without that "end".
struct Macro {
  std::vector<std::string> params;
  std::vector<Token> body;
  int line = 0;
};

bool IsWord(const Token& t, const char* w) { return t.kind == Token::Kind::Word && t.text == w; }

// Takes "macro" definitions out of `in` and expands every "use".
class MacroExpander {
 public:
  MacroExpander(const SourceText& src, std::vector<std::string>& errors) : src_(src), errors_(errors) {}

  // All definitions are taken out before any expansion, so a use may come before its macro's
  // definition in the source.
  std::vector<Token> Run(const std::vector<Token>& in) {
    std::vector<Token> plain;
    for (size_t i = 0; i < in.size();) {
      if (IsWord(in[i], "macro")) {
        i = Define(in, i);
      } else {
        plain.push_back(in[i++]);
      }
    }
    std::vector<Token> out;
    Expand(plain, out, 0);
    return out;
  }

 private:
  void Error(const Token& t, const std::string& m) {
    errors_.push_back(ErrorAt(src_.fileName, t.line, m + t.note));
  }

  // Returns the index just past the closing "end"; every further token on the head line counts as
  // a parameter.
  size_t Define(const std::vector<Token>& in, size_t i) {
    const Token& head = in[i++];
    if (i >= in.size() || in[i].kind != Token::Kind::Word || in[i].line != head.line) {
      Error(head, "macro needs a name on its line");
      return i;
    }
    const std::string name = in[i++].text;
    Macro m;
    m.line = head.line;
    while (i < in.size() && in[i].line == head.line) {
      if (in[i].kind != Token::Kind::Word)
        Error(in[i], "macro parameters are words");
      else
        m.params.push_back(in[i].text);
      ++i;
    }
    // Depth counts nested openers such as select or sub, so their own "end" stays in the body. A
    // nested "macro" is reported and also counted as an opener, so its "end" does not close the
    // outer macro.
    int depth = 1;
    for (; i < in.size(); ++i) {
      if (IsWord(in[i], "macro")) Error(in[i], "a macro cannot define another macro");
      if (OpensBlock(in[i])) ++depth;
      if (IsWord(in[i], "end") && --depth == 0) break;
      m.body.push_back(in[i]);
    }
    if (i >= in.size())
      Error(head, "macro '" + name + "' has no end");
    else
      ++i;
    // A second definition is reported and then replaces the first.
    if (macros_.count(name)) Error(head, "macro '" + name + "' defined twice");
    macros_[name] = std::move(m);
    return i;
  }

  void Expand(const std::vector<Token>& in, std::vector<Token>& out, int depth) {
    for (size_t i = 0; i < in.size();) {
      if (!IsWord(in[i], "use")) {
        out.push_back(in[i++]);
        continue;
      }
      const Token& head = in[i++];
      if (i >= in.size() || in[i].kind != Token::Kind::Word || in[i].line != head.line) {
        Error(head, "use needs a macro name on its line");
        continue;
      }
      const std::string name = in[i++].text;
      auto it = macros_.find(name);
      if (it == macros_.end()) {
        Error(head, "unknown macro '" + name + "'");
        continue;
      }
      const Macro& m = it->second;
      // A use takes exactly as many arguments as the macro has parameters,
      // all on its line; whatever follows is the next statement.
      std::vector<Token> args;
      // Requiring the same note as the "use" keeps tokens from different expansions apart, even
      // when they carry the same line number.
      while (args.size() < m.params.size() && i < in.size() && in[i].line == head.line &&
             in[i].note == head.note)
        args.push_back(in[i++]);
      // On a count mismatch the tokens already taken as arguments are dropped.
      if (args.size() != m.params.size()) {
        Error(head, "macro '" + name + "' takes " + std::to_string(m.params.size()) +
                        " arguments on the line of its use");
        continue;
      }
      if (std::find(active_.begin(), active_.end(), name) != active_.end()) {
        Error(head, "macro '" + name + "' uses itself");
        continue;
      }
      // The depth and token caps stop growth that is not self-use, such as chains of macros that
      // each use the next several times.
      if (depth >= 16 || out.size() > kMaxExpandedTokens) {
        Error(head, "macros expand too far");
        continue;
      }
      const std::string note = " (in macro " + name + " used at line " + std::to_string(head.line) + ")";
      std::vector<Token> body;
      for (const Token& t : m.body) {
        Token copy = t;
        // A parameter word becomes the whole argument token, which may be a number or a string. It
        // keeps the body token's line, so messages point into the macro while the note names the
        // use.
        if (t.kind == Token::Kind::Word) {
          for (size_t p = 0; p < m.params.size(); ++p)
            if (t.text == m.params[p]) {
              copy = args[p];
              copy.line = t.line;
            }
        }
        copy.note = note + head.note;
        body.push_back(copy);
      }
      // The name stays on active_ while its body is expanded, so a use of it inside that body is
      // caught as self-use.
      active_.push_back(name);
      Expand(body, out, depth + 1);
      active_.pop_back();
    }
  }

  const SourceText& src_;
  std::vector<std::string>& errors_;
  std::map<std::string, Macro> macros_;
  std::vector<std::string> active_;  // macros being expanded, outermost first
};

}  // namespace

// Define relies on this to match each opener with its own "end".
bool OpensBlock(const Token& t) {
  static const char* const kOpeners[] = {"select", "selectcall", "sub", "fields", "de", "en", "macro"};
  if (t.kind != Token::Kind::Word) return false;
  for (const char* w : kOpeners)
    if (t.text == w) return true;
  return false;
}

Assembled<std::vector<Token>> TokenizePage(const SourceText& source) {
  Assembled<std::vector<Token>> result;
  std::vector<Token> raw;
  Lex(source, raw, result.errors);
  MacroExpander expander(source, result.errors);
  result.value = expander.Run(raw);
  return result;
}

}  // namespace di1::romasm
