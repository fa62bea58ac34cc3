#pragma once
#include <QSize>
#include <QString>

// The View menu ("Ansicht" / "View"), after the panel's own menu items:
// zoom 1x to 4x (Ctrl+1 .. Ctrl+4, Ctrl+Plus and Ctrl+Minus), the projector
// view (F11), the teaching log, the status label switch, copying and saving
// the display (Ctrl+C, Ctrl+S) and the key map (Ctrl+K). The menu only
// offers: the main window and the application act on its actions.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <array>

namespace di1::desktop {

class ViewMenu : public QObject {
  Q_OBJECT
 public:
  ViewMenu(QMenuBar& bar, QWidget& shortcutWindow);

  QMenu& menu() { return *menu_; }
  QAction& zoomAction(int zoom) { return *zoom_.at(zoom - 1); }
  QAction& zoomIn() { return *zoomIn_; }
  QAction& zoomOut() { return *zoomOut_; }
  QAction& projector() { return *projector_; }
  QAction& teachingLog() { return *teachingLog_; }
  QAction& statusLabel() { return *statusLabel_; }
  QAction& copyDisplay() { return *copy_; }
  QAction& saveDisplay() { return *save_; }
  QAction& keyMap() { return *keyMap_; }

  // Ticks the zoom on show and enables zoom in and out where they lead somewhere.
  void showZoom(int zoom);
  // Zooms above `largest` do not fit the screen: their items are disabled
  // and say so; their keys still reach `zoomChosen`, whose receiver tells why.
  void offerZooms(int largest);
  int largestOffered() const { return largestOffered_; }

  void setLanguage(bool english);

 signals:
  void zoomChosen(int zoom);

 private:
  QAction* add(const char* name, const QKeySequence& keys = {});

  QMenu* menu_;
  std::array<QAction*, 4> zoom_{};
  QAction* zoomIn_;
  QAction* zoomOut_;
  QAction* projector_;
  QAction* teachingLog_;
  QAction* statusLabel_;
  QAction* copy_;
  QAction* save_;
  QAction* keyMap_;
  int zoomShown_ = 1;
  int largestOffered_ = 4;
  bool english_ = false;
  std::array<QShortcut*, 4> refusedKeys_{};

  void showZoomTexts();
};

// Why zoom `zoom` is not offered on a work area of `area`.
QString ZoomTooLargeText(int zoom, int largest, QSize area, bool english);

}  // namespace di1::desktop
