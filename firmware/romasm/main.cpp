// di1-romasm: assembles the demonstration firmware.
//
//   di1-romasm --ram-map FILE [--prg OUT] [--sym OUT] [--partial] SOURCES...
//              [--list-page N --lang de|en] [--list-help P H --lang de|en]
//
// SOURCES are page sources (*.page), help sources (*.help) and shared help
// files (*.inc, for @include); a folder stands for every such file in it. Errors go to standard error as
// "file:line: message" (cut at 120 characters, control characters escaped)
// and make the exit status 1; nothing is written then. Each output file is
// replaced whole or not at all.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <string_view>

#include "core/device/file_replace.h"
#include "core/util/message_text.h"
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

// Writes the file whole or not at all: a failed write leaves the old file.
// A device or pipe (/dev/stdout) is written straight through, checked to
// its close.
bool WriteFile(const std::string& path, std::string_view bytes) {
  const fs::path p(path);
  std::error_code ec;
  const fs::file_status target = fs::status(p, ec);
  if (fs::exists(target) && !fs::is_regular_file(target) && !fs::is_directory(target)) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out) return true;
    std::cerr << di1::ShownInMessage(path + ": cannot write") << "\n";
    return false;
  }
  const std::string dir = p.has_parent_path() ? p.parent_path().string() : ".";
  const di1::ReplaceResult r = di1::ReplaceFiles(dir, {{p.filename().string(), bytes}});
  if (r.outcome == di1::ReplaceOutcome::kDone) return true;
  std::cerr << di1::ShownInMessage(path + ": cannot write (" + r.reason + ")") << "\n";
  return false;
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
  (ext == ".page"   ? sources.pages
   : ext == ".help" ? sources.helps
                    : sources.helpIncludes)
      .push_back(std::move(src.value));
  return true;
}

// The sources in a folder, sorted; a folder that cannot be read is an error.
void AddFolder(const std::string& dir, FirmwareSources& sources, std::vector<std::string>& errors) {
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError) && IsSource(it->path())) files.push_back(it->path());
  }
  if (ec) {
    errors.push_back(dir + ": cannot read folder (" + ec.message() + ")");
    return;
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) AddSource(f, sources, errors);
}

}  // namespace

int main(int argc, char** argv) {
  std::string ramMapPath, prgPath, symPath;
  std::vector<std::string> inputs;
  bool partial = false;
  std::optional<int> listPage;
  int listHelpPage = 0, listHelp = -1;
  std::string langCode = "de";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    // A number that does not fit is refused, never cut to a page it is not.
    auto number = [&](auto& out) {
      std::string t;
      long long v = 0;
      if (!value(t) || !ParseInteger(t, v)) return false;
      if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        std::cerr << di1::ShownInMessage(a + ": number out of range: " + t) << "\n";
        return false;
      }
      out = static_cast<int>(v);
      return true;
    };
    bool ok = true;
    if (a == "--ram-map")
      ok = value(ramMapPath);
    else if (a == "--prg")
      ok = value(prgPath);
    else if (a == "--sym")
      ok = value(symPath);
    else if (a == "--lang")
      ok = value(langCode);
    else if (a == "--partial")
      partial = true;
    else if (a == "--list-page")
      ok = number(listPage);
    else if (a == "--list-help")
      ok = number(listHelpPage) && number(listHelp);
    else if (!a.empty() && a[0] == '-')
      ok = false;
    else
      inputs.push_back(a);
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
    std::error_code ec;
    if (fs::is_directory(in, ec))
      AddFolder(in, sources, errors);
    else
      AddSource(in, sources, errors);
  }
  if (errors.empty()) {
    BuildOptions options;
    options.complete = !partial;
    Assembled<BuiltFirmware> built = BuildFirmware(sources, options);
    errors = built.errors;
    if (errors.empty()) {
      const RomImages& rom = *lang == Language::German ? built.value.german : built.value.english;
      if (listPage) std::cout << ListPage(rom, *listPage, built.value.ram);
      if (listHelp >= 0) std::cout << ListHelp(rom, listHelpPage, listHelp, built.value.ram);
      if (!prgPath.empty()) {
        const std::vector<uint8_t> image = ProgramImage(built.value);
        if (!WriteFile(prgPath, {reinterpret_cast<const char*>(image.data()), image.size()})) return 1;
      }
      if (!symPath.empty()) {
        const std::string sym = SymbolFileText(built.value.ram);
        if (!WriteFile(symPath, sym)) return 1;
      }
    }
  }
  for (const std::string& e : errors) std::cerr << di1::ShownInMessage(e) << "\n";
  return errors.empty() ? 0 : 1;
}
