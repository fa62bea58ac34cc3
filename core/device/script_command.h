#pragma once
// One command of a page script, decoded: what it is, where its operands lie
// and how long it is. The interpreter, the firmware assembler's path check,
// its listing and the tests' reference reader all take the operand layout
// from here, so the byte codes of rom_format.h are read one way only.

#include <cstdint>

#include "core/device/rom_format.h"

namespace di1::rom {

enum class CommandKind : uint8_t {
  End,            // kEnd, kFormatEnd, kTextSlotEnd and the other codes below the characters
  Character,      // one character code, shown in the next cell
  Jump,           // w target
  Select,         // w variable, w count, count * w targets
  SelectCall,     // w return, then as Select
  Return,         // to the one remembered return point
  Call,           // w return, w target
  DeclareValues,  // b n, n * w variable
  DeclareFields,  // b n, n * 4 b attributes, n * (w variable, w low, w high)
  ShowValue,      // format bytes up to kFormatEnd
  TextSlot,       // one byte per cell up to kTextSlotEnd
};

// Offsets are from the start of the decoded data (an image, a bank or a
// page's code); `length` counts the command's code byte too.
struct ScriptCommand {
  CommandKind kind = CommandKind::End;
  uint8_t code = 0;
  int32_t at = 0;        // offset of the code byte
  int32_t length = 1;    // bytes of the whole command, as far as the data holds them
  bool complete = true;  // false: the data ends inside the command
  // DeclareValues, DeclareFields: the count byte n. Select, SelectCall: the
  // table's entry count (0 when the data ends before it). ShowValue: the
  // format bytes. TextSlot: the cells, up to the end of the data when it is
  // cut short.
  int32_t count = 0;

  // Jump: the target word. Call: the return word (the target follows it).
  // SelectCall: the return word. Select, SelectCall: the selector word, then
  // the count word, then the table.
  int32_t ReturnAt() const { return at + 1; }
  int32_t JumpTargetAt() const { return at + 1; }
  int32_t CallTargetAt() const { return at + 3; }
  int32_t SelectorAt() const { return at + (kind == CommandKind::SelectCall ? 3 : 1); }
  int32_t SelectCountAt() const { return SelectorAt() + 2; }
  int32_t SelectTableAt() const { return SelectorAt() + 4; }
  // DeclareValues: word k. DeclareFields: attribute byte b of field k, and
  // word w (0 variable, 1 lowest, 2 highest) of field k.
  int32_t ValueAt(int32_t k) const { return at + 2 + 2 * k; }
  int32_t AttributeAt(int32_t k, int32_t b) const { return at + 2 + kAttributesPerField * k + b; }
  int32_t FieldWordAt(int32_t k, int32_t w) const {
    return at + 2 + kAttributesPerField * count + 2 * (kWordsPerField * k + w);
  }
  // ShowValue: the format bytes. TextSlot: the first cell byte.
  int32_t OperandsAt() const { return at + 1; }
  int32_t Slot() const { return code - kFirstTextSlot; }
};

// Decodes the command whose code byte lies at `at` of `data` (`size` bytes,
// `at` inside them).
constexpr ScriptCommand DecodeScriptCommand(const uint8_t* data, int32_t size, int32_t at) {
  ScriptCommand c;
  c.at = at;
  c.code = data[at];
  const int32_t left = size - at;  // bytes from the code byte on
  auto fixed = [&c, left](CommandKind kind, int32_t length) {
    c.kind = kind;
    c.complete = length <= left;
    c.length = c.complete ? length : left;
  };
  auto word = [data](int32_t offset) { return data[offset] | (data[offset + 1] << 8); };
  // Bytes up to and including the first `end` after the code byte.
  auto upTo = [&c, data, left, at](CommandKind kind, uint8_t end) {
    c.kind = kind;
    int32_t n = 1;
    while (n < left && data[at + n] != end) ++n;
    c.complete = n < left;
    c.count = n - 1;
    c.length = c.complete ? n + 1 : n;
  };
  const uint8_t code = c.code;
  if (code >= kFirstCharacter) {
    fixed(CommandKind::Character, 1);
  } else if (code == kJump) {
    fixed(CommandKind::Jump, 3);
  } else if (code == kSelect || code == kSelectCall) {
    const int32_t head = code == kSelectCall ? 7 : 5;  // up to the count word
    fixed(code == kSelect ? CommandKind::Select : CommandKind::SelectCall, head);
    if (c.complete) {
      c.count = word(at + head - 2);
      fixed(c.kind, head + 2 * c.count);
    }
  } else if (code == kReturn) {
    fixed(CommandKind::Return, 1);
  } else if (code == kCall) {
    fixed(CommandKind::Call, 5);
  } else if (code == kDeclareValues || code == kDeclareFields) {
    const CommandKind kind = code == kDeclareValues ? CommandKind::DeclareValues : CommandKind::DeclareFields;
    fixed(kind, 2);
    if (c.complete) {
      c.count = data[at + 1];
      fixed(kind, 2 + (code == kDeclareValues ? 2 : kFieldDeclarationBytes) * c.count);
    }
  } else if (code == kShowValue) {
    upTo(CommandKind::ShowValue, kFormatEnd);
  } else if (IsTextSlot(code)) {
    upTo(CommandKind::TextSlot, kTextSlotEnd);
  } else {
    fixed(CommandKind::End, 1);
  }
  return c;
}

}  // namespace di1::rom
