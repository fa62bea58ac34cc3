#include "desktop/display_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace di1::desktop {
namespace {

QHash<const QWidget*, DisplayTextSource>& Sources() {
  static QHash<const QWidget*, DisplayTextSource> sources;
  return sources;
}

class DisplayAccessible : public QAccessibleWidget {
 public:
  explicit DisplayAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Value: return DisplayAccessibleValue(*widget());
      case QAccessible::Description: return DisplayAccessibleDescription(*widget());
      default: return QAccessibleWidget::text(t);
    }
  }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (className == QLatin1String("di1::desktop::DisplayWidget") && widget && Sources().contains(widget))
    return new DisplayAccessible(widget);
  return nullptr;
}

}  // namespace

void SetDisplayTextSource(QWidget& display, DisplayTextSource source) {
  static bool installed = false;
  if (!installed) {
    QAccessible::installFactory(Factory);
    installed = true;
  }
  Sources().insert(&display, std::move(source));
  const QWidget* key = &display;
  QObject::connect(&display, &QObject::destroyed, [key] { Sources().remove(key); });
}

QString DisplayAccessibleValue(QWidget& display) {
  const auto it = Sources().constFind(&display);
  return it == Sources().cend() ? QString() : it->rows().join(QLatin1Char('\n'));
}

QString DisplayAccessibleDescription(QWidget& display) {
  const auto it = Sources().constFind(&display);
  if (it == Sources().cend()) return {};
  const QString field = it->selectedField();
  if (field.isEmpty()) return {};
  return (it->english() ? QStringLiteral("Selected field: %1") : QStringLiteral("Gewähltes Feld: %1")).arg(field);
}

void NotifyDisplayTextChanged(QWidget& display) {
  if (!QAccessible::isActive()) return;
  QAccessibleValueChangeEvent event(&display, QVariant(DisplayAccessibleValue(display)));
  QAccessible::updateAccessibility(&event);
}

}  // namespace di1::desktop
