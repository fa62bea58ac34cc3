#pragma once
// PageSyntax -> byte code for one language. Keeps the output position while
// it goes, so that "at" can pad with blanks and every branch of a select is
// padded to the same output length; the limits of whole paths are checked
// afterwards on the byte code (script_check.h).

#include <set>
#include <string>
#include <vector>

#include "firmware/romasm/code_buffer.h"
#include "firmware/romasm/page_syntax.h"

namespace di1::romasm {

struct GeneratedPage {
  CodeBuffer code;                  // entry at offset 0, routines behind the end byte
  std::set<int> helpNumbers;        // of the fields this language declares
  std::vector<FieldLimits> fields;  // every field declaration, in source order
};

GeneratedPage GeneratePage(const SourceText& source, const PageSyntax& page, Language language,
                           std::vector<std::string>& errors);

// Cells a number format shows, or -1 with `problem` set. Formats hold sign
// characters (+ - >) first, then up to five digit places '#' with at most
// one '.' between them.
int NumberFormatCells(const std::string& format, std::string& problem);

}  // namespace di1::romasm
