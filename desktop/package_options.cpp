/*
 * Registers the shared help, version and data-dir options on a QCommandLineParser and answers the
 * requests that need only text. AsksOnlyForText scans the raw argv before any parser has run, so
 * its list of spellings must match the options added in AddPackageOptions. PrintVersionIfAsked and
 * DataDirOption read the parser only after it has processed the arguments.
 */
#include "desktop/package_options.h"

#include <cstring>
#include <iostream>

#include "core/package_info.h"

namespace di1::desktop {

void AddPackageOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QStringLiteral("The desktop simulator of the DI1 glider flight computer's front panel."));
  parser.addHelpOption();
  // Not addVersionOption: that would print the window title's application name.
  parser.addOption(
      {{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Print the version and exit.")});
  parser.addOption(
      {QStringLiteral("data-dir"),
       QStringLiteral("Read ZEraza.da1 and ZEraza.da2 from <dir> (default: the working directory, "
                      "else the installed data folder)."),
       QStringLiteral("dir")});
}

bool AsksOnlyForText(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    // Only exact whole-argument matches count, so a form such as --version=x is not caught here.
    for (const char* option : {"-h", "--help", "--help-all", "-?", "-v", "--version"})
      if (std::strcmp(argv[i], option) == 0) return true;
  }
  return false;
}

bool PrintVersionIfAsked(const QCommandLineParser& parser) {
  if (!parser.isSet(QStringLiteral("version"))) return false;
  std::cout << "di1sim " << kPackageVersion << "\n";
  return true;
}

std::string DataDirOption(const QCommandLineParser& parser) {
  return parser.value(QStringLiteral("data-dir")).toStdString();
}

}  // namespace di1::desktop
