/*
 * Parses one help source into a HelpSyntax for one page. Expand first inlines every @include into
 * a flat list of lines and records in origins_ where each line came from. Run then walks that
 * list: @page, @help and @sub directives open texts, and the plain lines after each directive are
 * collected as that text's body. ParseBody turns each body into nodes (characters, line breaks,
 * selections with branches, calls) after quoting limits and laying the lines out for the screen.
 * Every message goes through origins_, so it names the file and line it came from, not the
 * position in the expanded list.
 */
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "firmware/romasm/cp1252.h"
#include "firmware/romasm/help_layout.h"
#include "firmware/romasm/help_syntax.h"
#include "firmware/romasm/source_text.h"

namespace di1::romasm {
namespace {

// Selections inside one another: far more than a help text needs, and few
// enough that code generation, which walks them recursively, never runs out
// of stack.
constexpr size_t kMaxNesting = 64;

// A help source with its includes expanded: every real one is a few
// kilobytes; files that include one another several times over would
// otherwise grow without bound.
constexpr size_t kMaxExpandedBytes = 1 << 20;

using BodyLine = HelpLine;

// Run adds to origins_ and expandedBytes_ without resetting them, so a parser runs once; ParseHelp
// builds a fresh one for each source. The references it keeps must outlive Run.
class HelpParser {
 public:
  HelpParser(const SourceText& src, const RamMap& ram, const HelpContext& context,
             std::vector<std::string>& errors)
      : src_(src), ram_(ram), context_(context), errors_(errors) {}

  // Walks the expanded lines once. A directive line finishes the text before it, so each body
  // holds only the lines up to the next directive.
  HelpSyntax Run() {
    HelpSyntax out;
    bool havePage = false;
    HelpText* current = nullptr;
    std::vector<BodyLine> body;
    auto finish = [&]() {
      if (current) current->body = ParseBody(body, *current);
      body.clear();
    };
    std::vector<std::string> lines;
    std::vector<std::string> chain;
    Expand(src_.fileName, src_.text, chain, lines);
    // No "@page missing" message is added here: the source was cut off, and that message could be
    // false.
    if (expansionTooLarge_) return out;  // the message says it; the rest is cut off
    for (size_t i = 0; i < lines.size(); ++i) {
      // Line numbers count the expanded lines, starting at 1; Error maps them back through
      // origins_.
      const int lineNo = static_cast<int>(i) + 1;
      const std::string& l = lines[i];
      // A '#' in the first column marks a comment even inside a body, so a text line that must
      // start with '#' has to write {#}.
      if (!l.empty() && l[0] == '#') continue;
      // Blank lines before the first text are ignored; inside a text they stay in its body and
      // become line breaks.
      if (l.empty() || l[0] != '@') {
        if (current)
          body.push_back({lineNo, l});
        else if (l.find_first_not_of(" \t") != std::string::npos)
          Error(lineNo, "text before the first @help or @sub");
        continue;
      }
      // Must run before the next push_back: out.texts or out.subs may reallocate and leave
      // `current` dangling.
      finish();
      current = nullptr;
      std::vector<std::string> w = SplitWords(l.substr(1));
      const std::string what = w.empty() ? "" : w[0];
      if (what == "page") {
        long long p = 0;
        if (havePage) Error(lineNo, "@page may appear only once");
        // A bad @page is reported, but havePage is still set, so the directives after it do not
        // each add "@page N comes first".
        if (w.size() != 2 || !ParseInteger(w[1], p) || p < rom::kFirstPage || p > rom::kLastPage)
          Error(lineNo, "@page needs a page number -1..23");
        out.page = static_cast<int>(p);
        page_ = out.page;
        havePage = true;
      } else if (what == "help" || what == "sub") {
        // Reported once per text, but the text is still recorded so its body gets checked.
        if (!havePage) Error(lineNo, "@page N comes first");
        HelpText t;
        t.line = lineNo;
        // Exactly three words: the directive, the number or name, and the language code.
        std::optional<Language> lang = w.size() == 3 ? LanguageFromCode(w[2]) : std::nullopt;
        if (!lang) {
          Error(lineNo,
                "@" + what + " needs " + (what == "help" ? "a help number" : "a name") + " and de or en");
          // `current` stays null here, so each non-blank body line of a malformed directive adds
          // "text before the first @help or @sub".
          continue;
        }
        t.language = *lang;
        if (what == "help") {
          long long h = 0;
          if (!ParseInteger(w[1], h) || h < 0 || h > 254) {
            Error(lineNo, "help numbers are 0..254");
            continue;
          }
          t.help = static_cast<int>(h);
          // A duplicate is reported but still kept, so its body is parsed and checked as well.
          for (const HelpText& other : out.texts)
            if (other.help == t.help && other.language == t.language)
              Error(lineNo,
                    "help " + w[1] + " " + w[2] + " already given at line " + std::to_string(other.line));
          out.texts.push_back(t);
          current = &out.texts.back();
        } else {
          t.name = w[1];
          for (const HelpText& other : out.subs)
            if (other.name == t.name && other.language == t.language)
              Error(lineNo,
                    "sub " + t.name + " " + w[2] + " already given at line " + std::to_string(other.line));
          out.subs.push_back(t);
          current = &out.subs.back();
        }
      } else {
        Error(lineNo, "unknown directive '@" + what + "' (@page, @help, @sub, @include)");
      }
    }
    finish();
    if (!havePage) errors_.push_back(ErrorAt(src_.fileName, 1, "a help source starts with @page N"));
    out.origins = origins_;
    return out;
  }

