// Widgets that paint from a kept picture (the status label's texts on what
// lies beneath them, the panel's shapes) must paint exactly what they would
// paint afresh: after going back to a text shown before, after a new font,
// a resize or a move.

#include <QLabel>
#include <QTest>

#include "desktop/cached_text_label.h"
#include "desktop/shape_widget.h"

namespace di1::desktop::test {

class KeptPicturesTest : public QObject {
  Q_OBJECT
 private slots:
  void labelPaintsAsAPlainLabel();
  void labelKeepsABoundedNumberOfPictures();
  void shapePaintsAsDrawnAfresh();
};

namespace {

// What a widget paints onto a clear picture.
QImage Painted(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  return image;
}

// A window as on the panel: a grey circle, and a label over its edge.
template <class Label>
struct LabelWindow {
  QWidget window;
  ShapeWidget face{ShapeWidget::Kind::Circle, QColor(96, 96, 96), QColor(128, 128, 128), &window};
  Label* label = new Label(&window);
  LabelWindow() {
    window.resize(400, 400);
    face.setGeometry(0, 0, 240, 250);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    window.show();
  }
  void Set(const QFont& font, const QRect& place) {
    label->setFont(font);
    label->setGeometry(place);
  }
};

}  // namespace

void KeptPicturesTest::labelPaintsAsAPlainLabel() {
  QFont small = QApplication::font();
  small.setPixelSize(11);
  QFont large = small;
  large.setPixelSize(22);
  const QString a = QStringLiteral("txtnrw = 3\ncsrnr = 1\nHoehe\nMin 0\nMax 9999");
  const QString b = QStringLiteral("txtnrw = 12\ncsrnr = 4\nWind\nMin -50\nMax 50");
  struct Step {
    const char* what;
    QString text;
    QFont font;
    QRect place;
  };
  const Step steps[] = {
      {"first text", a, small, {200, 200, 90, 90}},
      {"second text", b, small, {200, 200, 90, 90}},
      {"the first again", a, small, {200, 200, 90, 90}},
      {"a larger font", a, large, {200, 200, 90, 90}},
      {"a larger label", a, large, {200, 200, 180, 180}},
      {"moved", a, large, {150, 180, 180, 180}},
      {"the second again", b, large, {150, 180, 180, 180}},
      {"at odd places", a, large, {151, 181, 181, 181}},
      {"at odd places again", b, large, {151, 181, 181, 181}},
      {"no text", QString(), large, {150, 180, 180, 180}},
  };
  LabelWindow<CachedTextLabel> kept;
  for (const Step& step : steps) {
    kept.Set(step.font, step.place);
    LabelWindow<QLabel> plain;
    plain.Set(step.font, step.place);
    plain.label->setText(step.text);
    // Shown twice: the second time from the kept picture.
    for (int i = 0; i < 2; ++i) {
      kept.label->showText(step.text);
      if (kept.window.grab().toImage() != plain.window.grab().toImage()) QFAIL(step.what);
    }
  }
}

void KeptPicturesTest::labelKeepsABoundedNumberOfPictures() {
  LabelWindow<CachedTextLabel> shown;
  CachedTextLabel& label = *shown.label;
  label.setGeometry(200, 200, 60, 60);
  for (int i = 0; i < 3 * CachedTextLabel::kKeptPictures; ++i) {
    label.showText(QString::number(i));
  }
  QCOMPARE(label.keptPictures(), CachedTextLabel::kKeptPictures);
}

void KeptPicturesTest::shapePaintsAsDrawnAfresh() {
  const QSize sizes[] = {{120, 130}, {240, 260}, {120, 130}};
  for (ShapeWidget::Kind kind : {ShapeWidget::Kind::Circle, ShapeWidget::Kind::Rectangle}) {
    ShapeWidget kept(kind, QColor(96, 96, 96), QColor(128, 128, 128));
    for (const QSize& size : sizes) {
      kept.resize(size);
      ShapeWidget fresh(kind, QColor(96, 96, 96), QColor(128, 128, 128));
      fresh.resize(size);
      QCOMPARE(Painted(kept), Painted(fresh));
      // Part of it, as a repaint under a changed label asks for.
      QImage part(size, QImage::Format_ARGB32_Premultiplied);
      part.fill(Qt::transparent);
      kept.render(&part, QPoint(30, 40), QRegion(30, 40, 50, 20), QWidget::RenderFlags());
      QCOMPARE(part.copy(30, 40, 50, 20), Painted(fresh).copy(30, 40, 50, 20));
    }
  }
}

}  // namespace di1::desktop::test

QTEST_MAIN(di1::desktop::test::KeptPicturesTest)
#include "kept_pictures_test.moc"
