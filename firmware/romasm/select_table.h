#pragma once
// The jump table of a select: selector value -> branch. Branches list their
// case values; an else branch fills gaps and takes every value above the
// highest case (the table gets one more entry for it, and a selector above
// the table's end picks its last entry).

#include <string>
#include <vector>

namespace di1::romasm {

struct SelectBranch {
  std::vector<int> values;
  bool isElse = false;
};

// Fills `table` (entry = branch index) or returns false with `problem` set.
bool MakeSelectTable(const std::vector<SelectBranch>& branches, std::vector<int>& table,
                     std::string& problem);

}  // namespace di1::romasm
