/*
 * A per-process registry keyed by widget holds each display's text source. The first registration
 * installs a factory, which gives Qt a DisplayAccessible only for a registered DisplayWidget, so
 * the source must be set before Qt first asks for the widget's interface. Each query reads rows,
 * selected cells and cell rectangles afresh through the source. NotifyDisplayTextChanged always
 * reports the value and reports the caret, the selection and the description only when the
 * selected field differs from the one last announced.
 */
#include "desktop/display_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include "desktop/display_widget.h"

namespace di1::desktop {
namespace {

// Holds the source together with the cells and field last announced, so that an unchanged
// selection is not announced again.
struct Entry {
  DisplayTextSource source;
  QString lastField;  // the field last announced
  QRect lastCells;
};

// A function-local static gives one registry per process; the destroyed connection in
// SetDisplayTextSource removes an entry along with its widget.
QHash<const QWidget*, Entry>& Sources() {
  static QHash<const QWidget*, Entry> sources;
  return sources;
}

// Null for a widget that was never registered, which every caller below treats as "no text".
const DisplayTextSource* SourceOf(const QWidget* display) {
  const auto it = Sources().constFind(display);
  return it == Sources().cend() ? nullptr : &it->source;
}

// Each row plus its line feed takes kTextColumns offsets, which is the arithmetic the offsets
// below rely on.
QString FullText(const QWidget* display) {
  const DisplayTextSource* s = SourceOf(display);
  return s && s->rows ? s->rows().join(QLatin1Char('\n')) : QString();
}

// A null rectangle has width 0, which every caller reads as "no selected field".
QRect SelectedCells(const QWidget* display) {
  const DisplayTextSource* s = SourceOf(display);
  return s && s->selectedCells ? s->selectedCells() : QRect();
}

class DisplayAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit DisplayAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

  // Qt asks through this cast whether the widget offers a text interface; every other interface
  // type goes to the base class.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Value:
        return DisplayAccessibleValue(*widget());
      case QAccessible::Description:
        return DisplayAccessibleDescription(*widget());
      default:
        return QAccessibleWidget::text(t);
    }
  }

  // The text interface. The selected field is both the caret and the one
  // selection: the display highlights it.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    // There is only selection 0; for a field at row 2, column 5, width 4, start is 2 * 21 + 5 = 47
    // and end is 51.
    const QRect cells = SelectedCells(widget());
    if (index != 0 || cells.width() <= 0) return;
    *start = cells.y() * kTextColumns + cells.x();
    *end = *start + cells.width();
  }
  int selectionCount() const override { return SelectedCells(widget()).width() > 0 ? 1 : 0; }
  // The selection follows the display alone, so requests to change it are ignored.
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override {
    const QRect cells = SelectedCells(widget());
    return cells.width() > 0 ? cells.y() * kTextColumns + cells.x() : 0;
  }
  void setCursorPosition(int) override {}
  // Each call rebuilds the full text from the source's rows.
  QString text(int start, int end) const override { return FullText(widget()).mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(FullText(widget()).size()); }
  // Offset 47 gives row 2, column 5; the source's rectangle in display pixels is scaled by the
  // zoom, shifted by the drawing area's corner and mapped to screen coordinates.
  QRect characterRect(int offset) const override {
    const DisplayTextSource* s = SourceOf(widget());
    const auto* display = qobject_cast<const DisplayWidget*>(widget());
    // Returns an empty rectangle when there is no source, no cell function, a widget that is not a
    // DisplayWidget, or a negative offset.
    if (!s || !s->cellRect || !display || offset < 0) return {};
    const QRect cell = s->cellRect(offset / kTextColumns, offset % kTextColumns);
    const int z = display->zoom();
    const QRect area = display->drawingArea();
    const QRect local(area.x() + cell.x() * z, area.y() + cell.y() * z, cell.width() * z, cell.height() * z);
    return QRect(display->mapToGlobal(local.topLeft()), local.size());
  }
  // A linear search that asks characterRect for every offset; -1 when the point lies in no cell.
  int offsetAtPoint(const QPoint& point) const override {
    for (int offset = 0; offset < characterCount(); ++offset)
      if (characterRect(offset).contains(point)) return offset;
    return -1;
  }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }
};

// Matches the widget by its qualified class name; returning null for any other object lets Qt fall
// back to its own interfaces.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (className == QLatin1String("di1::desktop::DisplayWidget") && widget && Sources().contains(widget))
    return new DisplayAccessible(widget);
  return nullptr;
}

}  // namespace

void SetDisplayTextSource(QWidget& display, DisplayTextSource source) {
  // The static flag installs the factory on the first call only.
  static bool installed = false;
  if (!installed) {
    QAccessible::installFactory(Factory);
    installed = true;
  }
  // Inserting for a widget already present replaces its entry and clears what was last announced.
  Sources().insert(&display, {std::move(source), {}, {}});
  const QWidget* key = &display;
  // Only the pointer is captured as the key; by the time destroyed fires, the widget is never
  // dereferenced.
  QObject::connect(&display, &QObject::destroyed, [key] { Sources().remove(key); });
}

QString DisplayAccessibleValue(QWidget& display) { return FullText(&display); }

// The language is read at each call, so the description follows a switch of the panel language.
QString DisplayAccessibleDescription(QWidget& display) {
  const DisplayTextSource* s = SourceOf(&display);
  if (!s) return {};
  const QString field = s->selectedField();
  if (field.isEmpty()) return {};
  return (s->english() ? QStringLiteral("Selected field: %1") : QStringLiteral("Gewähltes Feld: %1"))
      .arg(field);
}

void NotifyDisplayTextChanged(QWidget& display) {
  // Without a listening assistive client, no text is built and no event is sent.
  if (!QAccessible::isActive()) return;
  const auto it = Sources().find(&display);
  if (it == Sources().end()) return;
  QAccessibleValueChangeEvent value(&display, QVariant(DisplayAccessibleValue(display)));
  QAccessible::updateAccessibility(&value);
  const QRect cells = SelectedCells(&display);
  const QString field = it->source.selectedField();
  // The value event above goes out on every call; the caret and field events only when the cells
  // or the field name changed.
  if (cells == it->lastCells && field == it->lastField) return;
  it->lastCells = cells;
  it->lastField = field;
  // The caret moves to the new field, and its name and value are read out.
  const int caret = cells.width() > 0 ? cells.y() * kTextColumns + cells.x() : 0;
  QAccessibleTextCursorEvent moved(&display, caret);
  QAccessible::updateAccessibility(&moved);
  // The selection runs from the caret over the field's width; with no field, the width is clamped
  // to 0, giving an empty range.
  QAccessibleTextSelectionEvent selected(&display, caret, caret + std::max(0, cells.width()));
  QAccessible::updateAccessibility(&selected);
  QAccessibleEvent described(&display, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&described);
}

}  // namespace di1::desktop
