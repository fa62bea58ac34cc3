#include "core/lcd/page_script.h"

#include <cstring>
#include <string>

#include "core/device/rom_reader.h"
#include "core/device/script_command.h"
#include "core/lcd/number_format.h"
#include "core/lcd/screen_context.h"
#include "core/lcd/script_outputs.h"
#include "core/util/read_record.h"

namespace di1 {
namespace {

// Formats up to this many bytes are formatted on the stack (longer ones, in
// broken data only, into a string).
constexpr int32_t kShortFormat = 32;

// One run of a script: where it reads and how far it has filled each table.
class ScriptRun {
 public:
  ScriptRun(const ScreenContext& screen, ReadRecord* reads, ScriptOutputs* outputs)
      : screen_(screen),
        render_(screen.render),
        reads_(outputs ? nullptr : reads),
        outputs_(outputs),
        rom_{screen.mem.romA.data(), static_cast<int32_t>(screen.mem.romA.size())},
        ram_{screen.mem.ram.data(), static_cast<int32_t>(screen.mem.ram.size()), reads} {}

  ScriptEnd Run(int32_t start) {
    rom_.JumpTo(Offset(start));
    for (int32_t step = 0; step < kScriptStepLimit; ++step) {
      if (rom_.broken) return ScriptEnd::BrokenData;
      const uint8_t code = rom_.Byte();
      if (rom_.broken) return ScriptEnd::BrokenData;
      // Most steps are one character or control flow: nothing to decode.
      if (code >= rom::kFirstCharacter) {
        if (!Put(code)) return ScriptEnd::BrokenData;
        continue;
      }
      if (rom::IsControlFlow(code)) {
        if (!FollowControlFlow(rom_, code, render_.bankBase, ram_, returnPoint_))
          return ScriptEnd::BrokenData;
        continue;
      }
      const rom::ScriptCommand command = rom::DecodeScriptCommand(rom_.data, rom_.size, rom_.pos - 1);
      bool ok = true;
      switch (command.kind) {
        case rom::CommandKind::Character:
          ok = Put(code);
          break;
        case rom::CommandKind::Jump:
        case rom::CommandKind::Select:
        case rom::CommandKind::SelectCall:
        case rom::CommandKind::Return:
        case rom::CommandKind::Call:
          ok = FollowControlFlow(rom_, code, render_.bankBase, ram_, returnPoint_);
          break;
        case rom::CommandKind::DeclareValues:
          ok = DeclareValues(command);
          break;
        case rom::CommandKind::DeclareFields:
          ok = DeclareFields(command);
          break;
        case rom::CommandKind::ShowValue:
          ok = ShowNumber(command);
          break;
        case rom::CommandKind::TextSlot:
          ok = ShowTextSlot(command);
          break;
        case rom::CommandKind::End:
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

  // Each command's operands come from `c`; the reader continues after it.
  void Skip(const rom::ScriptCommand& c) { rom_.pos = c.at + c.length; }

  bool DeclareValues(const rom::ScriptCommand& c) {
    for (int32_t k = 0; k < c.count; ++k) {
      if (!rom_.Inside(c.ValueAt(k), 2) || declaredValues_ >= rom::kMaxValues) return false;
      render_.variables[declaredValues_++] = rom_.WordAt(c.ValueAt(k)) - kRamBase;
    }
    Skip(c);
    return c.complete;
  }

  bool DeclareFields(const rom::ScriptCommand& c) {
    if (!c.complete) return false;
    // Fields beyond the tables' room are not declared; the script stops after
    // the ones that fit.
    const int32_t n = c.count;
    const int32_t room = rom::kFieldRoom - declaredFields_;
    const int32_t fit = n < room ? n : room;
    for (int32_t k = 0; k < fit; ++k) {
      const int32_t field = declaredFields_ + k;
      for (int32_t b = 0; b < rom::kAttributesPerField; ++b)
        render_.fieldAttributes[rom::kAttributesPerField * field + b] = rom_.data[c.AttributeAt(k, b)];
      render_.fieldWords[rom::kWordsPerField * field] = rom_.WordAt(c.FieldWordAt(k, 0)) - kRamBase;
      render_.fieldWords[rom::kWordsPerField * field + 1] =
          static_cast<int16_t>(rom_.WordAt(c.FieldWordAt(k, 1)));
      render_.fieldWords[rom::kWordsPerField * field + 2] =
          static_cast<int16_t>(rom_.WordAt(c.FieldWordAt(k, 2)));
    }
    declaredFields_ += fit;
    Skip(c);
    return fit == n;
  }

  bool ShowNumber(const rom::ScriptCommand& c) {
    if (!c.complete) return false;
    Skip(c);
    if (readValues_ >= declaredValues_) return false;
    const int32_t index = render_.variables[readValues_++];
    if (index < 0 || index >= kRamSize) return false;
    // A word at the last RAM index has no high byte in the image; it reads 0.
    const int32_t value = ReadWordAt(screen_.mem, index);
    NoteRam(index);
    if (index + 1 < kRamSize) NoteRam(index + 1);
    if (outputs_) {
      ScriptOutput out;
      out.number = true;
      out.cell = static_cast<uint16_t>(output_);
      out.source = index;
      out.format = c.OperandsAt();
      out.formatLength = c.count;
      out.value = value;
      outputs_->Add(out);
    }
    const uint8_t* format = rom_.data + c.OperandsAt();
    if (c.count <= kShortFormat) {
      char digits[kShortFormat];
      const int32_t n = FormatNumber(value, format, c.count, digits);
      for (int32_t k = 0; k < n; ++k) {
        if (!Put(static_cast<uint8_t>(digits[k]))) return false;
      }
      return true;
    }
    digits_.clear();
    FormatNumber(value, format, c.count, digits_);
    for (char ch : digits_) {
      if (!Put(static_cast<uint8_t>(ch))) return false;
    }
    return true;
  }

  // One cell per byte of the command; a slot's cells run on into the next
  // slots.
  bool ShowTextSlot(const rom::ScriptCommand& c) {
    const uint8_t* slots = screen_.owner.TextSlots();
    int32_t from = rom::kTextSlotLength * c.Slot();
    if (outputs_) {
      ScriptOutput out;
      out.cell = static_cast<uint16_t>(output_);
      out.cells = static_cast<uint16_t>(c.count);
      out.source = from;
      outputs_->Add(out);
    }
    for (int32_t k = 0; k < c.count; ++k) {
      if (from >= rom::kTextSlotCodes) return false;
      if (reads_) reads_->Note(ReadRecord::Source::TextSlot, from, slots[from]);
      if (!Put(slots[from++])) return false;
    }
    Skip(c);
    return c.complete;
  }

  void NoteRam(int32_t index) {
    if (reads_) reads_->Note(ReadRecord::Source::Ram, index, screen_.mem.ram[index]);
  }

  const ScreenContext& screen_;
  RenderState& render_;
  ReadRecord* reads_;  // RAM and text slots the values read
  ScriptOutputs* outputs_;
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

ScriptEnd RunPageScript(const ScreenContext& screen, int32_t start, ReadRecord* reads,
                        ScriptOutputs* outputs) {
  if (outputs) outputs->Start();
  const ScriptEnd end = ScriptRun(screen, reads, outputs).Run(start);
  // A run that broke off may have left a value half written.
  if (outputs && end != ScriptEnd::EndCode) outputs->Forget();
  return end;
}

void RefreshScriptOutputs(const ScreenContext& screen, ScriptOutputs& outputs) {
  RenderState& r = screen.render;
  const uint8_t* slots = screen.owner.TextSlots();
  for (int i = 0; i < outputs.Count(); ++i) {
    ScriptOutput& out = outputs.At(i);
    uint8_t* cells = r.screen.data() + out.cell;
    if (!out.number) {
      // The run read these characters whole (it checked that they lie in
      // the slots); the cells show them as they are now.
      std::memcpy(cells, slots + out.source, out.cells);
      continue;
    }
    const int32_t value =
        out.source + 1 < kRamSize
            ? static_cast<int16_t>(screen.mem.ram[out.source] | (screen.mem.ram[out.source + 1] << 8))
            : ReadWordAt(screen.mem, out.source);
    if (value == out.value) continue;
    out.value = value;
    char digits[kShortFormat];
    const uint8_t* format = screen.mem.romA.data() + out.format;
    if (out.formatLength <= kShortFormat) {
      const int32_t n = FormatNumber(value, format, out.formatLength, digits);
      for (int32_t k = 0; k < n; ++k) cells[k] = static_cast<uint8_t>(digits[k]);
    } else {
      std::string text;
      FormatNumber(value, format, out.formatLength, text);
      for (size_t k = 0; k < text.size(); ++k) cells[k] = static_cast<uint8_t>(text[k]);
    }
  }
}

}  // namespace di1
