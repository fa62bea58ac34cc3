// The key map and the panel's tooltips say the same: each key a button's
// tooltip names has a row in the key map that does what the tooltip says,
// in both languages.

#include <QAction>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "desktop/key_map_window.h"
#include "desktop/view_menu.h"
#include "tests/desktop/desktop_fixture.h"

namespace di1::desktop::test {

class KeyMapTest : public QObject {
  Q_OBJECT
 private slots:
  void tooltipsAndKeyMapAgree();
};

void KeyMapTest::tooltipsAndKeyMapAgree() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  for (const char* language : {"mnuEnglisch", "mnuDeutsch"}) {
    app->mainWindow().findChild<QAction*>(language)->trigger();
    app->mainWindow().viewMenu().keyMap().trigger();
    QVERIFY(app->keyMapWindow());
    QTableWidget& table = app->keyMapWindow()->table();
    QMap<QString, QString> actsAs;
    for (int row = 0; row < table.rowCount(); ++row)
      actsAs[table.item(row, 0)->text()] = table.item(row, 1)->text();

    int keysNamed = 0;
    for (QPushButton* button : app->mainWindow().client().findChildren<QPushButton*>()) {
      const QString tip = button->toolTip();
      const int open = tip.indexOf(QStringLiteral(" ("));
      if (open < 0) continue;  // a button without keys
      const QString does = tip.left(open);
      const QStringList keys = tip.mid(open + 2).chopped(1).split(QStringLiteral(", "));
      for (const QString& key : keys) {
        QVERIFY2(actsAs.contains(key), qPrintable(language + QStringLiteral(": ") + key));
        QCOMPARE(actsAs[key], does);
        ++keysNamed;
      }
    }
    QCOMPARE(keysNamed, 15);  // every key of the eleven buttons that have keys
  }
}

}  // namespace di1::desktop::test

QTEST_MAIN(di1::desktop::test::KeyMapTest)
#include "key_map_test.moc"
