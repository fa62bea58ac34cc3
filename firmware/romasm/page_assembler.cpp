// One page source -> placed, checked byte code; and the bank arithmetic of
// both ROM images.

#include "core/util/file_read.h"
#include "firmware/romasm/assembler.h"
#include "firmware/romasm/page_codegen.h"
#include "firmware/romasm/script_check.h"
#include "firmware/romasm/source_text.h"

namespace di1::romasm {

// Reads source files into memory, maps language codes to languages, and turns one page source into
// byte code linked for a given address. AssemblePage parses the source, generates its code, links
// references to the address, checks that the code fits the bank window, and checks its script
// paths. Each of the first stages runs only when the earlier ones found no error. The result keeps
// the code, the help numbers the page uses and its field limits for the help build.
std::optional<Language> LanguageFromCode(std::string_view code) {
  if (code == "de") return Language::German;
  if (code == "en") return Language::English;
  return std::nullopt;
}

Assembled<SourceText> ReadSource(const std::string& path) {
  Assembled<SourceText> result;
  result.value.fileName = path;
  // The file name is set even on failure, and the text stays empty, so later messages can still
  // name the file.
  FileRead read = ReadFileUpTo(path, kMaxSourceBytes);
  switch (read.problem) {
    case FileProblem::kNone:
      result.value.text = std::move(read.bytes);
      break;
    case FileProblem::kMissing:
      result.errors.push_back(path + ": no such file");
      break;
    case FileProblem::kNotAFile:
      result.errors.push_back(path + ": not a file");
      break;
    case FileProblem::kTooLarge:
      result.errors.push_back(path + ": larger than " + std::to_string(kMaxSourceBytes) + " bytes");
      break;
    case FileProblem::kCannotRead:
      result.errors.push_back(path + ": cannot read (" + read.reason + ")");
      break;
  }
  return result;
}

Assembled<AssembledPage> AssemblePage(const SourceText& source, Language language, const RamMap& ram,
                                      uint16_t address) {
  Assembled<AssembledPage> result;
  Assembled<PageSyntax> syntax = ParsePage(source, ram);
  result.errors = syntax.errors;
  result.value.facts.page = syntax.value.page;
  result.value.address = address;
  // On a parse failure only the page number is returned, with no code.
  if (!result.ok()) return result;

  GeneratedPage generated = GeneratePage(source, syntax.value, language, result.errors);
  // Link returns the references it could not resolve; each one becomes an internal error on its
  // source line.
  for (const CodeBuffer::Reference& r : generated.code.Link(address))
    result.errors.push_back(ErrorAt(source.fileName, r.line, "internal: unresolved reference" + r.note));
  if (!result.ok()) return result;
  // The start is checked as well as the end, since a caller may pass an address below the window.
  if (address < rom::kBankWindowStart || address + generated.code.size() > rom::kBankWindowEnd) {
    result.errors.push_back(ErrorAt(source.fileName, 1, "the page's code does not fit in its bank"));
    return result;
  }
  // The path check runs on the linked bytes, with each byte's source line for messages; its errors
  // do not stop the code from being returned.
  std::vector<std::string> pathErrors =
      CheckScriptPaths(generated.code.bytes, generated.code.lines, address, source.fileName);
  result.errors.insert(result.errors.end(), pathErrors.begin(), pathErrors.end());
  result.value.code = std::move(generated.code.bytes);
  result.value.facts.helpNumbers.assign(generated.helpNumbers.begin(), generated.helpNumbers.end());
  result.value.facts.fields = std::move(generated.fields);
  return result;
}

}  // namespace di1::romasm
