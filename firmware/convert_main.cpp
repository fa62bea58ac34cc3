// di1-convert: writes the simulator's two data files from the firmware's
// program image and symbol file, with the converter the developer window
// uses. Both inputs are converted and checked before either file is
// written, and the two files are replaced as a pair (both written and
// synced first), so a bad input or a failed write never leaves a new
// ZEraza.da1 beside an old ZEraza.da2. "fertig!" is said only once both are
// in place.
//
//   di1-convert PROGRAM_IMAGE SYMBOL_FILE OUT_DIR

#include <iostream>

#include "core/device/converter.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: di1-convert PROGRAM_IMAGE SYMBOL_FILE OUT_DIR\n";
    return 2;
  }
  const di1::ConvertedFile files[] = {di1::ConvertProgramImage(argv[1]), di1::ConvertSymbolFile(argv[2])};
  for (const di1::ConvertedFile& file : files) {
    if (file.result.ok) continue;
    std::cout << file.result.message << "\n";
    return 1;
  }
  const di1::ConverterResult written = di1::WriteConvertedSet({&files[0], &files[1]}, argv[3]);
  std::cout << written.message << "\n";
  return written.ok ? 0 : 1;
}
