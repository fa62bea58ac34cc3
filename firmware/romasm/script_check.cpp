/*
 * Explores every path a page's byte code can take, whatever RAM holds. It does this by depth-first
 * search over states made of the code offset, cells written, values declared and shown, fields
 * declared and one remembered return offset. Step decodes one command with
 * rom::DecodeScriptCommand and yields the successor states, reporting limit and address violations
 * as it goes. Run packs each state into a 64-bit key: a key already fully explored is skipped, and
 * one met again while still on the stack is an endless loop. Counters never fall along a path, so
 * a loop repeats a state only when it writes and declares nothing.
 */
#include "firmware/romasm/script_check.h"

#include <set>
#include <unordered_map>

#include "core/device/script_command.h"
#include "firmware/romasm/assembler.h"
#include "firmware/romasm/source_text.h"

namespace di1::romasm {
namespace {

constexpr int kStateLimit = 2000000;

struct State {
  int pc = 0;   // offset into the code
  int pos = 0;  // cells written
  int values = 0, shown = 0, fields = 0;
  int ret = -1;  // remembered return offset, -1 for none

  // Every field fits its bits: the code is smaller than a bank, and pos,
  // values and fields stay within the page limits (larger ones stop).
  static_assert(rom::kScreenCells < (1 << 8) && rom::kMaxValues < (1 << 6) &&
                rom::kMaxPageFields < (1 << 6) && rom::kBankSize < (1 << 15));
  // Bits from low to high: ret+1 in 0..14, fields in 15..20, shown in 21..26, values in 27..32,
  // pos in 33..40 and pc from 41. The state pc=3, pos=1 with all else zero and ret=-1 gives 3<<41
  // | 1<<33.
  uint64_t Key() const {
    return (static_cast<uint64_t>(pc) << 41) | (static_cast<uint64_t>(pos) << 33) |
           (static_cast<uint64_t>(values) << 27) | (static_cast<uint64_t>(shown) << 21) |
           (static_cast<uint64_t>(fields) << 15) | static_cast<uint64_t>(ret + 1);
  }
};

class PathChecker {
 public:
  PathChecker(const std::vector<uint8_t>& code, const std::vector<int>& lines, uint16_t address,
              const std::string& file)
      : code_(code), lines_(lines), address_(address), file_(file) {}

  std::vector<std::string> Run() {
    if (code_.empty()) {
      Report(0, "the page has no code");
      return errors_;
    }
    // Depth-first search over states; a state met again while it is still
    // on the stack closes a loop that writes and declares nothing: endless.
    struct Frame {
      State state;
      std::vector<State> next;
      size_t i = 0;
    };
    std::vector<Frame> stack;
    // A state becomes false once it is fully explored, so arriving there again means two paths
    // merged, not a loop, and nothing is reported.
    std::unordered_map<uint64_t, bool> seen;  // key -> still on the stack
    auto push = [&](const State& s) {
      seen[s.Key()] = true;
      Frame f{s, {}, 0};
      // Successors are computed on push, so Step's reports come when a state is first reached.
      Step(s, f.next);
      stack.push_back(std::move(f));
    };
    push(State{});
    while (!stack.empty()) {
      Frame& top = stack.back();
      if (top.i == top.next.size()) {
        seen[top.state.Key()] = false;
        stack.pop_back();
        continue;
      }
      const State s = top.next[top.i++];
      auto it = seen.find(s.Key());
      if (it != seen.end()) {
        if (it->second) Report(s.pc, "endless loop: this part of the script can run forever");
        continue;
      }
      // Passing the limit ends the whole search, not just this branch.
      if (static_cast<int>(seen.size()) > kStateLimit) {
        Report(0, "too many different paths to check");
        break;
      }
      push(s);
    }
    return errors_;
  }

 private:
  void Report(int pc, const std::string& m) {
    if (!reported_.insert(m).second) return;
    const int line = pc >= 0 && pc < static_cast<int>(lines_.size()) ? lines_[pc] : 0;
    errors_.push_back(ErrorAt(file_, line, m));
  }

  bool Has(int pc, int n) const { return pc >= 0 && pc + n <= static_cast<int>(code_.size()); }
  int Word(int pc) const { return code_[pc] | (code_[pc + 1] << 8); }

  // A jump or call target as an offset into the code, or -1 after a report.
  int Target(int at, int w) {
    // w is a device address: with the code at 0x4000, w=0x4010 gives offset 16.
    const int offset = w - address_;
    if (offset < 0 || offset >= static_cast<int>(code_.size())) {
      Report(at, "jump target outside the page's code");
      return -1;
    }
    return offset;
  }

  bool RamVariable(int at, int w, bool word) {
    // A word needs w at most 0xFFFE so both of its bytes lie in RAM; a byte selector may be at any
    // RAM address.
    if (w < kRamBase || (word && w > 0xFFFE)) {
      Report(at, word ? "variable address is not a word in RAM" : "selector address is not in RAM");
      return false;
    }
    return true;
  }

  // A state past the limit is not pushed, which keeps pos within its 8 key bits.
  bool Cells(int at, State& s, int n) {
    s.pos += n;
    if (s.pos > rom::kScreenCells) {
      Report(at, "a path of this page writes more than " + std::to_string(rom::kScreenCells) + " cells");
      return false;
    }
    return true;
  }

