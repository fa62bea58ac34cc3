/*
 * Writes an image of the main window to a file. It first fires a pending delayed Start action
 * directly and processes events, so the picture shows the composed display.
 */
#include "desktop/screen_grab.h"

#include <QCoreApplication>
#include <QImageWriter>
#include <QPixmap>
#include <QSaveFile>

#include "core/panel/timer_actions.h"
#include "desktop/desktop_app.h"

namespace di1::desktop {

QString GrabMainWindow(DesktopApp& app, const QString& file) {
  const Timers& timers = app.sim().timers;
  const bool startPending = timers[TimerId::Delayed].enabled && timers.delayedAction == DelayedAction::Start;
  if (startPending) app.bridge().call(Timer1_Timer);
  QCoreApplication::processEvents();

  const QImage image = app.mainWindow().grab().toImage();
  // Each step that fails returns its own error text naming the file; an empty string means
  // success.
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly))
    return QStringLiteral("cannot write %1: %2").arg(file, out.errorString());
  // PNG, or BMP for a name ending in .bmp (no compression: start-up timing).
  const bool bmp = file.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive);
  QImageWriter writer(&out, bmp ? "bmp" : "png");
  if (!writer.write(image)) return QStringLiteral("cannot write %1: %2").arg(file, writer.errorString());
  if (!out.commit()) return QStringLiteral("cannot write %1: %2").arg(file, out.errorString());
  return {};
}

}  // namespace di1::desktop
