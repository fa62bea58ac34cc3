#include "core/device/converter.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/device/data_files.h"
#include "core/util/numbers.h"

namespace di1 {
namespace fs = std::filesystem;
namespace {

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

// Writes `bytes` to dir/name through a temporary file and a rename.
bool WriteWhole(const std::string& dir, const char* name, const std::string& bytes) {
  const fs::path target = fs::path(dir) / name;
  const fs::path temp = fs::path(dir) / (std::string(name) + ".tmp");
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      fs::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, target, ec);
  if (ec) fs::remove(temp, ec);
  return !ec;
}

ConverterResult Failure(std::string text) { return {false, std::move(text)}; }

std::string NotWritable(const char* name) { return std::string(name) + " kann nicht geschrieben werden!"; }

}  // namespace

ConverterResult WriteProgramDataFile(const std::string& programImage, const std::string& outDir,
                                     const std::string& versionText) {
  if (!fs::is_regular_file(programImage)) return Failure(FileName(programImage) + " fehlt!");
  std::ifstream in(programImage, std::ios::binary);
  std::vector<char> image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (static_cast<int64_t>(image.size()) < kProgramImageOffset + kProgramImageCopy)
    return Failure(FileName(programImage) + " ist zu kurz:" + NumText(static_cast<long long>(image.size())) +
                   " Bytes statt" + NumText(kProgramImageOffset + kProgramImageCopy) + "!");

  std::string data;
  data.reserve(1 + kProgramImageCopy);
  data.push_back(static_cast<char>(std::stoi(versionText)));
  data.append(image.begin() + kProgramImageOffset, image.begin() + kProgramImageOffset + kProgramImageCopy);
  if (!WriteWhole(outDir, kDataFile1, data)) return Failure(NotWritable(kDataFile1));
  // The count is the copy loop's one past its last step: the file's size.
  return {true, NumText(kProgramImageCopy + 1) + " Bytes geschrieben\n" + kDataFile1 + " fertig!"};
}

ConverterResult WriteSymbolDataFile(const std::string& symbolFile, const std::string& outDir,
                                    const std::string& versionText) {
  if (!fs::is_regular_file(symbolFile)) return Failure(FileName(symbolFile) + " fehlt!");
  std::ifstream in(symbolFile, std::ios::binary);
  std::string data = versionText + "\r\n";
  std::string line;
  int lineNo = 0;
  int count = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (lineNo <= 2) continue;  // the header
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const size_t tab = line.find('\t');
    if (tab == std::string::npos)
      return Failure("Zeile" + NumText(lineNo) + " in " + FileName(symbolFile) + " ohne Tabulator!");
    if (line.size() < 4)
      return Failure("Zeile" + NumText(lineNo) + " in " + FileName(symbolFile) + " ohne Adresse!");
    const std::string address = line.substr(line.size() - 4);
    if (address < "C000") continue;  // not in RAM
    std::string out = address + line.substr(0, tab);
    for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) + kDa2CharShift);
    data += out + "\r\n";
    ++count;
  }
  if (!WriteWhole(outDir, kDataFile2, data)) return Failure(NotWritable(kDataFile2));
  return {true, NumText(count) + " Marken gefunden\n" + kDataFile2 + " fertig!"};
}

}  // namespace di1
