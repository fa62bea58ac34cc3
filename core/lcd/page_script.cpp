#include "core/lcd/page_script.h"

#include <string>

#include "core/device/rom_reader.h"
#include "core/lcd/number_format.h"
#include "core/simulator.h"

namespace di1 {
namespace {

// One run of a script: where it reads and how far it has filled each table.
class ScriptRun {
 public:
  explicit ScriptRun(Simulator& sim)
      : sim_(sim), render_(sim.render),
        rom_{sim.mem.romA.data(), static_cast<int32_t>(sim.mem.romA.size())},
        ram_{sim.mem.ram.data(), static_cast<int32_t>(sim.mem.ram.size())} {}

  ScriptEnd Run(int32_t start) {
    rom_.JumpTo(Offset(start));
    for (int32_t step = 0; step < kScriptStepLimit; ++step) {
      if (rom_.broken) return ScriptEnd::BrokenData;
      const uint8_t code = rom_.Byte();
      if (rom_.broken) return ScriptEnd::BrokenData;
      bool ok = true;
      if (code >= rom::kFirstCharacter) {
        ok = Put(code);
      } else if (rom::IsControlFlow(code)) {
        ok = FollowControlFlow(rom_, code, render_.bankBase, ram_, returnPoint_);
      } else if (code == rom::kDeclareValues) {
        ok = DeclareValues();
      } else if (code == rom::kDeclareFields) {
        ok = DeclareFields();
      } else if (code == rom::kShowValue) {
        ok = ShowNumber();
      } else if (rom::IsTextSlot(code)) {
        ok = ShowTextSlot(code - rom::kFirstTextSlot);
      } else {
        return ScriptEnd::EndCode;  // rom::kEnd, kFormatEnd, kTextSlotEnd..31
      }
      if (!ok) return ScriptEnd::BrokenData;
    }
    return ScriptEnd::BrokenData;  // ran on without end
  }

 private:
  int32_t Offset(int32_t address) const { return rom::BankOffset(address, render_.bankBase); }

  bool Put(uint8_t code) {
    if (output_ >= static_cast<int32_t>(render_.screen.size())) return false;
    render_.screen[output_++] = code;
    return true;
  }

  bool DeclareValues() {
    const int32_t n = rom_.Byte();
    for (int32_t i = 0; i < n; ++i) {
      const int32_t variable = rom_.Word();
      if (rom_.broken || declaredValues_ >= rom::kMaxValues) return false;
      render_.variables[declaredValues_++] = variable - kRamBase;
    }
    return !rom_.broken;
  }

  bool DeclareFields() {
    const int32_t n = rom_.Byte();
    const int32_t attributesAt = rom_.pos;
    const int32_t wordsAt = attributesAt + rom::kAttributesPerField * n;
    if (rom_.broken || !rom_.Inside(attributesAt, rom::kFieldDeclarationBytes * n)) return false;
    // Fields beyond the tables' room are not declared; the script stops after
    // the ones that fit.
    const int32_t room = rom::kFieldRoom - declaredFields_;
    const int32_t fit = n < room ? n : room;
    for (int32_t k = 0; k < fit; ++k) {
      const int32_t field = declaredFields_ + k;
      for (int32_t b = 0; b < rom::kAttributesPerField; ++b) {
        render_.fieldAttributes[rom::kAttributesPerField * field + b] =
            rom_.data[attributesAt + rom::kAttributesPerField * k + b];
      }
      const int32_t w = wordsAt + 2 * rom::kWordsPerField * k;
      render_.fieldWords[rom::kWordsPerField * field] = rom_.WordAt(w) - kRamBase;
      render_.fieldWords[rom::kWordsPerField * field + 1] = static_cast<int16_t>(rom_.WordAt(w + 2));
      render_.fieldWords[rom::kWordsPerField * field + 2] = static_cast<int16_t>(rom_.WordAt(w + 4));
    }
    declaredFields_ += fit;
    rom_.pos = wordsAt + 2 * rom::kWordsPerField * n;
    return fit == n;
  }

  bool ShowNumber() {
    const int32_t formatAt = rom_.pos;
    while (!rom_.broken && rom_.Byte() != rom::kFormatEnd) {
    }
    if (rom_.broken) return false;
    if (readValues_ >= declaredValues_) return false;
    const int32_t index = render_.variables[readValues_++];
    if (index < 0 || index >= kRamSize) return false;
    // A word at the last RAM index has no high byte in the image; it reads 0.
    const int32_t value = ReadWordAt(sim_.mem, index);
    digits_.clear();
    FormatNumber(value, rom_.data + formatAt, rom_.pos - 1 - formatAt, digits_);
    for (char c : digits_) {
      if (!Put(static_cast<uint8_t>(c))) return false;
    }
    return true;
  }

  bool ShowTextSlot(int32_t slot) {
    const auto& slots = sim_.logic.textSlots;
    int32_t from = rom::kTextSlotLength * slot;
    while (true) {
      const uint8_t b = rom_.Byte();
      if (rom_.broken) return false;
      if (b == rom::kTextSlotEnd) return true;
      if (from >= static_cast<int32_t>(slots.size())) return false;
      if (!Put(slots[from++])) return false;
    }
  }

  Simulator& sim_;
  RenderState& render_;
  RomReader rom_;
  SelectorBytes ram_;
  ReturnPoint returnPoint_;  // none until the first call
  int32_t output_ = 0;
  int32_t declaredValues_ = 0;
  int32_t readValues_ = 0;
  int32_t declaredFields_ = 0;
  std::string digits_;
};

}  // namespace

ScriptEnd RunPageScript(Simulator& sim, int32_t start) { return ScriptRun(sim).Run(start); }

}  // namespace di1
