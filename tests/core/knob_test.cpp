/*
 * Checks how a knob step writes the field under the cursor. Each case starts a fresh running
 * panel, aims the cursor's edit index and limits at one RAM word, steps once and redraws. The word
 * is then read back, byte by byte or through GetWord. The cases cover clamping to the limits, the
 * two-byte signed store, which altitude offset the altitude type word follows, and edit indexes
 * that lie outside the RAM image.
 */
#include "core/logic/knob.h"

#include <gtest/gtest.h>

#include "core/panel/panel_input.h"
#include "tests/core/panel_fixture.h"

namespace di1 {
namespace {

using test::Panel;

// Aims the knob at the word of `label` with the given limits.
void AimKnob(Simulator& sim, Var label, int32_t low, int32_t high) {
  // KnobStep reads these three cursor fields: the RAM index of the word it changes and the limits
  // it clamps to.
  sim.cursor.editIndex = LabelIndex(sim, label);
  sim.cursor.editLow = low;
  sim.cursor.editHigh = high;
}

TEST(KnobStep, StopsAtTheFieldLimits) {
  struct Case {
    int32_t value, low, high, step;
    uint8_t lo, hi;  // the word as stored afterwards
  } cases[] = {
      {5, 0, 10, 10, 10, 0},         {5, 0, 10, -10, 0, 0},
      {5, 0, 10, 1, 6, 0},           {10, 0, 10, 1, 10, 0},
      {-3, -10, 10, 1, 0xFE, 0xFF},  {-10, -10, 10, -1, 0xF6, 0xFF},
      {0, -10, 10, -10, 0xF6, 0xFF}, {250, 0, 999, 10, 0x04, 0x01},
      {5, 20, 10, 1, 10, 0},  // a minimum above the maximum: the maximum wins
      {5, 20, 10, -1, 10, 0},
  };
  for (const Case& c : cases) {
    auto p = Panel::Running();
    Simulator& sim = *p->sim;
    SetWord(sim, Var::zeitkvw, c.value);
    AimKnob(sim, Var::zeitkvw, c.low, c.high);
    // The index is kept so that the bytes can be read after the step.
    const int32_t a = sim.cursor.editIndex;
    KnobStep(sim, c.step);
    Redraw(sim);
    // The word is stored low byte first, at a and then a + 1. So 250 + 10 = 260 = 0x0104 gives
    // 0x04, 0x01, and a clamped -10 is 0xFFF6, which gives 0xF6, 0xFF.
    EXPECT_EQ(sim.mem.ram[a], c.lo) << c.value << " + " << c.step << " in " << c.low << ".." << c.high;
    EXPECT_EQ(sim.mem.ram[a + 1], c.hi) << c.value << " + " << c.step << " in " << c.low << ".." << c.high;
  }
}

// Stepping hmgpnpw sets hmtypw to 1 and stepping hmsrnpw sets it to 0. Stepping tekkorw leaves it
// as it was. Every offset reads 1 after one step up from the start.
TEST(KnobStep, TheAltitudeOffsetEditedLastDecidesTheAltitudeShown) {
  struct Case {
    Var label;
    int32_t hmtypBefore, hmtypAfter;
  } cases[] = {{Var::hmgpnpw, 0, 1},
               {Var::hmsrnpw, 1, 0},
               {Var::hmgpnpw, 1, 1},
               {Var::tekkorw, 1, 1},
               {Var::tekkorw, 0, 0}};
  for (const Case& c : cases) {
    auto p = Panel::Running();
    SetWord(*p->sim, Var::hmtypw, c.hmtypBefore);
    AimKnob(*p->sim, c.label, -500, 500);
    KnobStep(*p->sim, 1);
    Redraw(*p->sim);
    EXPECT_EQ(GetWord(*p->sim, c.label), 1) << c.label;
    EXPECT_EQ(GetWord(*p->sim, Var::hmtypw), c.hmtypAfter) << c.label << " from " << c.hmtypBefore;
  }
}

TEST(KnobStep, ATargetOutsideTheImageIsNotWritten) {
  // The indexes -2 and -1 lie before the image. kRamSize - 1 would put the word's high byte past
  // the end, and the last two lie wholly past it.
  for (int32_t index : {-2, -1, kRamSize - 1, kRamSize, 100000}) {
    auto p = Panel::Running();
    Simulator& sim = *p->sim;
    const auto ram = sim.mem.ram;
    sim.cursor.editIndex = index;
    sim.cursor.editLow = 0;
    sim.cursor.editHigh = 100;
    const uint64_t passes = sim.logicPasses;
    KnopfInc_Click(sim);
    EXPECT_EQ(sim.mem.ram[kRamSize - 1], ram[kRamSize - 1]) << index;
    // Even with nothing written, each increment click still costs the panel exactly two logic
    // passes.
    EXPECT_EQ(sim.logicPasses, passes + 2) << index;  // still a knob event
    EXPECT_TRUE(p->rec.fatals.empty()) << index;
  }
}

}  // namespace
}  // namespace di1