 private:
  // A line number of the expanded source -> "file:line: message".
  void Error(int line, const std::string& m) {
    // A line outside the expanded list, such as 0, falls back to the main file with the number
    // unchanged.
    const HelpOrigin o = line >= 1 && line <= static_cast<int>(origins_.size())
                             ? origins_[line - 1]
                             : HelpOrigin{src_.fileName, line};
    errors_.push_back(ErrorAt(o.file, o.line, m));
  }

  // Shared help files are matched by base name, with '/' or '\' as the separator, so "@include
  // a.help" finds "x/y/a.help".
  static std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
  }

  // The lines of `text` with every "@include NAME" replaced by the lines of
  // the shared help file NAME; `chain` holds the files being included.
  void Expand(const std::string& file, const std::string& text, std::vector<std::string>& chain,
              std::vector<std::string>& out) {
    // Expands recursively. The loop test lets a size overflow deep in an include stop every outer
    // level too.
    const std::vector<std::string> lines = SplitLines(text);
    for (size_t i = 0; i < lines.size() && !expansionTooLarge_; ++i) {
      const int lineNo = static_cast<int>(i) + 1;
      const std::vector<std::string> w =
          lines[i].rfind("@include", 0) == 0 ? SplitWords(lines[i]) : std::vector<std::string>{};
      if (w.empty() || w[0] != "@include") {
        // Every kept line counts, with 1 byte for its line end, so a file included twice counts
        // twice.
        expandedBytes_ += lines[i].size() + 1;
        if (expandedBytes_ > kMaxExpandedBytes) {
          expansionTooLarge_ = true;
          errors_.push_back(ErrorAt(
              file, lineNo,
              "the source with its includes grows past " + std::to_string(kMaxExpandedBytes) + " bytes"));
          return;
        }
        origins_.push_back({file, lineNo});
        out.push_back(lines[i]);
        continue;
      }
      if (w.size() != 2) {
        errors_.push_back(ErrorAt(file, lineNo, "@include names one shared help file"));
        continue;
      }
      const SourceText* shared = nullptr;
      // When several shared files have the same base name, the last one wins.
      for (const SourceText& s : context_.includes)
        if (BaseName(s.fileName) == w[1]) shared = &s;
      if (!shared) {
        errors_.push_back(ErrorAt(
            file, lineNo, "cannot include '" + w[1] + "': there is no shared help file of that name"));
        continue;
      }
      // `chain` holds only the shared files now being expanded. Including one file twice in a row
      // is allowed; only re-entering an open file loops, as in "a -> b -> a".
      if (std::find(chain.begin(), chain.end(), w[1]) != chain.end()) {
        std::string loop;
        for (const std::string& c : chain) loop += c + " -> ";
        errors_.push_back(ErrorAt(file, lineNo, "include loop: " + loop + w[1]));
        continue;
      }
      chain.push_back(w[1]);
      Expand(shared->fileName, shared->text, chain, out);
      chain.pop_back();
    }
  }