  void Truncated(int pc) { Report(pc, "the script runs past the end of its code"); }

  // Successor states of `s`.
  void Step(State s, std::vector<State>& out) {
    const int pc = s.pc;
    if (!Has(pc, 1)) {
      Truncated(pc);
      return;
    }
    const rom::ScriptCommand c =
        rom::DecodeScriptCommand(code_.data(), static_cast<int32_t>(code_.size()), pc);
    if (!c.complete) return Truncated(pc);
    const int after = pc + c.length;
    switch (c.kind) {
      case rom::CommandKind::Character:
        if (Cells(pc, s, 1)) {
          s.pc = after;
          out.push_back(s);
        }
        return;
      case rom::CommandKind::Jump:
        if (int t = Target(pc, Word(c.JumpTargetAt())); t >= 0) s.pc = t, out.push_back(s);
        return;
      case rom::CommandKind::Select:
      case rom::CommandKind::SelectCall: {
        if (c.kind == rom::CommandKind::SelectCall) {
          // The return offset is set before branching, so every branch state carries it.
          s.ret = Target(pc, Word(c.ReturnAt()));
          if (s.ret < 0) return;
        }
        if (!RamVariable(pc, Word(c.SelectorAt()), false)) return;
        if (c.count == 0) return Report(pc, "select with an empty table");
        // The selector's value is unknown, so each distinct table target becomes a successor; the
        // set merges repeated targets.
        std::set<int> targets;
        for (int k = 0; k < c.count; ++k) targets.insert(Word(c.SelectTableAt() + 2 * k));
        for (int w : targets)
          if (int t = Target(pc, w); t >= 0) {
            State n = s;
            n.pc = t;
            out.push_back(n);
          }
        return;
      }
      case rom::CommandKind::Return:
        // A state remembers one return offset, so a Call reached inside a called part replaces the
        // outer one.
        if (s.ret < 0) return Report(pc, "return without a call");
        s.pc = s.ret;
        out.push_back(s);
        return;
      case rom::CommandKind::Call: {
        s.ret = Target(pc, Word(c.ReturnAt()));
        const int t = Target(pc, Word(c.CallTargetAt()));
        if (s.ret < 0 || t < 0) return;
        s.pc = t;
        out.push_back(s);
        return;
      }
      case rom::CommandKind::DeclareValues: {
        for (int k = 0; k < c.count; ++k)
          if (!RamVariable(pc, Word(c.ValueAt(k)), true)) return;
        s.values += c.count;
        if (s.values > rom::kMaxValues)
          return Report(
              pc, "a path of this page declares more than " + std::to_string(rom::kMaxValues) + " values");
        s.pc = after;
        out.push_back(s);
        return;
      }
      case rom::CommandKind::DeclareFields: {
        for (int k = 0; k < c.count; ++k)
          if (!RamVariable(pc, Word(c.FieldWordAt(k, 0)), true)) return;
        s.fields += c.count;
        if (s.fields > rom::kMaxPageFields)
          return Report(pc, "a path of this page declares more than " + std::to_string(rom::kMaxPageFields) +
                                " fields");
        s.pc = after;
        out.push_back(s);
        return;
      }
      case rom::CommandKind::ShowValue: {
        // Sign, minus and arrow codes each take a cell; a point records how many digits came
        // before it; any other code is a digit.
        int signs = 0, digits = 0, point = -1;
        for (int k = 0; k < c.count; ++k) {
          const int f = code_[c.OperandsAt() + k];
          if (f == rom::kFormatSign || f == rom::kFormatMinus || f == rom::kFormatArrow)
            ++signs;
          else if (f == rom::kFormatPoint)
            point = digits;
          else
            ++digits;
        }
        // The nth show on a path needs at least n values declared on it.
        if (++s.shown > s.values) return Report(pc, "a value is shown that was not declared before");
        if (digits > rom::kMaxDigitPlaces)
          return Report(
              pc, "a number format with more than " + std::to_string(rom::kMaxDigitPlaces) + " digit places");
        // A point takes a cell only between digits or before the first one. For sign, digit,
        // digit, point, digit: signs=1, digits=3, point=2, so cells=5. A point after the last
        // digit adds nothing.
        const int cells = digits == 0 ? signs : signs + digits + (point >= 0 && point < digits ? 1 : 0);
        if (!Cells(pc, s, cells)) return;
        s.pc = after;
        out.push_back(s);
        return;
      }
      case rom::CommandKind::TextSlot:
        if (!Cells(pc, s, c.count)) return;
        s.pc = after;
        out.push_back(s);
        return;
      case rom::CommandKind::End:
        return;  // rom::kEnd and the other codes: the end of the script
    }
  }

  const std::vector<uint8_t>& code_;
  const std::vector<int>& lines_;
  uint16_t address_;
  const std::string& file_;
  std::vector<std::string> errors_;
  std::set<std::string> reported_;
};

}  // namespace

std::vector<std::string> CheckScriptPaths(const std::vector<uint8_t>& code, const std::vector<int>& lines,
                                          uint16_t address, const std::string& fileName) {
  PathChecker checker(code, lines, address, fileName);
  return checker.Run();
}

}  // namespace di1::romasm
