#include "desktop/help_text_area.h"

#include <QEvent>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>

#include "desktop/device_pixels.h"
#include "desktop/scroll_bar_pictures.h"

namespace di1::desktop {

HelpTextArea::HelpTextArea(QWidget* parent)
    : QPlainTextEdit(parent),
      layoutView_(new QPlainTextEdit(this)),
      barPictures_(new ScrollBarPictures(*verticalScrollBar())) {
  layoutView_->hide();
  layoutView_->setFocusPolicy(Qt::NoFocus);
  // The viewport paints every pixel itself (a kept picture, or the
  // background and the text), so a kept picture is not painted over a fill.
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void HelpTextArea::showText(const std::string& coreText) {
  if (current_ >= 0 && kept_[current_].coreText == coreText) return;
  // Pictures of the text leaving, as it is on the screen.
  keepPicture();
  barPictures_->keep();
  // A new text starts at its top: scrolled there before the swap, the
  // document comes in at its first line.
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  Kept& next = keptFor(coreText);
  next.lastUse = ++uses_;
  current_ = static_cast<int>(&next - kept_.data());
  // A view clears the paint device of the document it gives back; the
  // layout measures the text by it.
  next.document->documentLayout()->setPaintDevice(viewport());
  setDocument(next.document);
  // A document kept laid out comes in without a relayout, which is what
  // would have asked for the repaint.
  viewport()->update();
}

void HelpTextArea::layOut(QTextDocument& document) {
  // The layout view takes the document as its main view at this area's
  // width and lays it out there, then gives it back.
  layoutView_->viewport()->resize(viewport()->size());
  layoutView_->setLineWrapMode(lineWrapMode());
  layoutView_->setWordWrapMode(wordWrapMode());
  layoutView_->setDocument(&document);
  layoutView_->setDocument(nullptr);
  document.documentLayout()->setPaintDevice(viewport());
}

HelpTextArea::Kept& HelpTextArea::keptFor(const std::string& coreText) {
  for (Kept& k : kept_)
    if (k.coreText == coreText) return k;
  if (static_cast<int>(kept_.size()) >= kKeptDocuments) {
    auto oldest = kept_.end();
    for (auto it = kept_.begin(); it != kept_.end(); ++it)
      if (it - kept_.begin() != current_ && (oldest == kept_.end() || it->lastUse < oldest->lastUse))
        oldest = it;
    delete oldest->document;
    if (oldest - kept_.begin() < current_) --current_;
    kept_.erase(oldest);
  }
  // As the edit makes its own document: a plain text layout, the edit's font.
  auto* document = new QTextDocument(this);
  document->setDocumentLayout(new QPlainTextDocumentLayout(document));
  document->setDefaultFont(font());
  document->setUndoRedoEnabled(false);
  QString text = QString::fromStdString(coreText);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  document->setPlainText(text);
  layOut(*document);
  kept_.push_back(Kept{coreText, document, QImage(), PaintConditions(), 0});
  return kept_.back();
}

bool HelpTextArea::paintConditions(PaintConditions& conditions) const {
  if (!keepsPictures_ || current_ < 0) return false;
  if (verticalScrollBar()->value() != 0 || horizontalScrollBar()->value() != 0) return false;
  // A cursor, a selection or a placeholder is drawn over the text.
  if (textInteractionFlags() & (Qt::TextEditable | Qt::TextSelectableByKeyboard)) return false;
  if (textCursor().hasSelection() || !extraSelections().isEmpty()) return false;
  if (!placeholderText().isEmpty()) return false;
  if (!OnWholeDevicePixels(*viewport())) return false;
  conditions.size = viewport()->size();
  conditions.pixelRatio = viewport()->devicePixelRatioF();
  conditions.offset = contentOffset();
  // The palette with its colour group: enabled, active or not.
  const QPalette palette = viewport()->palette();
  conditions.palette = palette.cacheKey() ^ (this->palette().cacheKey() << 1);
  conditions.colorGroup = palette.currentColorGroup();
  conditions.revision = document()->revision();
  return true;
}

bool HelpTextArea::drawsKeptPicture() const {
  if (current_ < 0 || kept_[current_].picture.isNull()) return false;
  PaintConditions now;
  return paintConditions(now) && now == kept_[current_].paintedUnder;
}

void HelpTextArea::keepPicture() {
  if (current_ < 0 || !viewport()->isVisible()) return;
  PaintConditions now;
  if (!paintConditions(now)) return;
  Kept& leaving = kept_[current_];
  if (!leaving.picture.isNull() && leaving.paintedUnder == now) return;
  leaving.picture = QImage();
  QImage picture(now.size * now.pixelRatio, QImage::Format_RGB32);
  // The oldest pictures make room for this one.
  for (;;) {
    qsizetype bytes = picture.sizeInBytes();
    int pictures = 0;
    Kept* oldest = nullptr;
    for (Kept& k : kept_) {
      if (k.picture.isNull()) continue;
      bytes += k.picture.sizeInBytes();
      ++pictures;
      if (!oldest || k.lastUse < oldest->lastUse) oldest = &k;
    }
    if (bytes <= kKeptPictureBytes || pictures < 2) break;
    oldest->picture = QImage();
  }
  picture.setDevicePixelRatio(now.pixelRatio);
  picture.fill(viewport()->palette().color(viewport()->backgroundRole()));
  // The picture is the edit's own paint (the kept one does not match yet).
  leaving.picture = QImage();
  viewport()->render(&picture);
  leaving.picture = picture;
  leaving.paintedUnder = now;
}

void HelpTextArea::paintEvent(QPaintEvent* event) {
  if (drawsKeptPicture()) {
    QPainter painter(viewport());
    painter.drawImage(QPoint(0, 0), kept_[current_].picture);
    return;
  }
  {
    // The background as Qt fills it for a viewport that fills its own.
    QPainter painter(viewport());
    const QBrush background = viewport()->palette().brush(viewport()->backgroundRole());
    for (const QRect& rect : event->region()) painter.fillRect(rect, background);
  }
  QPlainTextEdit::paintEvent(event);
}

void HelpTextArea::resizeEvent(QResizeEvent* event) {
  // A new width: the document shown is laid out at it before the edit
  // looks at it, the others are made again when next shown.
  if (current_ >= 0 && viewport()->width() != layoutView_->viewport()->width()) {
    dropOtherDocuments();
    dropPictures();
    layOut(*kept_[current_].document);
  }
  QPlainTextEdit::resizeEvent(event);
}

void HelpTextArea::setKeepsPictures(bool on) {
  keepsPictures_ = on;
  if (!on) dropPictures();
  barPictures_->setEnabled(on);
  viewport()->update();
}

void HelpTextArea::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  switch (event->type()) {
    case QEvent::FontChange:
      // Qt gives the new font to the document shown; the others were laid
      // out in the old one.
      dropOtherDocuments();
      dropPictures();
      break;
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::EnabledChange:
      dropPictures();
      break;
    default:
      break;
  }
}

void HelpTextArea::dropPictures() {
  for (Kept& k : kept_) k.picture = QImage();
}

void HelpTextArea::dropOtherDocuments() {
  if (current_ < 0) return;
  for (int i = 0; i < static_cast<int>(kept_.size()); ++i)
    if (i != current_) delete kept_[i].document;
  Kept shown = std::move(kept_[current_]);
  kept_.clear();
  kept_.push_back(std::move(shown));
  current_ = 0;
}

}  // namespace di1::desktop