  // Where text goes while a body is parsed: the body itself or the current
  // branch of an open select.
  struct Open {
    HelpNode* select = nullptr;  // nullptr for the body itself
    int line = 0;
  };

  // Text goes into the body itself, or into the last branch of the innermost open select.
  HelpBody* Target(HelpBody& root, std::vector<Open>& open, int line) {
    if (open.empty()) return &root;
    HelpNode* sel = open.back().select;
    // Text before the first {case} adds one branch, so the message comes once and the text still
    // has a body to go into.
    if (sel->branches.empty()) {
      Error(line, "text inside {select} before its first {case}");
      sel->branches.push_back({line, {}, true, {}});
    }
    return &sel->branches.back().body;
  }

  // Handles one {...} command. `cmd` is the text between the braces.
  void Command(const std::string& cmd, int line, HelpBody& root, std::vector<Open>& open) {
    std::vector<std::string> w = SplitWords(cmd);
    const std::string what = w.empty() ? "" : w[0];
    if (what == "#" || what == "lbrace" || what == "rbrace") {
      if (w.size() != 1) Error(line, "{" + what + "} takes nothing");
      Chars(what == "#" ? "#" : what == "lbrace" ? "{" : "}", line, root, open);
    } else if (what == "select" || what == "selectcall") {
      if (w.size() < 2) {
        Error(line, "{" + what + " VAR ...} needs a variable");
        return;
      }
      HelpNode n;
      n.kind = what == "select" ? HelpNode::Kind::Select : HelpNode::Kind::SelectCall;
      n.line = line;
      n.variable = Variable(w[1], line);
      HelpBody* t = Target(root, open, line);
      // A selectcall names subs instead of having branches, so it opens nothing and needs no
      // {end}.
      if (n.kind == HelpNode::Kind::SelectCall) {
        n.names.assign(w.begin() + 2, w.end());
        if (n.names.empty()) Error(line, "{selectcall VAR SUB0 SUB1 ...} names one sub per selector value");
        t->push_back(std::move(n));
        return;
      }
      if (w.size() != 2) Error(line, "{select VAR} takes one variable");
      // The node is not added, and tooDeep_ makes ParseBody stop reading this body.
      if (open.size() >= kMaxNesting) {
        Error(line, "{select} nested deeper than " + std::to_string(kMaxNesting));
        tooDeep_ = true;
        return;
      }
      t->push_back(std::move(n));
      // The pointer into *t stays valid while this select is open. Target then sends text into
      // this select's branches, and {case} adds only to the innermost select, so *t does not grow
      // until {end} pops this entry.
      open.push_back({&t->back(), line});
    } else if (what == "case" || what == "else") {
      if (open.empty()) {
        Error(line, "{" + what + "} outside a {select}");
        return;
      }
      HelpBranch b;
      b.line = line;
      b.isElse = what == "else";
      // Each word is a value or an inclusive range: "{case 1 3..5}" gives the values 1, 3, 4, 5.
      // Bad words are reported and skipped.
      for (size_t k = 1; k < w.size(); ++k) {
        long long lo = 0, hi = 0;
        const size_t dots = w[k].find("..");
        bool good = dots == std::string::npos
                        ? ParseInteger(w[k], lo) && (hi = lo, true)
                        : ParseInteger(w[k].substr(0, dots), lo) && ParseInteger(w[k].substr(dots + 2), hi);
        if (!good || lo < 0 || hi > 255 || hi < lo) {
          Error(line, "case values are numbers 0..255 or ranges like 3..5");
          continue;
        }
        for (long long v = lo; v <= hi; ++v) b.values.push_back(static_cast<int>(v));
      }
      if (b.isElse && w.size() > 1) Error(line, "{else} takes nothing");
      if (!b.isElse && b.values.empty()) Error(line, "{case} needs one or more numbers");
      // The branch is added even after errors, so the text after it still has somewhere to go.
      open.back().select->branches.push_back(std::move(b));
    } else if (what == "end") {
      if (open.empty())
        Error(line, "{end} without a {select}");
      else
        open.pop_back();
    } else if (what == "call") {
      if (w.size() != 2) {
        Error(line, "{call NAME} names one sub");
        return;
      }
      HelpNode n;
      n.kind = HelpNode::Kind::Call;
      n.line = line;
      n.names = {w[1]};
      Target(root, open, line)->push_back(std::move(n));
    } else {
      Error(line, "unknown command {" + cmd + "}");
    }
  }

