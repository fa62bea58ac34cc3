/*
 * Builds the View menu in the menu bar and emits zoomChosen for every zoom request, leaving the
 * zooming itself to the receiver. The entries from kMinZoom to kMaxZoom form an exclusive group
 * with Ctrl+digit keys. offerZooms disables the entries too large for the screen and enables a
 * hidden shortcut for each of them, so its key still asks. showZoom keeps the check mark and the
 * Zoom in and Zoom out entries in line with the zoom shown. setLanguage rewrites every caption
 * from the table of names and texts.
 */
#include "desktop/view_menu.h"

#include <QActionGroup>
#include <QShortcut>

#include "desktop/panel_zoom.h"

namespace di1::desktop {
namespace {

struct ViewText {
  const char* name;
  const char* german;
  const char* english;
};

// Entries are matched by object name: the first names the menu itself, the others its actions.
constexpr ViewText kTexts[] = {
    {"mnuAnsicht", "&Ansicht", "&View"},
    {"mnuZoomIn", "Vergrößern", "Zoom in"},
    {"mnuZoomOut", "Verkleinern", "Zoom out"},
    {"mnuProjector", "Projektoransicht", "Projector view"},
    {"mnuTeachingLog", "Eingabeprotokoll", "Teaching log"},
    {"mnuStatusLabel", "Statusanzeige", "Status label"},
    {"mnuCopyDisplay", "Anzeige kopieren", "Copy display"},
    {"mnuSaveDisplay", "Anzeige speichern ...", "Save display ..."},
    {"mnuKeyMap", "Tastenbelegung", "Key map"},
};

}  // namespace

ViewMenu::ViewMenu(QMenuBar& bar, QWidget& shortcutWindow) : QObject(&bar) {
  menu_ = bar.addMenu(QStringLiteral("&Ansicht"));
  menu_->setObjectName(QStringLiteral("mnuAnsicht"));
  menu_->menuAction()->setObjectName(QStringLiteral("mnuAnsicht"));
  auto* group = new QActionGroup(this);
  for (int z = kMinZoom; z <= kMaxZoom; ++z) {
    QAction* action = menu_->addAction(QStringLiteral("%1x").arg(z));
    action->setObjectName(QStringLiteral("mnuZoom%1").arg(z));
    // The key is Ctrl plus the zoom's digit: zoom 3 takes Ctrl+3.
    action->setShortcut(QKeySequence(Qt::CTRL | (Qt::Key_0 + z)));
    action->setCheckable(true);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, z] { emit zoomChosen(z); });
    zoom_[z - 1] = action;
    // The key of a zoom that is not offered: asks anyway, to be told why.
    auto* refused = new QShortcut(action->shortcut(), &shortcutWindow);
    // It starts disabled; offerZooms enables it exactly when its entry is disabled, so only one of
    // the two answers the key.
    refused->setEnabled(false);
    connect(refused, &QShortcut::activated, this, [this, z] { emit zoomChosen(z); });
    refusedKeys_[z - 1] = refused;
  }
  zoomIn_ = add("mnuZoomIn", QKeySequence::ZoomIn);
  // Ctrl+= too: on many keyboards plus needs shift.
  zoomIn_->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  zoomOut_ = add("mnuZoomOut", QKeySequence::ZoomOut);
  connect(zoomIn_, &QAction::triggered, this,
          [this] { emit zoomChosen(std::min(zoomShown_ + 1, largestOffered_)); });
  connect(zoomOut_, &QAction::triggered, this,
          [this] { emit zoomChosen(std::max(zoomShown_ - 1, kMinZoom)); });
  menu_->addSeparator();
  projector_ = add("mnuProjector", Qt::Key_F11);
  teachingLog_ = add("mnuTeachingLog");
  teachingLog_->setCheckable(true);
  statusLabel_ = add("mnuStatusLabel");
  statusLabel_->setCheckable(true);
  statusLabel_->setChecked(true);
  menu_->addSeparator();
  copy_ = add("mnuCopyDisplay", QKeySequence::Copy);
  save_ = add("mnuSaveDisplay", QKeySequence::Save);
  menu_->addSeparator();
  keyMap_ = add("mnuKeyMap", QKeySequence(Qt::CTRL | Qt::Key_K));
  // The shortcuts work while the main window is active, menu open or not.
  for (QAction* action : menu_->actions()) shortcutWindow.addAction(action);
  // The initial zoom is 1, and the captions are German until setLanguage is called again.
  showZoom(1);
  setLanguage(false);
}

QAction* ViewMenu::add(const char* name, const QKeySequence& keys) {
  QAction* action = menu_->addAction(QString());
  action->setObjectName(QLatin1String(name));
  if (!keys.isEmpty()) action->setShortcut(keys);
  return action;
}

void ViewMenu::showZoom(int zoom) {
  zoomShown_ = zoom;
  // Checking one entry unchecks the others through the exclusive action group.
  zoom_.at(zoom - 1)->setChecked(true);
  zoomIn_->setEnabled(zoom < largestOffered_);
  zoomOut_->setEnabled(zoom > kMinZoom);
}

void ViewMenu::offerZooms(int largest) {
  // An unchanged limit returns at once and touches no entries.
  if (largest == largestOffered_) return;
  largestOffered_ = largest;
  for (int z = kMinZoom; z <= kMaxZoom; ++z) {
    zoom_[z - 1]->setEnabled(z <= largest);
    refusedKeys_[z - 1]->setEnabled(z > largest);
  }
  showZoomTexts();
  // Called again so Zoom in's enabled state follows the new limit.
  showZoom(zoomShown_);
}

void ViewMenu::showZoomTexts() {
  const QString tooLarge = english_ ? QStringLiteral("%1x (too large for this screen)")
                                    : QStringLiteral("%1x (zu groß für diesen Bildschirm)");
  for (int z = kMinZoom; z <= kMaxZoom; ++z)
    zoom_[z - 1]->setText((z <= largestOffered_ ? QStringLiteral("%1x") : tooLarge).arg(z));
}

// %1 is the zoom asked for, %2 the largest that fits, and %3 and %4 the free area in pixels. arg
// fills the lowest-numbered placeholder first, so the call order matches the numbers.
QString ZoomTooLargeText(int zoom, int largest, QSize area, bool english) {
  return (english
              ? QStringLiteral(
                    "Zoom %1x does not fit this screen (%3 x %4 pixels free); %2x is the largest that "
                    "does.")
              : QStringLiteral("Die Vergrößerung %1x passt nicht auf diesen Bildschirm (%3 x %4 Pixel frei); "
                               "%2x ist die größte, die passt."))
      .arg(zoom)
      .arg(largest)
      .arg(area.width())
      .arg(area.height());
}

void ViewMenu::setLanguage(bool english) {
  english_ = english;
  // The zoom captions are set first because they are not in kTexts.
  showZoomTexts();
  for (const ViewText& t : kTexts) {
    const QString text = QString::fromUtf8(english ? t.english : t.german);
    // The name that matches the menu sets its title; the other names are looked up among the
    // menu's QAction children.
    if (menu_->objectName() == QLatin1String(t.name))
      menu_->setTitle(text);
    else if (auto* action = menu_->findChild<QAction*>(QLatin1String(t.name)))
      action->setText(text);
  }
}

}  // namespace di1::desktop
