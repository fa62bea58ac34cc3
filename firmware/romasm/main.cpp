// di1-romasm: assembles the demonstration firmware.
//
//   di1-romasm --ram-map FILE [--prg OUT] [--sym OUT] [--partial] SOURCES...
//              [--list-page N --lang de|en] [--list-help P H --lang de|en]
//
// SOURCES are page sources (*.page), help sources (*.help) and shared help
// files (*.inc, for @include); a folder stands for every such file in it. Errors go to standard error as
// "file:line: message" and make the exit status 1; nothing is written then.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "firmware/romasm/assembler.h"
#include "firmware/romasm/source_text.h"

namespace {

namespace fs = std::filesystem;
using namespace di1::romasm;

int Usage() {
  std::cerr << "usage: di1-romasm --ram-map FILE [--prg OUT] [--sym OUT] [--partial] SOURCES...\n"
               "                  [--list-page N --lang de|en] [--list-help PAGE HELP --lang de|en]\n"
               "SOURCES: *.page, *.help and *.inc files, or folders holding them\n";
  return 2;
}

bool WriteFile(const std::string& path, const void* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  if (!out) std::cerr << path << ": cannot write\n";
  return static_cast<bool>(out);
}

bool IsSource(const fs::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".page" || ext == ".help" || ext == ".inc";
}

bool AddSource(const fs::path& path, FirmwareSources& sources, std::vector<std::string>& errors) {
  const std::string ext = path.extension().string();
  if (!IsSource(path)) {
    errors.push_back(path.string() + ": not a page (.page), help (.help) or shared help (.inc) source");
    return false;
  }
  Assembled<SourceText> src = ReadSource(path.string());
  if (!src.ok()) {
    errors.insert(errors.end(), src.errors.begin(), src.errors.end());
    return false;
  }
  (ext == ".page" ? sources.pages : ext == ".help" ? sources.helps : sources.helpIncludes)
      .push_back(std::move(src.value));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string ramMapPath, prgPath, symPath;
  std::vector<std::string> inputs;
  bool partial = false;
  int listPage = 1000, listHelpPage = 1000, listHelp = -1;
  std::string langCode = "de";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    auto number = [&](int& out) {
      std::string t;
      long long v = 0;
      if (!value(t) || !ParseInteger(t, v)) return false;
      out = static_cast<int>(v);
      return true;
    };
    bool ok = true;
    if (a == "--ram-map") ok = value(ramMapPath);
    else if (a == "--prg") ok = value(prgPath);
    else if (a == "--sym") ok = value(symPath);
    else if (a == "--lang") ok = value(langCode);
    else if (a == "--partial") partial = true;
    else if (a == "--list-page") ok = number(listPage);
    else if (a == "--list-help") ok = number(listHelpPage) && number(listHelp);
    else if (!a.empty() && a[0] == '-') ok = false;
    else inputs.push_back(a);
    if (!ok) return Usage();
  }
  const std::optional<Language> lang = LanguageFromCode(langCode);
  if (ramMapPath.empty() || !lang) return Usage();

  std::vector<std::string> errors;
  FirmwareSources sources;
  Assembled<SourceText> ramMap = ReadSource(ramMapPath);
  errors.insert(errors.end(), ramMap.errors.begin(), ramMap.errors.end());
  sources.ramMap = ramMap.value;
  for (const std::string& in : inputs) {
    if (fs::is_directory(in)) {
      std::vector<fs::path> files;
      for (const auto& e : fs::directory_iterator(in))
        if (e.is_regular_file() && IsSource(e.path()))
          files.push_back(e.path());
      std::sort(files.begin(), files.end());
      for (const fs::path& f : files) AddSource(f, sources, errors);
    } else {
      AddSource(in, sources, errors);
    }
  }
  if (errors.empty()) {
    BuildOptions options;
    options.complete = !partial;
    Assembled<BuiltFirmware> built = BuildFirmware(sources, options);
    errors = built.errors;
    if (errors.empty()) {
      const RomImages& rom = *lang == Language::German ? built.value.german : built.value.english;
      if (listPage != 1000) std::cout << ListPage(rom, listPage, built.value.ram);
      if (listHelp >= 0) std::cout << ListHelp(rom, listHelpPage, listHelp, built.value.ram);
      if (!prgPath.empty()) {
        const std::vector<uint8_t> image = ProgramImage(built.value);
        if (!WriteFile(prgPath, image.data(), image.size())) return 1;
      }
      if (!symPath.empty()) {
        const std::string sym = SymbolFileText(built.value.ram);
        if (!WriteFile(symPath, sym.data(), sym.size())) return 1;
      }
    }
  }
  for (const std::string& e : errors) std::cerr << e << "\n";
  return errors.empty() ? 0 : 1;
}