  // A number is taken as a RAM address as it stands. An unknown name is reported, and kRamBase is
  // returned so parsing goes on.
  uint16_t Variable(const std::string& name, int line) {
    long long a = 0;
    if (ParseInteger(name, a)) {
      if (a < kRamBase || a > 0xFFFF) Error(line, "selector address " + name + " is not in RAM");
      return static_cast<uint16_t>(a);
    }
    const RamLabel* l = ram_.Find(name);
    if (!l) {
      Error(line, "unknown variable '" + name + "' (not in the RAM map)");
      return kRamBase;
    }
    return l->address;
  }

  // Adjacent text pieces merge into one Chars node, so escapes and plain text on a line become a
  // single node.
  void Chars(const std::string& cp1252, int line, HelpBody& root, std::vector<Open>& open) {
    HelpBody* t = Target(root, open, line);
    if (!t->empty() && t->back().kind == HelpNode::Kind::Chars) {
      t->back().bytes += cp1252;
      return;
    }
    HelpNode n;
    n.kind = HelpNode::Kind::Chars;
    n.line = line;
    n.bytes = cp1252;
    t->push_back(std::move(n));
  }

  // Converts to the display's code page and checks it. The first bad character drops the whole
  // piece with one message.
  void Text(const std::string& utf8, int line, HelpBody& root, std::vector<Open>& open) {
    std::string bytes, problem;
    if (!Utf8ToCp1252(utf8, bytes, problem)) {
      Error(line, problem);
      return;
    }
    for (char ch : bytes) {
      const unsigned char c = static_cast<unsigned char>(ch);
      if (c == '_') {
        Error(line, "'_' is dropped by the help window; leave it out");
        return;
      }
      if (c < 32 || c == 127) {
        Error(line, c == '\t' ? "tab in a help text: use spaces" : "control character in a help text");
        return;
      }
    }
    Chars(bytes, line, root, open);
  }

  // A line made only of blanks and non-text commands such as "  {case 2}  " returns false. An
  // unclosed '{' counts as text, so the line keeps its break while ParseBody reports the brace.
  static bool HasText(const std::string& s) {
    size_t p = 0;
    while (p < s.size()) {
      const size_t brace = s.find('{', p);
      const std::string text = s.substr(p, brace == std::string::npos ? std::string::npos : brace - p);
      if (text.find_first_not_of(' ') != std::string::npos) return true;
      if (brace == std::string::npos) return false;
      const size_t close = s.find('}', brace);
      if (close == std::string::npos) return true;
      const std::vector<std::string> w = SplitWords(s.substr(brace + 1, close - brace - 1));
      // Escapes are text, and so are calls: they bring a sub's text.
      if (!w.empty() &&
          (w[0] == "#" || w[0] == "lbrace" || w[0] == "rbrace" || w[0] == "call" || w[0] == "selectcall"))
        return true;
      p = close + 1;
    }
    return false;
  }

