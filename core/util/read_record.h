#pragma once
// What one run of a ROM interpreter (a page script, a help text stream) read
// from the memory image and the text slots: each byte with the value it saw.
// The interpreters depend on nothing else but the ROM images and the run's
// start (page, help number). So while the key is the same and every recorded
// byte still holds its value, a new run would read the same bytes, take the
// same paths and produce the same results: the last run's results can stay.

#include <array>
#include <cstdint>

namespace di1 {

class ReadRecord {
 public:
  enum class Source : uint8_t { Ram, TextSlot };

  // What a run starts from besides the bytes it reads.
  struct Key {
    int32_t page = 0;
    int32_t detail = 0;  // the help number; 0 for a page script
    uint64_t romGeneration = 0;
    bool operator==(const Key&) const = default;
  };

  // A run with `key` starts; what it reads is noted from now on.
  void Start(const Key& key) {
    key_ = key;
    count_ = 0;
    valid_ = true;
  }
  // No run to compare with (a page without a script, a new page, ...).
  void Forget() { valid_ = false; }

  void Note(Source source, int32_t index, uint8_t value) {
    if (count_ == kCapacity) {
      valid_ = false;  // too much to check cheaply: the next run runs
      return;
    }
    entries_[count_++] = {static_cast<uint16_t>(index), source, value};
  }

  // True when the last run had `key` and every byte it read is unchanged.
  bool StillHolds(const Key& key, const uint8_t* ram, const uint8_t* textSlots) const {
    if (!valid_ || !(key == key_)) return false;
    for (int i = 0; i < count_; ++i) {
      const Entry& e = entries_[i];
      const uint8_t now = e.source == Source::Ram ? ram[e.index] : textSlots[e.index];
      if (now != e.value) return false;
    }
    return true;
  }

 private:
  static constexpr int kCapacity = 1024;
  struct Entry {
    uint16_t index;
    Source source;
    uint8_t value;
  };
  Key key_;
  bool valid_ = false;
  int count_ = 0;
  std::array<Entry, kCapacity> entries_{};
};

}  // namespace di1
