#include <gtest/gtest.h>

#include <cstdio>

#include "core/util/numbers.h"
#include "tests/support/test_simulator.h"

namespace di1 {
namespace {

using test::Recorded;

// 3000 labels L0000..L2999 at RAM index = slot, sorted by construction.
std::unique_ptr<Simulator> BigTable(Recorded& rec) {
  auto sim = test::MakeTestSimulator(rec);
  std::vector<std::pair<std::string, int>> symbols;
  for (int i = 0; i < 3000; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "L%04d", i);
    symbols.push_back({name, i});
  }
  test::SetSymbols(*sim, symbols);
  return sim;
}

TEST(WordAndByteAccess, StoreLittleEndianAndReadSigned) {
  struct Case {
    int32_t stored;
    uint8_t lo, hi;
    int32_t read;
  } cases[] = {{-1, 0xFF, 0xFF, -1},         {40000, 0x40, 0x9C, -25536}, {32767, 0xFF, 0x7F, 32767},
               {-32768, 0x00, 0x80, -32768}, {65535, 0xFF, 0xFF, -1},     {-65536, 0, 0, 0}};
  Recorded rec;
  auto sim = test::MakeTestSimulator(rec);
  test::SetSymbols(*sim, {{"QNHW", 100}});
  for (const Case& c : cases) {
    SetWord(*sim, Var::qnhw, c.stored);
    EXPECT_EQ(sim->mem.ram[100], c.lo) << c.stored;
    EXPECT_EQ(sim->mem.ram[101], c.hi) << c.stored;
    EXPECT_EQ(GetWordByName(*sim, "QNHW"), c.read) << c.stored;
  }
  struct ByteCase {
    int32_t stored;
    uint8_t raw;
    int32_t read;
  } bytes[] = {{-1, 0xFF, -1}, {200, 0xC8, -56}, {127, 0x7F, 127}, {-128, 0x80, -128}, {-256, 0, 0}};
  for (const ByteCase& c : bytes) {
    SetByte(sim->mem, sim->host, "QnhW", c.stored);
    EXPECT_EQ(sim->mem.ram[100], c.raw);
    EXPECT_EQ(GetByte(*sim, Var::qnhw), c.read);
  }
  EXPECT_TRUE(rec.fatals.empty());
}

TEST(WordAndByteAccess, WordAtLastRamIndexStaysInsideTheImage) {
  Recorded rec;
  auto sim = test::MakeTestSimulator(rec);
  test::SetSymbols(*sim, {{"EDGE", 16383}});
  sim->mem.ram[16382] = 0x55;
  SetWordByName(*sim, "edge", 0x1234);
  EXPECT_EQ(sim->mem.ram[16383], 0x34);
  EXPECT_EQ(sim->mem.ram[16382], 0x55);
  EXPECT_EQ(GetWordByName(*sim, "edge"), 0x34);
}

TEST(LabelLookup, FindsEverySlotOfALargeTableAndRemembersTheAddress) {
  Recorded rec;
  auto sim = BigTable(rec);
  for (int i = 0; i < 3000; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "l%04d", i);
    GetWordByName(*sim, name);  // a read also sets the last label address
    ASSERT_EQ(sim->mem.lastLabelAddress, i) << name;
  }
  EXPECT_TRUE(rec.fatals.empty());
}

TEST(LabelLookup, UnreachableLabelsEndWithTheMessageAfterTwentyProbes) {
  struct Case {
    const char* label;
    const char* message;
  } cases[] = {
      // Sorts before slot 0: the walk clamps at 0 and stops after 20 probes.
      {"a0", "Label not found:\na0\nn= 0    k= 20"},
      // Sorts after the last slot: clamped at the last index.
      {"zz", "Label not found:\nzz\nn= 2999    k= 20"},
      // Between two slots.
      {"L1500A", "Label not found:\nL1500A\nn= 1501    k= 20"},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = BigTable(rec);
    EXPECT_THROW(GetWordByName(*sim, c.label), FatalError);
    ASSERT_EQ(rec.fatals.size(), 1u);
    EXPECT_EQ(rec.fatals[0], c.message);
  }
}

TEST(LabelLookup, SmallTablesFindFirstAndLastSlot) {
  Recorded rec;
  auto sim = test::MakeTestSimulator(rec);
  test::SetSymbols(*sim, {{"A", 1}, {"B", 2}, {"C", 3}});
  EXPECT_EQ(LabelIndexByName(*sim, "a"), 1);
  EXPECT_EQ(LabelIndexByName(*sim, "c"), 3);
  EXPECT_EQ(LabelIndexByName(*sim, "b"), 2);
}

// The walk's steps are halves and quarters of the table size rounded ties to
// even; the integer form must round every size as the floating-point form.
TEST(LabelLookup, IntegerStepsRoundLikeFloatingPoint) {
  for (int shift : {1, 2}) {
    for (int32_t v = -8; v <= 4000; ++v) {
      ASSERT_EQ(RoundEvenShift(v, shift), RoundEven(v / double(1 << shift))) << v << " / " << (1 << shift);
    }
  }
}

// A variable's RAM index is remembered for the symbol table it was found
// in: a new table answers with its own index, and a label the table lacks
// fails at every use with the walk's message, before and after it was found
// in another table.
TEST(LabelLookup, RememberedVariablesFollowTheSymbolTable) {
  for (bool remember : {true, false}) {
    SCOPED_TRACE(remember ? "remembered" : "walked every time");
    Recorded rec;
    auto sim = test::MakeTestSimulator(rec);
    sim->mem.rememberLabels = remember;
    test::SetSymbols(*sim, {{"MCW", 10}, {"QNHW", 20}});
    EXPECT_EQ(LabelIndex(*sim, Var::qnhw), 20);
    EXPECT_EQ(LabelIndex(*sim, Var::qnhw), 20);
    EXPECT_EQ(sim->mem.lastLabelAddress, 20);
    EXPECT_EQ(LabelIndex(*sim, Var::mcw), 10);
    EXPECT_EQ(sim->mem.lastLabelAddress, 10);
    const uint64_t walks = sim->mem.lookups;
    LabelIndex(*sim, Var::qnhw);
    EXPECT_EQ(sim->mem.lookups - walks, remember ? 0u : 1u);

    test::SetSymbols(*sim, {{"MCW", 30}, {"QNHW", 40}});
    EXPECT_EQ(LabelIndex(*sim, Var::qnhw), 40);
    EXPECT_EQ(LabelIndex(*sim, Var::mcw), 30);

    test::SetSymbols(*sim, {{"MCW", 30}});
    for (int use = 0; use < 2; ++use) {
      EXPECT_THROW(LabelIndex(*sim, Var::qnhw), FatalError);
      ASSERT_EQ(rec.fatals.size(), size_t(use + 1));
      EXPECT_EQ(rec.fatals[use], "Label not found:\nqnhw\nn= 0    k= 20");
    }
    EXPECT_EQ(LabelIndex(*sim, Var::mcw), 30);
  }
}

TEST(LabelLookup, EmptyTableFindsNothing) {
  Recorded rec;
  auto sim = test::MakeTestSimulator(rec);
  EXPECT_THROW(GetWord(*sim, Var::qnhw), FatalError);
  EXPECT_EQ(rec.fatals.size(), 1u);
}

}  // namespace
}  // namespace di1