  // {low ...} and {high ...} replaced by the limit they quote.
  std::string QuoteLimits(const std::string& s, int line, const HelpText& text) {
    std::string out;
    size_t p = 0;
    while (p < s.size()) {
      const size_t open = s.find('{', p);
      const size_t close = open == std::string::npos ? std::string::npos : s.find('}', open);
      if (close == std::string::npos) break;
      const std::vector<std::string> w = SplitWords(s.substr(open + 1, close - open - 1));
      out += s.substr(p, open - p);
      if (!w.empty() && (w[0] == "low" || w[0] == "high"))
        out += Limit(w, line, text);
      else
        out += s.substr(open, close + 1 - open);
      p = close + 1;
    }
    return out + s.substr(std::min(p, s.size()));
  }

  // One limit reference: {low|high [VAR] [*N] [+N|-N] [/10|/100|/1000]}.
  // Without VAR it quotes the field whose help this is.
  std::string Limit(const std::vector<std::string>& w, int line, const HelpText& text) {
    const std::string ref = "{" + w[0] + (w.size() > 1 ? " ..." : "") + "}";
    size_t k = 1;
    std::optional<uint16_t> variable;
    // A first word that does not start with + - * / is the variable.
    if (k < w.size() && std::string("+-*/").find(w[k][0]) == std::string::npos)
      variable = Variable(w[k++], line);
    long long scale = 1, offset = 0, divisor = 1;
    for (; k < w.size(); ++k) {
      long long n = 0;
      const char op = w[k][0];
      if (w[k].size() < 2 || !ParseInteger(w[k].substr(1), n) || n < 0 ||
          std::string("+-*/").find(op) == std::string::npos ||
          (op == '/' && n != 10 && n != 100 && n != 1000)) {
        Error(line, ref + ": after the variable come *N, +N, -N and /10, /100 or /1000, not '" + w[k] + "'");
        return "?";
      }
      if (op == '*') scale *= n;
      if (op == '+') offset += n;
      if (op == '-') offset -= n;
      // Scales and offsets add up, but a later divisor replaces an earlier one.
      if (op == '/') divisor = n;
    }
    // A sub has no help number of its own, so it must name the variable.
    if (!variable && !text.name.empty()) {
      Error(line, ref + " in a sub names its variable: {" + w[0] + " VAR}");
      return "?";
    }
    std::optional<int> limit;
    auto fields = context_.fields.find(page_);
    if (fields != context_.fields.end()) {
      for (const FieldLimits& f : fields->second) {
        // Fields on the variable, or fields with this help number, may repeat only with equal
        // limits.
        if (variable ? f.variable != *variable : f.help != text.help) continue;
        const int v = w[0] == "low" ? f.low : f.high;
        if (limit && *limit != v) {
          Error(line, ref + ": the page declares " +
                          (variable ? "fields on " + w[1] : "fields of this help") +
                          " with different limits; quote one by its variable");
          return "?";
        }
        limit = v;
      }
    }
    if (!limit) {
      Error(line, ref + ": page " + std::to_string(page_) + " declares no field " +
                      (variable ? "on " + w[1] : "with help " + std::to_string(text.help)));
      return "?";
    }
    // For example, low 5 with "{low *10 +3 /100}" gives 53. Then whole is 0, part is 53, and part
    // + divisor = 153 gives the digits "53": "0.53", or "0,53" in German. A value of -7 /100 gives
    // "-0.07".
    const long long value = *limit * scale + offset;
    if (divisor == 1) return std::to_string(value);
    const long long whole = std::llabs(value) / divisor, part = std::llabs(value) % divisor;
    std::string digits = std::to_string(part + divisor).substr(1);  // leading zeros kept
    return std::string(value < 0 ? "-" : "") + std::to_string(whole) +
           (text.language == Language::German ? "," : ".") + digits;
  }

