#pragma once
// Helpers for tests: a fresh simulator whose fatal messages are recorded
// instead of ending the program, and a symbol table set up in memory.

#include <string>
#include <utility>
#include <vector>

#include "core/simulator.h"

namespace di1::test {

struct Recorded {
  std::vector<std::string> fatals;
  std::vector<std::string> warnings;
};

// A simulator whose host records messages into `rec`.
std::unique_ptr<Simulator> MakeTestSimulator(Recorded& rec);

// Fills the symbol table with (name, RAM index) pairs in the order given and
// rebuilds the reverse table, as the loader would.
void SetSymbols(Simulator& sim, const std::vector<std::pair<std::string, int>>& symbols);

// Builds a symbol table from label names alone: the names are upper-cased,
// sorted as the lookup expects, and placed at consecutive even RAM indexes
// from `firstIndex` on, so that every label owns one word.
void SetSymbolNames(Simulator& sim, std::vector<std::string> names, int firstIndex = 0x100);

// The label text of every catalogued firmware variable.
std::vector<std::string> CatalogueLabels();

// A scratch folder under the system's temp folder, emptied on creation.
std::string ScratchDir(const std::string& name);

}  // namespace di1::test
