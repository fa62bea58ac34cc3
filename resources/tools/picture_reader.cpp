// Reads the picture list: "picture NUMBER NAME WIDTH HEIGHT" followed by the
// commands that draw on it (glyphs, fill, clear, outline).

#include <map>

#include "resources/tools/source_reader.h"
#include "resources/tools/text_lines.h"

namespace di1::bitmaps {
namespace {

// Resource numbers 101 to 105 must each appear exactly once, and each side may be at most 4096
// pixels.
constexpr int kFirstPicture = 101;
constexpr int kLastPicture = 105;
constexpr int kMaxSide = 4096;

// Reads the picture list line by line into canvases. Each command is drawn at once onto the
// current picture, and every error is collected instead of stopping.
class PictureFileReader {
 public:
  PictureFileReader(const std::string& path, SourceErrors& errors) : path_(path), errors_(errors) {}

  std::vector<NamedPicture> Read() {
    auto lines = ReadLines(path_);
    if (!lines) {
      errors_.Add(path_, 0, "cannot read the picture list");
      return {};
    }
    for (size_t i = 0; i < lines->size(); ++i) {
      if (!IsIgnorable((*lines)[i])) ReadLine(SplitWords((*lines)[i]), static_cast<int>(i) + 1);
    }
    // Missing pictures are reported at the last line of the list.
    for (int number = kFirstPicture; number <= kLastPicture; ++number) {
      if (!firstLine_.count(number)) {
        errors_.Add(path_, static_cast<int>(lines->size()), "missing picture " + std::to_string(number));
      }
    }
    return std::move(pictures_);
  }

 private:
  void ReadLine(const std::vector<std::string>& words, int lineNo) {
    const std::string& command = words[0];
    if (command == "picture") return StartPicture(words, lineNo);
    // Unknown commands are reported even inside a skipped picture.
    if (command != "glyphs" && command != "fill" && command != "clear" && command != "outline") {
      errors_.Add(path_, lineNo, "unknown command '" + command + "'");
      return;
    }
    if (current_ == nullptr) {
      // skipping_ turns true at the first header and stays true. Only commands before the first
      // header are reported; after a rejected header they are dropped silently.
      if (!skipping_) errors_.Add(path_, lineNo, "'" + command + "' before any picture");
      return;
    }
    if (command == "glyphs") return PlaceGlyphs(words, lineNo);
    std::vector<int> args;
    size_t wanted = command == "outline" ? 5 : 4;
    if (!Numbers(words, wanted, args)) {
      errors_.Add(path_, lineNo,
                  "'" + command + "' needs X Y W H" + (wanted == 5 ? " T" : "") + " as whole numbers");
      return;
    }
    int x = args[0], y = args[1], w = args[2], h = args[3];
    const Canvas& c = current_->canvas;
    // Written as x > width - w so that x + w cannot overflow. In a 215-wide picture, x 200 with w
    // 20 fails since 200 > 195.
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x > c.width - w || y > c.height - h) {
      errors_.Add(path_, lineNo,
                  "rectangle " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " +
                      std::to_string(h) + " leaves the " + std::to_string(c.width) + " x " +
                      std::to_string(c.height) + " picture");
      return;
    }
    if (command == "outline") {
      int t = args[4];
      // Keeping 2t within both sides keeps the cleared inside non-negative: w 10, h 6, t 3 leaves
      // an inside of 4 x 0.
      if (t <= 0 || 2 * t > w || 2 * t > h) {
        errors_.Add(path_, lineNo, "outline width " + std::to_string(t) + " does not fit");
        return;
      }
      // Draws the four bands and then clears the inside, so an outline also erases whatever was
      // drawn within it.
      Outline(x, y, w, h, t);
    } else {
      Fill(x, y, w, h, command == "fill");
    }
  }

