/*
 * Converts the firmware's program image and symbol file into the two data files in memory, then
 * writes them through ReplaceFiles. ConvertProgramImage and ConvertSymbolFile return a
 * ConvertedFile that holds either a failure message or the name, the bytes and a success message.
 * The Write functions pass a failed conversion on as it is, and they write a set only when every
 * file in it converted. Every message is German text that names the file, not its full path.
 */
#include "core/device/converter.h"

#include <filesystem>
#include <string_view>

#include "core/device/data_files.h"
#include "core/device/device_memory.h"
#include "core/device/file_replace.h"
#include "core/util/file_read.h"
#include "core/util/numbers.h"
#include "core/util/text_lines.h"

namespace di1 {
namespace fs = std::filesystem;
namespace {

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

// A failed conversion carries only its message; the name stays empty and nothing is written for
// it.
ConvertedFile Failure(std::string text) { return {{false, std::move(text)}, "", {}}; }

// Read problems without a message of their own fall through to the general text, which adds the
// reader's reason.
std::string UnreadableText(const std::string& path, const FileRead& read) {
  switch (read.problem) {
    case FileProblem::kMissing:
      return FileName(path) + " fehlt!";
    case FileProblem::kNotAFile:
      return FileName(path) + " ist keine Datei!";
    case FileProblem::kTooLarge:
      return FileName(path) + " ist zu groß: mehr als" +
             NumText(static_cast<long long>(kMaxSymbolFileBytes)) + " Bytes!";
    case FileProblem::kCannotRead:
    case FileProblem::kNone:
      break;
  }
  return FileName(path) + " kann nicht gelesen werden (" + read.reason + ")!";
}

std::string LineOf(int lineNo, const std::string& file) {
  return "Zeile" + NumText(lineNo) + " in " + FileName(file);
}

// Characters the +10 shift would turn into a line end, or carry past 255.
bool ShiftsBadly(unsigned char c) {
  // With the shift of 10, code 0 becomes a line feed, code 3 a carriage return, and code 250
  // becomes 260.
  const int shifted = c + kDa2CharShift;
  return shifted == '\n' || shifted == '\r' || shifted > 255;
}

}  // namespace

ConvertedFile ConvertProgramImage(const std::string& programImage, const std::string& versionText) {
  // Only the copied part is read, however large the image.
  const FileRead read = ReadFileRange(programImage, kProgramImageOffset, kProgramImageCopy);
  if (!read.ok()) return Failure(UnreadableText(programImage, read));
  // A short read means the image ends before the offset plus the copy size; the message gives the
  // size needed, 0x10001 + 0x40000 = 327681 bytes.
  if (read.bytes.size() < static_cast<size_t>(kProgramImageCopy))
    return Failure(FileName(programImage) + " ist zu kurz:" + NumText(static_cast<long long>(read.fileSize)) +
                   " Bytes statt" + NumText(kProgramImageOffset + kProgramImageCopy) + "!");

  ConvertedFile out;
  out.name = kDataFile1;
  out.bytes.reserve(1 + kProgramImageCopy);
  // The version text is parsed as a decimal number into the leading byte, so the default "01"
  // writes byte 1.
  out.bytes.push_back(static_cast<char>(std::stoi(versionText)));
  out.bytes += read.bytes;
  // The count is the copy loop's one past its last step: the file's size.
  out.result = {true, NumText(kProgramImageCopy + 1) + " Bytes geschrieben\n" + kDataFile1 + " fertig!"};
  return out;
}

ConvertedFile ConvertSymbolFile(const std::string& symbolFile, const std::string& versionText) {
  const FileRead read = ReadFileUpTo(symbolFile, kMaxSymbolFileBytes);
  if (!read.ok()) return Failure(UnreadableText(symbolFile, read));
  ConvertedFile out;
  out.name = kDataFile2;
  out.bytes = versionText + "\r\n";
  int lineNo = 0;
  int count = 0;
  for (const std::string_view piece : GetlineLines(read.bytes)) {
    std::string line(piece);
    ++lineNo;
    // Lines are split at line feeds, and a CR just before the split is dropped; any CR still
    // inside the line is refused.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (HasLoneCarriageReturn(line)) return Failure(LineOf(lineNo, symbolFile) + " endet mit CR ohne LF!");
    if (lineNo <= 2) continue;  // the header
    // The address is the last four characters; a symbol below C000 is not
    // in RAM and is skipped before anything else is asked of its line.
    const std::string address = line.size() < 4 ? line : line.substr(line.size() - 4);
    // The comparison is on text: "BFFF" sorts below "C000" and is skipped, and a line shorter than
    // four characters is compared whole.
    if (address < "C000") continue;
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) return Failure(LineOf(lineNo, symbolFile) + " ohne Tabulator!");
    // The label is rebuilt as the address followed by the name, the layout the loader reads: the
    // name "X" before the tab with address C123 gives "C123X".
    const std::string label = address + line.substr(0, tab);
    switch (CheckLabelLine(label)) {
      case LabelLineFault::kTooShort:
        return Failure(LineOf(lineNo, symbolFile) + " ohne Adresse!");
      case LabelLineFault::kOutsideRam:
        return Failure(LineOf(lineNo, symbolFile) + ": Adresse " + address + " liegt nicht im RAM!");
      case LabelLineFault::kNone:
        break;
    }
    // The count rises before the test, so label number kMaxLabels is accepted and the next one
    // fails.
    if (++count > kMaxLabels)
      return Failure(FileName(symbolFile) + " hat mehr als" + NumText(kMaxLabels) + " RAM-Marken!");
    // Every character is tested before any is appended, so no partly shifted label reaches the
    // output.
    for (char c : label)
      if (ShiftsBadly(static_cast<unsigned char>(c)))
        return Failure(LineOf(lineNo, symbolFile) + ": unzulässiges Zeichen im Namen!");
    for (char c : label)
      out.bytes.push_back(static_cast<char>(static_cast<unsigned char>(c) + kDa2CharShift));
    out.bytes += "\r\n";
  }
  out.result = {true, NumText(count) + " Marken gefunden\n" + kDataFile2 + " fertig!"};
  return out;
}

