#include "core/device/device_memory.h"

#include <cmath>

#include "core/util/numbers.h"

namespace di1 {
namespace {

unsigned char Upper(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - 32) : u;
}

// Compares the upper-cased form of `key` with `label` by character code,
// without making a copy: <0, 0 or >0 as key sorts before, equal or after.
int CompareUpper(std::string_view key, const std::string& label) {
  size_t n = key.size() < label.size() ? key.size() : label.size();
  for (size_t i = 0; i < n; ++i) {
    unsigned char a = Upper(key[i]);
    unsigned char b = static_cast<unsigned char>(label[i]);
    if (a != b) return a < b ? -1 : 1;
  }
  if (key.size() == label.size()) return 0;
  return key.size() < label.size() ? -1 : 1;
}

int32_t HalfEven(int32_t v, int divisor) {
  return RoundEven(static_cast<double>(v) / divisor);
}

}  // namespace

int32_t FindLabel(DeviceMemory& mem, const Host& host, std::string_view label) {
  const int32_t max = mem.labelMaxIndex;
  int32_t i = HalfEven(max, 2);
  int32_t s = HalfEven(max, 4);
  int32_t k = 0;
  while (true) {
    // An empty table has no slot to probe; the walk then finds nothing.
    int cmp = (i >= 0 && i <= max) ? CompareUpper(label, mem.labels[i]) : 1;
    if (i >= 0 && i <= max && cmp == 0) {
      mem.lastLabelAddress = mem.addresses[i];
      return mem.addresses[i];
    }
    if (cmp > 0) {
      i += s;
      if (i > max) i = max;
    } else {
      i -= s;
      if (i < 0) i = 0;
    }
    s = HalfEven(s, 2);
    if (s == 0) s = 1;
    ++k;
    if (k >= kLookupProbes) break;
  }
  Fatal(host, "Label not found:\n" + std::string(label) + "\nn=" + NumText(i) +
                  "    k=" + NumText(k));
}

int32_t ReadWordAt(const DeviceMemory& mem, int32_t index) {
  int32_t lo = ReadByteAt(mem, index);
  int32_t hi = ReadByteAt(mem, index + 1);
  int32_t v = lo + 256 * hi;
  return v > 32767 ? v - 65536 : v;
}

void WriteWordAt(DeviceMemory& mem, int32_t index, int32_t value) {
  if (value < 0) value += 65536;
  value &= 0xFFFF;
  if (index >= 0 && index < kRamSize) mem.ram[index] = static_cast<uint8_t>(value % 256);
  if (index + 1 >= 0 && index + 1 < kRamSize) mem.ram[index + 1] = static_cast<uint8_t>(value / 256);
}

uint8_t ReadByteAt(const DeviceMemory& mem, int32_t index) {
  return (index >= 0 && index < kRamSize) ? mem.ram[index] : 0;
}

int32_t ReadSignedByteAt(const DeviceMemory& mem, int32_t index) {
  const int32_t v = ReadByteAt(mem, index);
  return v > 127 ? v - 256 : v;
}

void WriteByteAt(DeviceMemory& mem, int32_t index, int32_t value) {
  if (value < 0) value += 256;
  if (index >= 0 && index < kRamSize) mem.ram[index] = static_cast<uint8_t>(value & 0xFF);
}

int32_t FindVar(DeviceMemory& mem, const Host& host, Var v) { return FindLabel(mem, host, Label(v)); }

int32_t GetWord(DeviceMemory& mem, const Host& host, std::string_view label) {
  return ReadWordAt(mem, FindLabel(mem, host, label));
}

void SetWord(DeviceMemory& mem, const Host& host, std::string_view label, int32_t value) {
  WriteWordAt(mem, FindLabel(mem, host, label), value);
}

int32_t GetByte(DeviceMemory& mem, const Host& host, std::string_view label) {
  return ReadSignedByteAt(mem, FindLabel(mem, host, label));
}

void SetByte(DeviceMemory& mem, const Host& host, std::string_view label, int32_t value) {
  WriteByteAt(mem, FindLabel(mem, host, label), value);
}

int32_t GetWord(DeviceMemory& mem, const Host& host, Var v) { return ReadWordAt(mem, FindVar(mem, host, v)); }

void SetWord(DeviceMemory& mem, const Host& host, Var v, int32_t value) {
  WriteWordAt(mem, FindVar(mem, host, v), value);
}

int32_t GetByte(DeviceMemory& mem, const Host& host, Var v) { return ReadSignedByteAt(mem, FindVar(mem, host, v)); }

void SetByte(DeviceMemory& mem, const Host& host, Var v, int32_t value) {
  WriteByteAt(mem, FindVar(mem, host, v), value);
}

}  // namespace di1
