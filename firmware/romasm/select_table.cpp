/*
 * Builds a dense table indexed by selector value. Each case value maps to its branch index, gaps
 * take the else branch, and an else adds one trailing entry. For branches {0}, else, {2} the table
 * is [0,1,2,1]. A second else, a repeated case, a gap without an else, or an empty table fails.
 */
#include "firmware/romasm/select_table.h"

#include <map>

namespace di1::romasm {

bool MakeSelectTable(const std::vector<SelectBranch>& branches, std::vector<int>& table,
                     std::string& problem) {
  std::map<int, int> byValue;
  int elseBranch = -1;
  for (size_t b = 0; b < branches.size(); ++b) {
    if (branches[b].isElse) {
      if (elseBranch >= 0) {
        problem = "a select has one 'else' at most";
        return false;
      }
      elseBranch = static_cast<int>(b);
    }
    for (int v : branches[b].values) {
      if (!byValue.emplace(v, static_cast<int>(b)).second) {
        problem = "case " + std::to_string(v) + " appears twice";
        return false;
      }
    }
  }
  const int highest = byValue.empty() ? -1 : byValue.rbegin()->first;
  // Entries start at the else index, or -1 without an else, so the loop below catches every
  // uncovered value. An else alone gives a one-entry table.
  table.assign(highest + 1 + (elseBranch >= 0 ? 1 : 0), elseBranch);
  for (auto [v, b] : byValue) table[v] = b;
  for (int v = 0; v <= highest; ++v) {
    if (table[v] < 0) {
      problem = "case " + std::to_string(v) + " is missing (add it or an 'else')";
      return false;
    }
  }
  if (table.empty()) {
    problem = "a select needs at least one branch";
    return false;
  }
  return true;
}

}  // namespace di1::romasm
