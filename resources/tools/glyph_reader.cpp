// Reads the glyph file: blocks of a header "glyph CODE NAME" and 12 rows of
// 9 pixels ('#' ink, '.' none).

#include <map>

#include "resources/tools/source_reader.h"
#include "resources/tools/text_lines.h"

namespace di1::bitmaps {
namespace {

using Layout = GlyphSheetLayout;
// Highest accepted code: 32 + 96 - 1 = 127.
constexpr int kLastCode = Layout::kFirstCode + Layout::kCount - 1;

// State of the block being read. FinishBlock resets it, so each header starts clean.
struct Block {
  int code = -1;         // -1: no block open
  bool ignored = false;  // header was wrong: swallow its rows quietly
  int headerLine = 0;
  int rows = 0;
  bool tooManyReported = false;
};

// Reads one glyph file into boxes indexed by code minus 32. Every problem goes to the shared error
// list instead of stopping, so one run reports all mistakes. path_ is held by reference, so the
// reader must not outlive the string it was given.
class GlyphFileReader {
 public:
  GlyphFileReader(const std::string& path, SourceErrors& errors) : path_(path), errors_(errors) {}

  std::array<GlyphBox, Layout::kCount> Read() {
    auto lines = ReadLines(path_);
    if (!lines) {
      errors_.Add(path_, 0, "cannot read the glyph file");
      return glyphs_;
    }
    for (size_t i = 0; i < lines->size(); ++i) ReadLine((*lines)[i], static_cast<int>(i) + 1);
    // Closes the last block, since no later header will check its row count.
    FinishBlock();
    ReportMissing(static_cast<int>(lines->size()));
    return glyphs_;
  }

 private:
  void ReadLine(const std::string& line, int lineNo) {
    if (IsIgnorable(line)) return;
    std::vector<std::string> words = SplitWords(line);
    if (words[0] == "glyph") {
      StartBlock(words, lineNo);
    } else if (words.size() == 1) {
      ReadRow(line, lineNo);
    } else {
      errors_.Add(path_, lineNo, "expected 'glyph CODE NAME', found '" + line + "'");
    }
  }

  void StartBlock(const std::vector<std::string>& words, int lineNo) {
    // Closing first reports a short previous block, at that block's own header line.
    FinishBlock();
    block_ = Block{};
    block_.headerLine = lineNo;
    std::optional<int> code = words.size() >= 2 ? ParseInt(words[1]) : std::nullopt;
    if (!code || *code < Layout::kFirstCode || *code > kLastCode) {
      errors_.Add(path_, lineNo,
                  "unknown glyph code '" + (words.size() >= 2 ? words[1] : std::string()) + "' (expected " +
                      std::to_string(Layout::kFirstCode) + ".." + std::to_string(kLastCode) + ")");
      // Marking the block ignored silences its rows. Otherwise each row would be reported as
      // outside a block.
      block_.ignored = true;
      return;
    }
    auto seen = firstLine_.find(*code);
    if (seen != firstLine_.end()) {
      errors_.Add(path_, lineNo,
                  "glyph " + std::to_string(*code) + " defined again (first at line " +
                      std::to_string(seen->second) + ")");
      // The first definition is kept and the repeat's rows are dropped.
      block_.ignored = true;
      return;
    }
    // A one-character name must be the character itself: catches blocks
    // copied without fixing the header.
    if (words.size() == 3 && words[2].size() == 1 && *code < 127 && words[2][0] != static_cast<char>(*code)) {
      errors_.Add(path_, lineNo,
                  "glyph " + std::to_string(*code) + " is '" + std::string(1, static_cast<char>(*code)) +
                      "', not '" + words[2] + "'");
    }
    firstLine_[*code] = lineNo;
    block_.code = *code;
  }

  void ReadRow(const std::string& row, int lineNo) {
    if (block_.ignored) return;
    if (block_.code < 0) {
      errors_.Add(path_, lineNo, "pixel row outside a glyph block");
      return;
    }
    // Extra rows are reported once per block and then dropped.
    if (block_.rows == Layout::kBoxHeight) {
      if (!block_.tooManyReported) {
        errors_.Add(path_, lineNo,
                    "glyph " + std::to_string(block_.code) + " has more than " +
                        std::to_string(Layout::kBoxHeight) + " rows");
      }
      block_.tooManyReported = true;
      return;
    }
    // A row of the wrong length is still used. Up to nine of its pixels are stored, and a short
    // row leaves the rest blank.
    if (static_cast<int>(row.size()) != Layout::kBoxWidth) {
      errors_.Add(
          path_, lineNo,
          "row has " + std::to_string(row.size()) + " pixels, expected " + std::to_string(Layout::kBoxWidth));
    }
    GlyphBox& box = glyphs_[block_.code - Layout::kFirstCode];
    for (size_t x = 0; x < row.size(); ++x) {
      char c = row[x];
      if (c != '#' && c != '.') {
        errors_.Add(
            path_, lineNo,
            std::string("unexpected character '") + c + "' in a pixel row (use '#' for ink, '.' for none)");
        // Pixels before the bad character are kept, and the row still counts toward the twelve.
        break;
      }
      if (x < static_cast<size_t>(Layout::kBoxWidth)) box[block_.rows][x] = (c == '#');
    }
    ++block_.rows;
  }

  void FinishBlock() {
    if (block_.code >= 0 && !block_.ignored && block_.rows < Layout::kBoxHeight) {
      errors_.Add(path_, block_.headerLine,
                  "glyph " + std::to_string(block_.code) + " has " + std::to_string(block_.rows) +
                      " rows, expected " + std::to_string(Layout::kBoxHeight));
    }
    block_ = Block{};
  }

  void ReportMissing(int lastLine) {
    std::string missing;
    for (int code = Layout::kFirstCode; code <= kLastCode; ++code) {
      // Codes whose header was rejected count as missing too, as in "missing glyphs for codes 65,
      // 66", reported at the last line.
      if (firstLine_.count(code)) continue;
      missing += (missing.empty() ? "" : ", ") + std::to_string(code);
    }
    if (!missing.empty()) errors_.Add(path_, lastLine, "missing glyphs for codes " + missing);
  }

  const std::string& path_;
  SourceErrors& errors_;
  std::array<GlyphBox, Layout::kCount> glyphs_{};
  std::map<int, int> firstLine_;  // code -> line of its header
  Block block_;
};

}  // namespace

void SourceErrors::Add(const std::string& file, int line, const std::string& message) {
  // Messages are kept in the order added, each in the "file:line: message" form.
  messages.push_back(file + ":" + std::to_string(line) + ": " + message);
}

std::array<GlyphBox, GlyphSheetLayout::kCount> ReadGlyphs(const std::string& path, SourceErrors& errors) {
  return GlyphFileReader(path, errors).Read();
}

}  // namespace di1::bitmaps
