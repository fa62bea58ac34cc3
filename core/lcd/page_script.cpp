#include "core/lcd/page_script.h"

#include <string>

#include "core/lcd/number_format.h"
#include "core/lcd/rom_reader.h"
#include "core/simulator.h"
#include "core/util/read_record.h"

namespace di1 {
namespace {

// One run of a script: where it reads and how far it has filled each table.
class ScriptRun {
 public:
  ScriptRun(Simulator& sim, ReadRecord* reads)
      : sim_(sim), render_(sim.render), reads_(reads),
        rom_{sim.mem.romA.data(), static_cast<int32_t>(sim.mem.romA.size())} {}

  ScriptEnd Run(int32_t start) {
    rom_.JumpTo(Offset(start));
    for (int32_t step = 0; step < kScriptStepLimit; ++step) {
      if (rom_.broken) return ScriptEnd::BrokenData;
      const uint8_t code = rom_.Byte();
      if (rom_.broken) return ScriptEnd::BrokenData;
      bool ok = true;
      if (code >= 32) {
        ok = Put(code);
      } else if (code == 1) {
        rom_.JumpTo(Offset(rom_.Word()));
      } else if (code == 2) {
        ok = Select();
      } else if (code == 3) {
        Remember(rom_.Word());
        ok = Select();
      } else if (code == 4) {
        if (!hasReturnPoint_) return ScriptEnd::BrokenData;
        rom_.JumpTo(returnPoint_);
      } else if (code == 5) {
        Remember(rom_.Word());
        rom_.JumpTo(Offset(rom_.Word()));
      } else if (code == 6) {
        ok = DeclareValues();
      } else if (code == 7) {
        ok = DeclareFields();
      } else if (code == 8) {
        ok = ShowNumber();
      } else if (code >= 10 && code <= 19) {
        ok = ShowTextSlot(code - 10);
      } else {
        return ScriptEnd::EndCode;  // 0, 9, 20..31
      }
      if (!ok) return ScriptEnd::BrokenData;
    }
    return ScriptEnd::BrokenData;  // ran on without end
  }

 private:
  int32_t Offset(int32_t address) const { return BankOffset(address, render_.bankBase); }

  void Remember(int32_t address) {
    returnPoint_ = Offset(address);
    hasReturnPoint_ = true;
  }

  bool Put(uint8_t code) {
    if (output_ >= static_cast<int32_t>(render_.screen.size())) return false;
    render_.screen[output_++] = code;
    return true;
  }

  bool Select() {
    const int32_t variable = rom_.Word() - kRamBase;
    const int32_t count = rom_.Word();
    if (rom_.broken || variable < 0 || variable >= kRamSize || count == 0) return false;
    int32_t s = sim_.mem.ram[variable];
    NoteRam(variable);
    if (s > count - 1) s = count - 1;
    const uint16_t target = rom_.WordAt(rom_.pos + 2 * s);
    if (rom_.broken) return false;
    rom_.JumpTo(Offset(target));
    return true;
  }

  bool DeclareValues() {
    const int32_t n = rom_.Byte();
    for (int32_t i = 0; i < n; ++i) {
      const int32_t variable = rom_.Word();
      if (rom_.broken || declaredValues_ >= kMaxValues) return false;
      render_.variables[declaredValues_++] = variable - kRamBase;
    }
    return !rom_.broken;
  }

  bool DeclareFields() {
    const int32_t n = rom_.Byte();
    const int32_t attributesAt = rom_.pos;
    const int32_t wordsAt = attributesAt + 4 * n;
    if (rom_.broken || !rom_.Inside(attributesAt, 10 * n)) return false;
    // Fields beyond the tables' room are not declared; the script stops after
    // the ones that fit.
    const int32_t room = kMaxFields - declaredFields_;
    const int32_t fit = n < room ? n : room;
    for (int32_t k = 0; k < fit; ++k) {
      const int32_t field = declaredFields_ + k;
      for (int32_t b = 0; b < 4; ++b) {
        render_.fieldAttributes[4 * field + b] = rom_.data[attributesAt + 4 * k + b];
      }
      const int32_t w = wordsAt + 6 * k;
      render_.fieldWords[3 * field] = rom_.WordAt(w) - kRamBase;
      render_.fieldWords[3 * field + 1] = static_cast<int16_t>(rom_.WordAt(w + 2));
      render_.fieldWords[3 * field + 2] = static_cast<int16_t>(rom_.WordAt(w + 4));
    }
    declaredFields_ += fit;
    rom_.pos = wordsAt + 6 * n;
    return fit == n;
  }

  bool ShowNumber() {
    const int32_t formatAt = rom_.pos;
    while (!rom_.broken && rom_.Byte() != 9) {
    }
    if (rom_.broken) return false;
    if (readValues_ >= declaredValues_) return false;
    const int32_t index = render_.variables[readValues_++];
    if (index < 0 || index >= kRamSize) return false;
    // A word at the last RAM index has no high byte in the image; it reads 0.
    const int32_t value = ReadWordAt(sim_.mem, index);
    NoteRam(index);
    if (index + 1 < kRamSize) NoteRam(index + 1);
    digits_.clear();
    FormatNumber(value, rom_.data + formatAt, rom_.pos - 1 - formatAt, digits_);
    for (char c : digits_) {
      if (!Put(static_cast<uint8_t>(c))) return false;
    }
    return true;
  }

  bool ShowTextSlot(int32_t slot) {
    const auto& slots = sim_.logic.textSlots;
    int32_t from = 8 * slot;
    while (true) {
      const uint8_t b = rom_.Byte();
      if (rom_.broken) return false;
      if (b == 20) return true;
      if (from >= static_cast<int32_t>(slots.size())) return false;
      if (reads_) reads_->Note(ReadRecord::Source::TextSlot, from, slots[from]);
      if (!Put(slots[from++])) return false;
    }
  }

  void NoteRam(int32_t index) {
    if (reads_) reads_->Note(ReadRecord::Source::Ram, index, sim_.mem.ram[index]);
  }

  Simulator& sim_;
  RenderState& render_;
  ReadRecord* reads_;
  RomReader rom_;
  // One return point, not a stack: a call inside a called routine overwrites it.
  int32_t returnPoint_ = 0;
  bool hasReturnPoint_ = false;
  int32_t output_ = 0;
  int32_t declaredValues_ = 0;
  int32_t readValues_ = 0;
  int32_t declaredFields_ = 0;
  std::string digits_;
};

}  // namespace

ScriptEnd RunPageScript(Simulator& sim, int32_t start, ReadRecord* reads) {
  return ScriptRun(sim, reads).Run(start);
}

}  // namespace di1
