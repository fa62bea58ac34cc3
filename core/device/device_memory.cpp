#include "core/device/device_memory.h"

#include <cstring>

#include "core/util/numbers.h"

namespace di1 {
namespace {

// The longest label the lookup upper-cases on the stack; a longer one cannot
// be in a symbol table of firmware labels, but is still looked up (on the
// heap) so that its failure message is the usual one.
constexpr size_t kShortLabel = 64;

void UpperInto(std::string_view label, char* out) {
  for (size_t i = 0; i < label.size(); ++i) {
    const char c = label[i];
    out[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
  }
}

// The bounded walk over the sorted table for an upper-case key. Returns the
// slot found, or -1 with the index and probe count of the failure message.
int32_t Walk(const DeviceMemory& mem, std::string_view key, int32_t& index, int32_t& probes) {
  const int32_t max = mem.labelMaxIndex;
  int32_t i = RoundEvenShift(max, 1);
  int32_t s = RoundEvenShift(max, 2);
  int32_t k = 0;
  while (true) {
    // An empty table has no slot to probe; the walk then finds nothing.
    // std::string_view compares by unsigned character code.
    const int cmp = (i >= 0 && i <= max) ? key.compare(mem.labels[i]) : 1;
    if (cmp == 0) return i;
    if (cmp > 0) {
      i += s;
      if (i > max) i = max;
    } else {
      i -= s;
      if (i < 0) i = 0;
    }
    s = RoundEvenShift(s, 1);
    if (s == 0) s = 1;
    ++k;
    if (k >= kLookupProbes) break;
  }
  index = i;
  probes = k;
  return -1;
}

// The cache is two-way: a label text may sit in either entry of the pair its
// place picks (fixed texts of the program keep their place), the one used
// last in front.
LabelCache::Entry* CachePair(DeviceMemory& mem, std::string_view label) {
  if (label.empty() || label.size() > LabelCache::kMaxText) return nullptr;
  const auto at = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(label.data()));
  const uint64_t mixed = at * 0x9E3779B97F4A7C15u;  // spreads nearby texts
  return &mem.labelCache.entries[2 * ((mixed >> 40) % (LabelCache::kEntries / 2))];
}

bool Holds(const LabelCache::Entry& e, std::string_view label, uint64_t generation) {
  return e.where == label.data() && e.size == label.size() && e.generation == generation &&
         std::memcmp(e.text, label.data(), label.size()) == 0;
}

void Keep(LabelCache::Entry* pair, std::string_view label, uint64_t generation, int32_t address) {
  pair[1] = pair[0];
  LabelCache::Entry& e = pair[0];
  e.where = label.data();
  e.size = static_cast<uint8_t>(label.size());
  std::memcpy(e.text, label.data(), label.size());
  e.generation = generation;
  e.address = address;
}

// The walk, without the cache: the RAM index, or the fatal message.
int32_t WalkOrFail(DeviceMemory& mem, const Host& host, std::string_view label) {
  ++mem.lookups;
  int32_t index = 0, probes = 0, slot;
  if (label.size() <= kShortLabel) {
    char key[kShortLabel];
    UpperInto(label, key);
    slot = Walk(mem, std::string_view(key, label.size()), index, probes);
  } else {
    std::string key(label);
    UpperInto(label, key.data());
    slot = Walk(mem, key, index, probes);
  }
  if (slot >= 0) return mem.addresses[slot];
  Fatal(host,
        "Label not found:\n" + std::string(label) + "\nn=" + NumText(index) + "    k=" + NumText(probes));
}

}  // namespace

int32_t FindLabel(DeviceMemory& mem, const Host& host, std::string_view label) {
  LabelCache::Entry* pair = mem.rememberLabels ? CachePair(mem, label) : nullptr;
  if (pair) {
    for (int k = 0; k < 2; ++k) {
      if (Holds(pair[k], label, mem.loadGeneration)) {
        mem.lastLabelAddress = pair[k].address;
        return pair[k].address;
      }
    }
  }
  const int32_t address = WalkOrFail(mem, host, label);
  if (pair) Keep(pair, label, mem.loadGeneration, address);
  mem.lastLabelAddress = address;
  return address;
}

int32_t FindVarByWalk(DeviceMemory& mem, const Host& host, Var v) {
  const auto i = static_cast<size_t>(VarIndex(v));
  const int32_t address = WalkOrFail(mem, host, Label(v));
  mem.varIndexes[i] = address;
  mem.varResolvedIn[i] = mem.loadGeneration + 1;
  mem.lastLabelAddress = address;
  return address;
}

const std::string& ReverseLabel(const DeviceMemory& mem, int32_t index) {
  static const std::string kNone;
  if (index < 0 || index >= kRamSize) return kNone;
  const int slot = mem.reverseLabelSlots[index];
  return slot >= 0 && slot <= mem.labelMaxIndex ? mem.labels[slot] : kNone;
}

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

}  // namespace di1