ConverterResult WriteConverted(const ConvertedFile& file, const std::string& outDir,
                               const WriteFault* fault) {
  return WriteConvertedSet({&file}, outDir, fault);
}

ConverterResult WriteConvertedSet(const std::vector<const ConvertedFile*>& files, const std::string& outDir,
                                  const WriteFault* fault) {
  std::vector<FileContents> contents;
  std::string done;
  for (const ConvertedFile* file : files) {
    // Any failed conversion stops the set before a byte is written, and its own message is
    // returned.
    if (!file->result.ok) return file->result;
    contents.push_back({file->name, file->bytes});
    // Success messages are joined with line feeds, in the order of the files.
    done += (done.empty() ? "" : "\n") + file->result.message;
  }
  const ReplaceResult replaced = ReplaceFiles(outDir, contents, fault);
  switch (replaced.outcome) {
    case ReplaceOutcome::kDone:
      return {true, done};
    case ReplaceOutcome::kCannotWrite:
      return {false, replaced.name + " kann nicht geschrieben werden (" + replaced.reason + ")!"};
    case ReplaceOutcome::kCannotReplace:
      return {false, replaced.name + " kann nicht ersetzt werden (" + replaced.reason + ")!"};
  }
  // Reached only for an outcome value outside the three listed.
  return {false, replaced.name + " kann nicht geschrieben werden!"};
}

ConverterResult WriteProgramDataFile(const std::string& programImage, const std::string& outDir,
                                     const std::string& versionText) {
  return WriteConverted(ConvertProgramImage(programImage, versionText), outDir);
}

ConverterResult WriteSymbolDataFile(const std::string& symbolFile, const std::string& outDir,
                                    const std::string& versionText) {
  return WriteConverted(ConvertSymbolFile(symbolFile, versionText), outDir);
}

}  // namespace di1
