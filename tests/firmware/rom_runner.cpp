#include "tests/firmware/rom_runner.h"

#include <algorithm>

namespace di1::test {
namespace {

struct Bank {
  const std::vector<uint8_t>& image;
  size_t base;
  bool ok = true;
  int Byte(int address) {
    const long offset = static_cast<long>(base) + address - 0x6000;
    if (address < 0x6000 || address >= 0xB000 || offset >= static_cast<long>(image.size())) {
      ok = false;
      return 0;
    }
    return image[offset];
  }
  int Word(int address) { return Byte(address) | (Byte(address + 1) << 8); }
};

int RamByte(const std::vector<uint8_t>& ram, int address) {
  const int i = address - 0xC000;
  return i >= 0 && i < static_cast<int>(ram.size()) ? ram[i] : 0;
}

int Select(Bank& bank, int& a, const std::vector<uint8_t>& ram) {
  const int selector = RamByte(ram, bank.Word(a));
  const int count = bank.Word(a + 2);
  const int s = count == 0 ? 0 : std::min(selector, count - 1);
  return bank.Word(a + 4 + 2 * s);
}

// Codes 1..5, which page scripts and help streams share: jump, select,
// select and call, return, call (one return point). False for other codes.
bool FollowControlFlow(Bank& bank, int code, int& a, int& ret, const std::vector<uint8_t>& ram) {
  switch (code) {
    case 1: a = bank.Word(a + 1); return true;
    case 2: ++a; a = Select(bank, a, ram); return true;
    case 3: ret = bank.Word(a + 1); a += 3; a = Select(bank, a, ram); return true;
    case 4: a = ret; return true;
    case 5: ret = bank.Word(a + 1); a = bank.Word(a + 3); return true;
    default: return false;
  }
}

}  // namespace

ScriptRun RunPageScript(const std::vector<uint8_t>& romA, int page, const std::vector<uint8_t>& ram,
                        const std::string& slots) {
  ScriptRun run;
  Bank bank{romA, page >= 4 ? 0x5000u : 0u};
  int a = bank.Word(0x6000 + 2 * (page >= 4 ? page - 4 : page + 1));
  int ret = 0, pos = 0;
  std::vector<int> values;
  size_t shown = 0;
  auto put = [&](int c) {
    if (pos < 240) run.screen[pos] = static_cast<char>(c);
    ++pos;
  };
  for (int steps = 0; steps < 100000 && bank.ok; ++steps) {
    const int b = bank.Byte(a);
    if (b >= 32) {
      put(b);
      ++a;
    } else if (FollowControlFlow(bank, b, a, ret, ram)) {
      // jumped, selected, called or returned
    } else if (b == 6) {
      const int n = bank.Byte(a + 1);
      for (int k = 0; k < n; ++k) values.push_back(bank.Word(a + 2 + 2 * k) - 0xC000);
      a += 2 + 2 * n;
      run.values += n;
    } else if (b == 7) {
      const int n = bank.Byte(a + 1);
      for (int k = 0; k < n; ++k) {
        const int at = a + 2 + 4 * k, w = a + 2 + 4 * n + 6 * k;
        run.fields.push_back({bank.Byte(at), bank.Byte(at + 1), bank.Byte(at + 2), bank.Byte(at + 3),
                              bank.Word(w) - 0xC000, static_cast<int16_t>(bank.Word(w + 2)),
                              static_cast<int16_t>(bank.Word(w + 4))});
      }
      a += 2 + 10 * n;
    } else if (b == 8) {
      const int index = shown < values.size() ? values[shown] : 0;
      ++shown;
      int v = static_cast<int16_t>((index >= 0 && index + 1 < static_cast<int>(ram.size()))
                                       ? ram[index] | (ram[index + 1] << 8)
                                       : 0);
      const bool negative = v < 0;
      if (negative) v = -v;
      const int digits[5] = {v / 10000, v % 10000 / 1000, v % 1000 / 100, v % 100 / 10, v % 10};
      int n = 0, q = 7;
      for (++a; bank.ok && bank.Byte(a) != 9; ++a) {
        const int f = bank.Byte(a);
        if (f == '+') put(negative ? '-' : '+');
        else if (f == '-') put(negative ? '-' : ' ');
        else if (f == '>') put(negative ? 127 : 126);
        else if (f == '.') q = n;
        else ++n;
      }
      ++a;
      for (int k = 0; k < n && n <= 5; ++k) {
        if (k == q) put('.');
        put('0' + digits[5 - n + k]);
      }
    } else if (b >= 10 && b <= 19) {
      const int slot = b - 10;
      int k = 0;
      for (++a; bank.ok && bank.Byte(a) != 20; ++a, ++k) {
        const size_t i = 8 * slot + k;
        put(i < slots.size() ? static_cast<unsigned char>(slots[i]) : 'X');
      }
      ++a;
    } else {
      break;
    }
  }
  return run;
}

std::string RunHelpStream(const std::vector<uint8_t>& romB, int page, int help, const std::vector<uint8_t>& ram) {
  Bank bank{romB, static_cast<size_t>(page <= 2 ? 0 : page == 3 ? 1 : 2) * 0x5000};
  const int table = bank.Word(0x6000 + 2 * (page + 2));
  int a = bank.Word(table + 2 * help);
  int ret = 0, breaks = 0;
  std::string text;
  for (int steps = 0; steps < 100000 && bank.ok; ++steps) {
    const int b = bank.Byte(a);
    if (b >= 32) {
      if (b != 95) text += static_cast<char>(b), breaks = 0;
      ++a;
    } else if (b == 13) {
      if (++breaks < 3) text += "\n";
      ++a;
    } else if (FollowControlFlow(bank, b, a, ret, ram)) {
      // jumped, selected, called or returned
    } else {
      break;
    }
  }
  return text;
}

}  // namespace di1::test
