#pragma once
// A piece of byte code under construction: bytes, the source line of each
// byte, named positions (labels) and references to them. Pieces are built
// separately (a select's branches, a routine) and appended to each other;
// Link then places the whole at a device address and fills in the
// references as 16-bit little-endian device addresses.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace di1::romasm {

struct CodeBuffer {
  struct Reference {
    size_t offset;  // where the 16-bit address goes
    int label;
    int line;
    std::string note;
  };

  std::vector<uint8_t> bytes;
  std::vector<int> lines;        // source line of each byte
  std::map<int, size_t> labels;  // label id -> offset
  std::vector<Reference> references;

  size_t size() const { return bytes.size(); }
  void Byte(int b, int line);
  void Word(int w, int line);
  void Ref(int label, int line, const std::string& note = {});
  void Define(int label) { labels[label] = bytes.size(); }
  void Append(const CodeBuffer& other);

  // Resolves every reference for the code placed at `address`. Returns the
  // references whose label is not defined (caller reports them).
  std::vector<Reference> Link(uint16_t address);
};

}  // namespace di1::romasm