  // The order matters. Limits are quoted before the layout measures widths, and trailing blanks go
  // before the sentence joining checks the last character. Only help texts, not subs, start with a
  // heading.
  HelpBody ParseBody(std::vector<BodyLine> lines, const HelpText& text) {
    for (BodyLine& l : lines) {
      l.text = QuoteLimits(l.text, l.line, text);
      while (!l.text.empty() && std::isspace(static_cast<unsigned char>(l.text.back()))) l.text.pop_back();
    }
    lines =
        LayOutHelpLines(lines, text.name.empty(), [this](int line, const std::string& m) { Error(line, m); });
    while (!lines.empty() && lines.back().text.empty()) lines.pop_back();
    size_t first = 0;
    while (first < lines.size() && lines[first].text.empty()) ++first;

    HelpBody root;
    std::vector<Open> open;
    // Reset for each body, since one parser parses many bodies.
    tooDeep_ = false;
    for (size_t i = first; i < lines.size() && !tooDeep_; ++i) {
      const std::string& s = lines[i].text;
      const int line = lines[i].line;
      // A line of select commands and blanks only is layout: its blanks
      // and its line end do not reach the text.
      const bool hasText = HasText(s);
      bool anyCommand = false;
      size_t p = 0;
      while (p < s.size() && !tooDeep_) {
        const size_t brace = s.find_first_of("{}", p);
        const std::string text = s.substr(p, brace == std::string::npos ? std::string::npos : brace - p);
        if (!text.empty() && hasText) Text(text, line, root, open);
        if (brace == std::string::npos) break;
        if (s[brace] == '}') {
          Error(line, "'}' without '{' (write {rbrace})");
          p = brace + 1;
          continue;
        }
        const size_t close = s.find('}', brace);
        if (close == std::string::npos) {
          Error(line, "'{' without '}' (write {lbrace})");
          break;
        }
        anyCommand = true;
        Command(s.substr(brace + 1, close - brace - 1), line, root, open);
        p = close + 1;
      }
      // A line of text gets a break, and so does a blank line. A line of select commands only gets
      // none, so "{case 2}" on its own line adds nothing to the text.
      if (hasText || !anyCommand) {
        HelpNode br;
        br.kind = HelpNode::Kind::Break;
        br.line = line;
        Target(root, open, line)->push_back(br);
      }
    }
    // A text cut short at a selection nested too deep has its message already.
    if (tooDeep_) return root;
    // Each select still open is reported at the line that opened it.
    for (const Open& o : open) Error(o.line, "{select} without {end}");
    // No line break after the text's last line.
    if (!root.empty() && root.back().kind == HelpNode::Kind::Break) root.pop_back();
    return root;
  }

  const SourceText& src_;
  const RamMap& ram_;
  const HelpContext& context_;
  std::vector<std::string>& errors_;
  std::vector<HelpOrigin> origins_;
  size_t expandedBytes_ = 0;
  bool expansionTooLarge_ = false;
  int page_ = 0;
  bool tooDeep_ = false;  // the body under way nests too deep: stop reading it
};

}  // namespace

// Maps a line of the expanded source after parsing. Outside the expanded list it uses the file of
// the first expanded line, or an empty name when there are no lines.
std::string HelpSyntax::ErrorAt(int line, const std::string& message) const {
  if (line >= 1 && line <= static_cast<int>(origins.size()))
    return romasm::ErrorAt(origins[line - 1].file, origins[line - 1].line, message);
  return romasm::ErrorAt(origins.empty() ? "" : origins[0].file, line, message);
}

// Errors collect in result.errors while the value is built, so a value and its errors come back
// together.
Assembled<HelpSyntax> ParseHelp(const SourceText& source, const RamMap& ram, const HelpContext& context) {
  Assembled<HelpSyntax> result;
  HelpParser parser(source, ram, context, result.errors);
  result.value = parser.Run();
  return result;
}

}  // namespace di1::romasm