  void StartPicture(const std::vector<std::string>& words, int lineNo) {
    // Cleared before any push_back, because growing pictures_ may move its elements and leave
    // current_ dangling. It is set again only to the newly added last element.
    current_ = nullptr;
    skipping_ = true;  // commands of a broken header are not reported again
    std::vector<int> size;
    std::optional<int> number = words.size() == 5 ? ParseInt(words[1]) : std::nullopt;
    // Numbers skips its first word, so putting the header word first makes it parse only WIDTH and
    // HEIGHT into size.
    if (!number || words.size() != 5 || !Numbers({words[0], words[3], words[4]}, 2, size)) {
      errors_.Add(path_, lineNo, "expected 'picture NUMBER NAME WIDTH HEIGHT'");
      return;
    }
    if (*number < kFirstPicture || *number > kLastPicture) {
      errors_.Add(path_, lineNo,
                  "unknown picture number " + words[1] + " (expected " + std::to_string(kFirstPicture) +
                      ".." + std::to_string(kLastPicture) + ")");
      return;
    }
    if (auto seen = firstLine_.find(*number); seen != firstLine_.end()) {
      errors_.Add(
          path_, lineNo,
          "picture " + words[1] + " defined again (first at line " + std::to_string(seen->second) + ")");
      // The repeat is dropped whole, and its commands go with it because current_ stays null.
      return;
    }
    if (size[0] <= 0 || size[1] <= 0 || size[0] > kMaxSide || size[1] > kMaxSide) {
      errors_.Add(path_, lineNo, "picture size must be 1.." + std::to_string(kMaxSide) + " on each side");
      return;
    }
    firstLine_[*number] = lineNo;
    pictures_.push_back(NamedPicture{*number, words[2], Canvas(size[0], size[1])});
    current_ = &pictures_.back();
  }

  void PlaceGlyphs(const std::vector<std::string>& words, int lineNo) {
    using Layout = GlyphSheetLayout;
    if (words.size() != 2) {
      errors_.Add(path_, lineNo, "'glyphs' needs one file name");
      return;
    }
    Canvas& sheet = current_->canvas;
    // The sheet must hold all 96 boxes. MinWidth is 10 * 11 + 1 + 9 = 120 and MinHeight is 13 * 7
    // + 1 + 12 = 104.
    if (sheet.width < Layout::MinWidth() || sheet.height < Layout::MinHeight()) {
      errors_.Add(path_, lineNo,
                  "the glyph sheet needs at least " + std::to_string(Layout::MinWidth()) + " x " +
                      std::to_string(Layout::MinHeight()) + " pixels");
      return;
    }
    // The file name is appended to FolderOf(path_). Glyph file errors land in the same list, so
    // Run writes nothing when the glyph file is bad.
    auto glyphs = ReadGlyphs(FolderOf(path_) + words[1], errors_);
    for (int g = 0; g < Layout::kCount; ++g) {
      for (int row = 0; row < Layout::kBoxHeight; ++row) {
        for (int col = 0; col < Layout::kBoxWidth; ++col) {
          // Every box pixel is set, ink or not, so the glyphs replace whatever was drawn there
          // before.
          sheet.Set(Layout::BoxX(g) + col, Layout::BoxY(g) + row, glyphs[g][row][col]);
        }
      }
    }
  }

  // Parses words[1..wanted] as integers into out.
  bool Numbers(const std::vector<std::string>& words, size_t wanted, std::vector<int>& out) {
    // Needs exactly `wanted` numbers after the command word, no more and no fewer.
    if (words.size() != wanted + 1) return false;
    out.clear();
    for (size_t i = 1; i <= wanted; ++i) {
      std::optional<int> v = ParseInt(words[i]);
      if (!v) return false;
      out.push_back(*v);
    }
    return true;
  }

  void Fill(int x, int y, int w, int h, bool ink) {
    for (int row = y; row < y + h; ++row)
      for (int col = x; col < x + w; ++col) current_->canvas.Set(col, row, ink);
  }

  void Outline(int x, int y, int w, int h, int t) {
    Fill(x, y, w, t, true);
    Fill(x, y + h - t, w, t, true);
    Fill(x, y, t, h, true);
    Fill(x + w - t, y, t, h, true);
    Fill(x + t, y + t, w - 2 * t, h - 2 * t, false);
  }

  const std::string& path_;
  SourceErrors& errors_;
  std::vector<NamedPicture> pictures_;
  NamedPicture* current_ = nullptr;
  bool skipping_ = false;
  std::map<int, int> firstLine_;  // picture number -> line of its header
};

}  // namespace

std::vector<NamedPicture> ReadPictures(const std::string& path, SourceErrors& errors) {
  return PictureFileReader(path, errors).Read();
}

}  // namespace di1::bitmaps
