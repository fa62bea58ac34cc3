/*
 * Builds the display's picture through MakeScreenImage and either places it on the clipboard
 * together with ScreenText's text or writes it as a PNG. Writing goes through a save file that
 * replaces the target only after a full write; the dialog path adds the extension and reports
 * failures in a box.
 */
#include "desktop/display_capture.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QImageWriter>
#include <QMessageBox>
#include <QSaveFile>

#include "desktop/screen_image.h"
#include "desktop/screen_text.h"

namespace di1::desktop {

QImage DisplayImage(const Display& display, int scale) { return MakeScreenImage(display, scale); }

std::unique_ptr<QMimeData> DisplayMimeData(const Simulator& sim) {
  auto data = std::make_unique<QMimeData>();
  data->setImageData(DisplayImage(sim.display, 1));
  data->setText(ScreenText(sim));
  return data;
}

void CopyDisplayToClipboard(const Simulator& sim) {
  // The clipboard takes ownership of the released MIME data.
  QApplication::clipboard()->setMimeData(DisplayMimeData(sim).release());
}

// Without a successful commit, the save file leaves any existing file at that path untouched; each
// failing step returns its own error text.
QString SaveDisplayPng(const Display& display, int scale, const QString& file) {
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return out.errorString();
  QImageWriter writer(&out, "png");
  if (!writer.write(DisplayImage(display, scale))) return writer.errorString();
  if (!out.commit()) return out.errorString();
  return {};
}

void AskAndSaveDisplay(QWidget* parent, const Display& display, int scale, bool english) {
  const QString title = english ? QStringLiteral("Save display") : QStringLiteral("Anzeige speichern");
  QString file = QFileDialog::getSaveFileName(parent, title, QStringLiteral("di1-display.png"),
                                              QStringLiteral("PNG (*.png)"));
  // An empty name means the dialog was cancelled.
  if (file.isEmpty()) return;
  // "shot" becomes "shot.png"; "A.PNG" is kept as it is.
  if (!file.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) file += QLatin1String(".png");
  const QString error = SaveDisplayPng(display, scale, file);
  if (!error.isEmpty())
    QMessageBox::warning(parent, QApplication::applicationName(), file + QStringLiteral(": ") + error);
}

}  // namespace di1::desktop
