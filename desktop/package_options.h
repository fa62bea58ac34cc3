#pragma once
// The options every installed program offers, as one group on the desktop
// program's QCommandLineParser (other groups add themselves beside it):
//
//   --data-dir DIR  read the data files from DIR instead of looking for them
//   -h, --help      print the options and exit
//   -v, --version   print "di1sim VERSION" and exit

#include <QCommandLineParser>
#include <string>

namespace di1::desktop {

void AddPackageOptions(QCommandLineParser& parser);

// True when the arguments ask only for text (--help or --version): the
// program answers those before it reaches the window system, so they work
// without a display.
bool AsksOnlyForText(int argc, char** argv);

// Prints the version and returns true when --version was given.
bool PrintVersionIfAsked(const QCommandLineParser& parser);

// The folder named by --data-dir; empty when the option was not given.
std::string DataDirOption(const QCommandLineParser& parser);

}  // namespace di1::desktop
