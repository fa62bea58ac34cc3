#pragma once
// The desktop program's command-line options. Each group of options adds
// itself to one QCommandLineParser and reads its values back, so further
// groups sit beside these without touching them.
//
//   --grab FILE   write a PNG of the main window once the display is
//                 composed, then exit (screenshots, tests, start-up timing)
//   --zoom N      zoom 1..4 for this run, not remembered
//   --lang de|en  start with the German or English panel

#include <QCommandLineParser>
#include <QString>
#include <optional>

namespace di1::desktop {

struct ViewOptions {
  QString grabFile;         // empty: run normally
  std::optional<int> zoom;  // unset: the remembered or fitting zoom
  bool english = false;
};

void AddViewOptions(QCommandLineParser& parser);

// The values, or an error text naming the bad option.
struct ViewOptionsResult {
  ViewOptions options;
  QString error;
};
ViewOptionsResult ReadViewOptions(const QCommandLineParser& parser);

}  // namespace di1::desktop
