/*
 * Bytes and lines grow in step, so lines[i] is always the source line of bytes[i]; Ref leaves a
 * two-byte placeholder that Link later overwrites with a device address.
 */
#include "firmware/romasm/code_buffer.h"

namespace di1::romasm {

void CodeBuffer::Byte(int b, int line) {
  bytes.push_back(static_cast<uint8_t>(b & 0xFF));
  lines.push_back(line);
}

// Low byte first: 0xC123 becomes 0x23, 0xC1.
void CodeBuffer::Word(int w, int line) {
  Byte(w & 0xFF, line);
  Byte((w >> 8) & 0xFF, line);
}

void CodeBuffer::Ref(int label, int line, const std::string& note) {
  // The offset is taken before the placeholder is written, so it points at its first byte.
  references.push_back({bytes.size(), label, line, note});
  Word(0, line);
}

void CodeBuffer::Append(const CodeBuffer& other) {
  const size_t base = bytes.size();
  bytes.insert(bytes.end(), other.bytes.begin(), other.bytes.end());
  lines.insert(lines.end(), other.lines.begin(), other.lines.end());
  // Appended labels shift by the current size; a label id already present is overwritten.
  for (const auto& [label, offset] : other.labels) labels[label] = base + offset;
  for (Reference r : other.references) {
    r.offset += base;
    references.push_back(r);
  }
}

std::vector<CodeBuffer::Reference> CodeBuffer::Link(uint16_t address) {
  std::vector<Reference> missing;
  for (const Reference& r : references) {
    auto it = labels.find(r.label);
    if (it == labels.end()) {
      missing.push_back(r);
      continue;
    }
    // Offsets are relative to the buffer start: placed at 0x4000, a label at offset 0x12 is
    // written as 0x12, 0x40.
    const uint32_t target = address + it->second;
    bytes[r.offset] = static_cast<uint8_t>(target & 0xFF);
    bytes[r.offset + 1] = static_cast<uint8_t>((target >> 8) & 0xFF);
  }
  return missing;
}

}  // namespace di1::romasm
