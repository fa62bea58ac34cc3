/*
 * Assembles the info window's text from one of two fixed bodies, chosen by language, followed by
 * two closing lines shared by both. kParagraph is two CR LF pairs, which leaves a blank line
 * between paragraphs.
 */
#include "core/shell/info_text.h"

namespace di1 {
namespace {

// kParagraph is two CR LF pairs, which leaves a blank line between paragraphs.
constexpr const char* kParagraph = "\r\n\r\n";

// The same two lines in both languages.
constexpr const char* kPublisher = "DI1 Simulator \u2013 a training tool for glider pilots";
constexpr const char* kUpdates = "Updates: the releases page of the DI1 Simulator repository";

}  // namespace

std::string InfoText(bool english) {
  std::string text;
  if (english) {
    text =
        std::string("DI1 Simulator:") + kParagraph +
        "The simulator is made to demonstrate the use of buttons and rotating switch and to explore "
        "available " +
        "screens for glider computer DI1." + kParagraph +
        "Only few computations of DI1 are simulated. So the information shown on the screens is mostly for "
        "demonstration " +
        "only." + kParagraph +
        "If button 'H' is pressed, a help text is shown which is identical to the help text shown on the DI1 "
        "screen." +
        kParagraph + "Menu 'Learn' gives more information on how to use DI1 glider computer." + kParagraph +
        "For more information on screens and functions see the DI1 manual.";
  } else {
    // Each body starts as a std::string, so every following `+` appends to a string instead of
    // adding char pointers.
    text = std::string("DI1-Simulator:") + kParagraph +
           "Der Simulator dient zum Kennenlernen der Bedienung und der verschiedenen Anzeigeseiten des "
           "Segelflugrechners " +
           "DI1." + kParagraph +
           "Nur wenige Berechnungen aus dem DI1 werden im Simulator nachgebildet. Angezeigte Informationen "
           "dienen "
           "also " +
           "meist nur als Beispiel für die Darstellung auf den Anzeigeseiten." + kParagraph +
           "Wird die Taste 'H' gedrückt, so wird ein Hilfetext angezeigt, so wie er beim DI1 auf dem "
           "Bildschirm zu "
           "sehen ist. " +
           kParagraph +
           "Der Menüpunkt 'Lernen' liefert weitere Hilfen zur Verwendung des Segelflugrechners DI1." +
           kParagraph +
           "Weitere Hinweise zu den einzelnen Seiten und Funktionen sind im DI1-Handbuch zu finden.";
  }
  // Three CR LF pairs leave two blank lines before the publisher line. The updates line then
  // follows after one blank line.
  return text + "\r\n\r\n\r\n" + kPublisher + kParagraph + kUpdates;
}

}  // namespace di1
