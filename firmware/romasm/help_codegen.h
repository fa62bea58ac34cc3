#pragma once
// Help texts -> one bank of ROM image B for one language:
//   0x6000  page table (entry page + 2; the menu page -1 uses entry 1)
//           an empty field help table and an empty text for unused entries
//           per page: its field help table (entry = help number -> text),
//           its texts (each ending in code 0) and its subs (ending in 4).

#include <set>
#include <string>
#include <vector>

#include "firmware/romasm/help_syntax.h"

namespace di1::romasm {

struct HelpPageInput {
  int page = 0;
  const HelpSyntax* help = nullptr;  // none: every entry shows an empty text
  std::string fileName;
  std::set<int> declared;  // help numbers the page's fields use
};

// Fills `bank` (kBankSize bytes, unused ones 0xFF) from the pages of bank
// number `bankNo`; false after errors.
bool BuildHelpBank(int bankNo, const std::vector<HelpPageInput>& pages, Language language,
                   std::vector<uint8_t>& bank, std::vector<std::string>& errors);

}  // namespace di1::romasm
