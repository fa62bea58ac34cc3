// di1-convert: writes the simulator's two data files from the firmware's
// program image and symbol file, with the converter the developer window
// uses.
//
//   di1-convert PROGRAM_IMAGE SYMBOL_FILE OUT_DIR

#include <iostream>

#include "core/device/converter.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: di1-convert PROGRAM_IMAGE SYMBOL_FILE OUT_DIR\n";
    return 2;
  }
  const di1::ConverterResult first = di1::WriteProgramDataFile(argv[1], argv[3]);
  std::cout << first.message << "\n";
  if (!first.ok) return 1;
  const di1::ConverterResult second = di1::WriteSymbolDataFile(argv[2], argv[3]);
  std::cout << second.message << "\n";
  return second.ok ? 0 : 1;
}
