// di1-fuzz-seeds: writes the seed corpora of the fuzz harnesses, made from
// the demonstration firmware, one folder per harness:
//
//   di1-fuzz-seeds SOURCE_DIR BUILD_DIR OUT_DIR
//
// SOURCE_DIR gives the firmware sources and the golden runner scripts,
// BUILD_DIR the data files, the program image and the symbol file. The seeds
// follow each harness's input layout (see the harness sources).

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "core/device/data_files.h"
#include "core/device/rom_format.h"
#include "firmware/romasm/assembler.h"
#include "tests/fuzz/fuzz_support.h"

namespace {
namespace fs = std::filesystem;
using di1::fuzz::ReadFile;
using di1::fuzz::WriteFile;
using namespace di1::romasm;

// The bytes of a bank up to its last one that is not the unused filler 0xFF.
std::string UsedPart(const std::vector<uint8_t>& image, size_t bankBase) {
  size_t end = bankBase + di1::rom::kBankSize;
  while (end > bankBase && image[end - 1] == 0xFF) --end;
  return std::string(image.begin() + bankBase, image.begin() + end);
}

std::string Bytes(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out += static_cast<char>(b);
  return out;
}

void CopyFiles(const fs::path& from, const std::string& extension, const fs::path& to) {
  for (const auto& e : fs::directory_iterator(from))
    if (e.path().extension() == extension)
      fs::copy_file(e.path(), to / e.path().filename(), fs::copy_options::overwrite_existing);
}

FirmwareSources ReadSources(const fs::path& firmware) {
  FirmwareSources src;
  src.ramMap = ReadSource((firmware / "ram_map.txt").string()).value;
  for (const char* dir : {"pages", "help"})
    for (const auto& e : fs::directory_iterator(firmware / dir)) {
      SourceText s = ReadSource(e.path().string()).value;
      const std::string ext = e.path().extension().string();
      (ext == ".page" ? src.pages : ext == ".help" ? src.helps : src.helpIncludes).push_back(s);
    }
  return src;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: di1-fuzz-seeds SOURCE_DIR BUILD_DIR OUT_DIR\n";
    return 2;
  }
  const fs::path source = argv[1], build = argv[2], out = argv[3];
  for (const char* h :
       {"data_files", "page_script", "help_text", "page_source", "help_source", "converter", "runner"})
    fs::create_directories(out / h);

  // Loader: the demonstration da2 in both languages; da1 at its full length.
  const std::string da1 = ReadFile((build / di1::kDataFile1).string());
  const std::string da2 = ReadFile((build / di1::kDataFile2).string());
  if (da1.empty() || da2.empty()) {
    std::cerr << "di1-fuzz-seeds: no data files in " << build << "\n";
    return 1;
  }
  WriteFile((out / "data_files/da2_german").string(), Bytes({0}) + da2);
  WriteFile((out / "data_files/da2_english").string(), Bytes({2}) + da2);
  WriteFile((out / "data_files/da1_full").string(),
            Bytes({3, di1::kDa1Size & 0xFF, (di1::kDa1Size >> 8) & 0xFF, di1::kDa1Size >> 16}) +
                da1.substr(0, 4096));

  // Renderer and help builder: the used part of each page's bank, plain.
  const Assembled<BuiltFirmware> firmware =
      BuildFirmware(ReadSources(source / "firmware"), {.complete = true});
  if (!firmware.ok()) {
    std::cerr << firmware.ErrorText();
    return 1;
  }
  for (const auto& [code, images] :
       {std::pair{"de", &firmware.value.german}, std::pair{"en", &firmware.value.english}}) {
    for (int page = di1::rom::kFirstPage; page <= di1::rom::kLastPage; ++page) {
      const std::string name = std::string(code) + "_page_" + std::to_string(page);
      // page selector, cursor 1, main menu, RAM all 0, slots "ABC..."
      WriteFile((out / "page_script" / name).string(),
                Bytes({page + 2, 1, 0, 0, 0, 1, 'A'}) +
                    UsedPart(images->romA, di1::rom::BankBase(di1::rom::PageBank(page))));
      // page selector, help 1, RAM all 0
      WriteFile(
          (out / "help_text" / name).string(),
          Bytes({page + 2, 1, 0, 0}) + UsedPart(images->romB, di1::rom::BankBase(di1::rom::HelpBank(page))));
    }
  }

  CopyFiles(source / "firmware/pages", ".page", out / "page_source");
  CopyFiles(source / "firmware/help", ".help", out / "help_source");
  CopyFiles(source / "tests/golden", ".cli", out / "runner");

  // Converter: the symbol file; the program image's blocks at its usual size.
  WriteFile((out / "converter/symbols").string(), Bytes({0}) + ReadFile((build / "SR_B1.SYM").string()));
  const std::string prg = ReadFile((build / "KV3028DE.PRG").string());
  WriteFile((out / "converter/program").string(), Bytes({1, 0, 0}) + prg.substr(0, 4096));
  std::cout << "seeds written to " << out.string() << "\n";
  return 0;
}
