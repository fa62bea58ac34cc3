#include "desktop/info_text.h"

namespace di1::desktop {
namespace {

const QString kParagraph = QStringLiteral("\r\n\r\n");

// The same two lines in both languages.
const QString kPublisher = QStringLiteral("DI1 Simulator \u2013 a training tool for glider pilots");
const QString kUpdates = QStringLiteral("Updates: the releases page of the DI1 Simulator repository");

}  // namespace

QString InfoText(bool english) {
  QString text;
  if (english) {
    text = QStringLiteral("DI1 Simulator:") + kParagraph +
           QStringLiteral("The simulator is made to demonstrate the use of buttons and rotating switch and to explore available ") +
           QStringLiteral("screens for glider computer DI1.") + kParagraph +
           QStringLiteral("Only few computations of DI1 are simulated. So the information shown on the screens is mostly for demonstration ") +
           QStringLiteral("only.") + kParagraph +
           QStringLiteral("If button 'H' is pressed, a help text is shown which is identical to the help text shown on the DI1 screen.") +
           kParagraph + QStringLiteral("Menu 'Learn' gives more information on how to use DI1 glider computer.") + kParagraph +
           QStringLiteral("For more information on screens and functions see the DI1 manual.");
  } else {
    text = QStringLiteral("DI1-Simulator:") + kParagraph +
           QStringLiteral("Der Simulator dient zum Kennenlernen der Bedienung und der verschiedenen Anzeigeseiten des Segelflugrechners ") +
           QStringLiteral("DI1.") + kParagraph +
           QStringLiteral("Nur wenige Berechnungen aus dem DI1 werden im Simulator nachgebildet. Angezeigte Informationen dienen also ") +
           QStringLiteral("meist nur als Beispiel für die Darstellung auf den Anzeigeseiten.") + kParagraph +
           QStringLiteral("Wird die Taste 'H' gedrückt, so wird ein Hilfetext angezeigt, so wie er beim DI1 auf dem Bildschirm zu sehen ist. ") +
           kParagraph + QStringLiteral("Der Menüpunkt 'Lernen' liefert weitere Hilfen zur Verwendung des Segelflugrechners DI1.") + kParagraph +
           QStringLiteral("Weitere Hinweise zu den einzelnen Seiten und Funktionen sind im DI1-Handbuch zu finden.");
  }
  return text + QStringLiteral("\r\n\r\n\r\n") + kPublisher + kParagraph + kUpdates;
}

}  // namespace di1::desktop
