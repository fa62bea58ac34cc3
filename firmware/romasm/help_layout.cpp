// Help text lines -> the lines the instrument's 20-column display shows.

#include "firmware/romasm/help_layout.h"

#include <string_view>

#include "firmware/romasm/source_text.h"

namespace di1::romasm {
namespace {

constexpr size_t kHelpScreenWidth = 20;

// Characters (not bytes) of a UTF-8 text.
size_t DisplayWidth(const std::string& utf8) {
  size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The mark of a break point inside a word wider than the screen.
constexpr std::string_view kBreakMark = "{-}";

std::string WithoutBreakMarks(std::string s) {
  for (size_t p = s.find(kBreakMark); p != std::string::npos; p = s.find(kBreakMark, p))
    s.erase(p, kBreakMark.size());
  return s;
}

// The text as the wrap sees it: without break marks, each escape ({#},
// {lbrace}, {rbrace}) as the one character it stands for ('#' here).
std::string AsLaidOut(const std::string& s) {
  std::string out = WithoutBreakMarks(s);
  for (std::string_view escape : {"{#}", "{lbrace}", "{rbrace}"})
    for (size_t p = out.find(escape); p != std::string::npos; p = out.find(escape, p))
      out.replace(p, escape.size(), "#");
  return out;
}

// A line with commands other than break marks and escapes stays as written.
bool HasCommand(const std::string& s) { return AsLaidOut(s).find('{') != std::string::npos; }

size_t Width(const std::string& s) { return DisplayWidth(AsLaidOut(s)); }

// A plain line wider than the screen that stops mid-sentence (no . ! ? :
// at its end) goes on in the next plain line, so the wrap at 20 columns
// sees whole sentences. Short lines, a help text's first line (its
// heading), lines with commands, and a next line starting with a key
// "<...>" or empty keep their line breaks.
std::vector<HelpLine> JoinBrokenSentences(const std::vector<HelpLine>& lines, bool startsWithHeading) {
  std::vector<HelpLine> out;
  bool continues = false;
  bool headingSeen = !startsWithHeading;
  for (const HelpLine& l : lines) {
    const bool plain = !l.text.empty() && !HasCommand(l.text);
    if (plain && continues && l.text[0] != '<')
      out.back().text += " " + l.text;
    else
      out.push_back(l);
    const std::string& joined = out.back().text;
    const char last = joined.empty() ? '.' : joined.back();
    const bool isHeading = !headingSeen && plain;
    if (!l.text.empty()) headingSeen = true;
    continues = plain && !isHeading && Width(joined) > kHelpScreenWidth && last != '.' && last != '!' &&
                last != '?' && last != ':';
  }
  return out;
}

// Splits a word wider than the screen at its last break point whose head
// fits `room` columns: after a hyphen of the word, or at a {-} mark (the
// head then ends in a hyphen). False when no break point fits.
bool SplitAtBreak(const std::string& word, size_t room, std::string& head, std::string& tail) {
  bool found = false;
  for (size_t p = 0; p < word.size(); ++p) {
    std::string h, t;
    if (word.compare(p, kBreakMark.size(), kBreakMark) == 0) {
      h = word.substr(0, p) + "-";
      t = word.substr(p + kBreakMark.size());
    } else if (word[p] == '-' && p > 0 && word.compare(p - 1, kBreakMark.size(), kBreakMark) != 0) {
      h = word.substr(0, p + 1);
      t = word.substr(p + 1);
    } else {
      continue;
    }
    if (Width(h) <= room && Width(h) > 1 && !WithoutBreakMarks(t).empty()) {
      head = h, tail = t;
      found = true;
    }
  }
  return found;
}

// The instrument shows a help text on its 20-column display, so plain text
// lines are word-wrapped at 20 characters. A word wider than the screen
// breaks at a break point (a hyphen of its own or a {-} mark); one without
// a break point that fits is an error. Lines with commands stay as
// written: their width depends on the selection.
std::vector<HelpLine> WrapToScreenWidth(const std::vector<HelpLine>& lines, const HelpLayoutError& error) {
  std::vector<HelpLine> out;
  for (const HelpLine& l : lines) {
    if (HasCommand(l.text) || Width(l.text) <= kHelpScreenWidth) {
      out.push_back(l);
      continue;
    }
    std::string row;
    auto flush = [&]() {
      out.push_back({l.line, row});
      row.clear();
    };
    for (const std::string& word : SplitWords(l.text)) {
      std::string rest = word;
      while (!rest.empty()) {
        const size_t used = row.empty() ? 0 : Width(row) + 1;
        std::string head, tail;
        if (used + Width(rest) <= kHelpScreenWidth) {
          row += (row.empty() ? "" : " ") + rest;
          rest.clear();
        } else if (Width(rest) <= kHelpScreenWidth) {
          flush();  // the word goes whole to the next line
        } else if (used < kHelpScreenWidth && SplitAtBreak(rest, kHelpScreenWidth - used, head, tail)) {
          row += (row.empty() ? "" : " ") + head;
          flush();
          rest = tail;
        } else if (!row.empty()) {
          flush();
        } else {
          error(l.line, "the word '" + WithoutBreakMarks(word) +
                            "' is wider than the 20-column screen and has no break point that fits; "
                            "mark one with {-}");
          row = rest;
          rest.clear();
        }
      }
    }
    if (!row.empty()) out.push_back({l.line, row});
  }
  return out;
}

}  // namespace

std::vector<HelpLine> LayOutHelpLines(const std::vector<HelpLine>& lines, bool startsWithHeading,
                                      const HelpLayoutError& error) {
  std::vector<HelpLine> out = WrapToScreenWidth(JoinBrokenSentences(lines, startsWithHeading), error);
  for (HelpLine& l : out) l.text = WithoutBreakMarks(l.text);
  return out;
}

}  // namespace di1::romasm
