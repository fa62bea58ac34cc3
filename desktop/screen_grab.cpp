#include "desktop/screen_grab.h"

#include <QCoreApplication>
#include <QImageWriter>
#include <QPixmap>
#include <QSaveFile>

#include "core/panel/timer_actions.h"
#include "desktop/desktop_app.h"

namespace di1::desktop {

QString GrabMainWindow(DesktopApp& app, const QString& file) {
  const TimerSlot& timer1 = app.sim().timers.timer1;
  if (timer1.enabled && timer1.tag == "Start") app.bridge().call(Timer1_Timer);
  QCoreApplication::processEvents();

  const QImage image = app.mainWindow().grab().toImage();
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write %1: %2").arg(file, out.errorString());
  QImageWriter writer(&out, "png");
  if (!writer.write(image)) return QStringLiteral("cannot write %1: %2").arg(file, writer.errorString());
  if (!out.commit()) return QStringLiteral("cannot write %1: %2").arg(file, out.errorString());
  return {};
}

}  // namespace di1::desktop
