#pragma once
// The values a page-script run showed: where each number and each run of
// text slot characters went in the screen buffer and what it was made from.
// Which commands a script carries out, and so every cell it fills with a
// fixed character, every declared value and field and where each value
// lands, depends only on the bytes its selects read. While those hold, a new
// run would differ from the last one only in the cells of values whose RAM
// word or text slot characters changed: RefreshScriptOutputs
// (core/lcd/page_script.h) writes just those.

#include <array>
#include <cstdint>

namespace di1 {

struct ScriptOutput {
  bool number = false;  // a number (else text slot characters)
  uint16_t cell = 0;    // first screen cell it filled
  uint16_t cells = 0;   // text slot characters: how many
  int32_t source = 0;   // number: its RAM index; text: the first slot code's index
  int32_t format = 0;   // number: offset of its format bytes in ROM image A
  int32_t formatLength = 0;
  int32_t value = 0;  // number: the value shown
};

class ScriptOutputs {
 public:
  static constexpr int kCapacity = 128;

  // A run starts: its outputs are noted from now on.
  void Start() {
    count_ = 0;
    valid_ = true;
  }
  // The run cannot be refreshed (it broke off, or noted too much).
  void Forget() { valid_ = false; }
  bool Valid() const { return valid_; }

  void Add(const ScriptOutput& output) {
    if (count_ == kCapacity) {
      valid_ = false;
      return;
    }
    outputs_[count_++] = output;
  }

  int Count() const { return count_; }
  ScriptOutput& At(int i) { return outputs_[i]; }

 private:
  bool valid_ = false;
  int count_ = 0;
  std::array<ScriptOutput, kCapacity> outputs_{};
};

}  // namespace di1
