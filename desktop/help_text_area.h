#pragma once
// The help window's text: a read-only QPlainTextEdit that shows one help
// text at a time, from its top. The help texts are a fixed set, and moving
// the cursor back and forth shows the same few again and again, so the area
// keeps what a text costs to show:
//  - its document, laid out (Qt's layout and shaping are most of the cost
//    of setting a text), swapped in instead of set anew; a hidden second
//    view lays each document out at this area's width, which keeps the
//    area from laying it out again each time it is given the document;
//  - a picture of the viewport as it was painted, drawn instead of the text
//    while the text is at its top, unselected and painted under the same
//    conditions (size, palette, font, offset);
//  - pictures of its scroll bar in the states it took (scroll_bar_pictures.h).
// The edit always holds the real text: selecting, copying, scrolling and
// accessibility work on it as on any QPlainTextEdit.

#include <QImage>
#include <QPlainTextEdit>
#include <QPointF>
#include <QSize>
#include <cstdint>
#include <string>
#include <vector>

class QTextDocument;

namespace di1::desktop {

class ScrollBarPictures;

class HelpTextArea : public QPlainTextEdit {
 public:
  explicit HelpTextArea(QWidget* parent = nullptr);

  // Shows `coreText` (UTF-8, lines ended by CR LF) from its top. The text
  // shown now is left as it is, where the reader scrolled to.
  void showText(const std::string& coreText);

  // Off: every paint is Qt's own (the reference the kept pictures are
  // compared with in the tests).
  void setKeepsPictures(bool on);
  // Whether the next paint of the viewport draws a kept picture.
  bool drawsKeptPicture() const;
  const ScrollBarPictures& scrollBarPictures() const { return *barPictures_; }

  static constexpr int kKeptDocuments = 64;
  // Pictures are kept up to this many bytes (the viewport grows with the
  // zoom: about 0.2 MB a picture at zoom 1, 0.7 MB at zoom 2), at least two.
  static constexpr qsizetype kKeptPictureBytes = 4 << 20;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // What a painting of the viewport depends on besides the document.
  struct PaintConditions {
    QSize size;
    qreal pixelRatio = 0;
    QPointF offset;
    qint64 palette = 0;
    int colorGroup = 0;
    int revision = 0;
    bool operator==(const PaintConditions&) const = default;
  };
  struct Kept {
    std::string coreText;
    QTextDocument* document;
    QImage picture;  // null: none kept
    PaintConditions paintedUnder;
    uint64_t lastUse = 0;
  };

  Kept& keptFor(const std::string& coreText);
  void layOut(QTextDocument& document);
  void keepPicture();
  // The conditions of a paint now, or false when Qt must paint: the text
  // scrolled, selected, or anything else drawn over it.
  bool paintConditions(PaintConditions& conditions) const;
  void dropPictures();
  void dropOtherDocuments();

  // Lays each document out at this area's width as its "main view", so that
  // giving the document to this area again keeps its layout: a QPlainTextEdit
  // lays out anew a document it is given unless another view laid it out at
  // the same width. Hidden; holds no document between uses.
  QPlainTextEdit* layoutView_;
  ScrollBarPictures* barPictures_;
  std::vector<Kept> kept_;
  int current_ = -1;  // index into kept_, -1 before the first text
  uint64_t uses_ = 0;
  bool keepsPictures_ = true;
};

}  // namespace di1::desktop
