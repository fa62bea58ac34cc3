/*
 * Sets up a two-column, read-only table once. Each call to open refills it from KeyBindings in the
 * chosen language and sets the window title and column headers to match. The window is placed
 * beside the main window only when it is not already shown.
 */
#include "desktop/key_map_window.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "desktop/key_bindings.h"
#include "desktop/window_placement.h"

namespace di1::desktop {

KeyMapWindow::KeyMapWindow() : QWidget(nullptr, Qt::Window) {
  setObjectName(QStringLiteral("keyMapWindow"));
  table_ = new QTableWidget(this);
  table_->setColumnCount(2);
  table_->verticalHeader()->hide();
  // The table is only for reading: it allows no edits and no selection.
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  // The second column takes the remaining width; open sizes the first to its contents.
  table_->horizontalHeader()->setStretchLastSection(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  resize(480, 560);
}

void KeyMapWindow::open(bool english, QWidget& mainWindow) {
  setWindowTitle(english ? QStringLiteral("Key map") : QStringLiteral("Tastenbelegung"));
  table_->setHorizontalHeaderLabels({english ? QStringLiteral("Key") : QStringLiteral("Taste"),
                                     english ? QStringLiteral("Acts as") : QStringLiteral("Wirkung")});
  const auto bindings = KeyBindings();
  // All rows are sized first, then filled in table order; the table takes ownership of each item
  // passed to setItem.
  table_->setRowCount(static_cast<int>(bindings.size()));
  int row = 0;
  for (const KeyBinding& b : bindings) {
    table_->setItem(row, 0, new QTableWidgetItem(KeysText(b, english)));
    table_->setItem(row, 1, new QTableWidgetItem(QString::fromUtf8(english ? b.english : b.german)));
    ++row;
  }
  table_->resizeColumnToContents(0);
  // A window that is already shown stays where the user moved it; raise still brings it to the
  // front.
  if (!isVisible()) ShowBesideMainWindow(*this, mainWindow, kKeyMapPlace);
  raise();
}

}  // namespace di1::desktop
