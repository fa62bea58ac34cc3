#include "core/logic/waypoint_db.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/logic/waypoint_db_lists.h"

namespace di1 {
namespace {

std::string Padded(std::string_view text) {
  std::string s(text.substr(0, kWaypointRecordLength));
  s.resize(kWaypointRecordLength, ' ');
  return s;
}

// A database full of stray characters, then seeded: seeding must leave
// nothing of the old contents behind.
std::unique_ptr<WaypointDb> SeededOverGarbage() {
  auto db = std::make_unique<WaypointDb>();
  for (auto& record : db->records) record.fill('Z');
  SeedWaypoints(*db);
  return db;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

int Number(std::string_view record, int pos, int len) {  // 1-based position
  int value = 0;
  for (char c : record.substr(pos - 1, len)) value = value * 10 + (c - '0');
  return value;
}

const std::string_view kNone = "------------ 000000N 0000000E 0000          ";
const std::string_view kEmpty = "             000000N 0000000E 0000          ";

TEST(WaypointSeed, SpecialAndEmptyRecords) {
  auto db = SeededOverGarbage();
  struct Case {
    int n;
    std::string_view text;
  } cases[] = {
      {0, kNone},
      {1000, kNone},
      {991, "*P003 011257 474935N 0114223E 0723 *        "},
      {999, "*POSITION    472000N 0110000E 0000 *12:31:52"},
      // The edges of every empty range.
      {101, kEmpty},
      {990, kEmpty},
      {992, kEmpty},
      {998, kEmpty},
      {1091, kEmpty},
      {1200, kEmpty},
  };
  for (const Case& c : cases) EXPECT_EQ(WaypointRecord(*db, c.n), c.text) << "record " << c.n;
  for (int n = 101; n <= 1200; ++n) {
    if (n == 991 || n == 999 || (n >= 1000 && n <= 1090)) continue;
    EXPECT_EQ(WaypointRecord(*db, n), kEmpty) << "record " << n;
  }
}

TEST(WaypointSeed, KnownRowsAreExact) {
  auto db = SeededOverGarbage();
  struct Case {
    int n;
    std::string_view text;
  } cases[] = {
      {1, "AALEN        484700N 0101600E 0584 123.65 A "},
      {4, "AIGEN        473115N 0140838E 0000 ORTSMITTE"},
      {7, "ARLBERGPASS  470754N 0101236E 1793 #        "},
      {15, "BURGFEUERSTE 494800N 0110800E 0510 130.77 A"},
      {26, "FLINTSBACH   474325N 0120725E 0480 1"},
      {46, "KOENIGSDORF  474952N 0112748E 0601 118.27 AF"},
      {50, "LANDECK      470850N 0103420E 0816 BAHNHOF"},
      {94, "VENETBERG    470849N 0103735E 2208 BERGST"},
      {100, "ZELL AM SEE  471734N 0124717E 0750 119.7  AF"},
      {1001, "AIGEN MIL    473217N 0140823E 0637 118.100"},
      {1060, "SCHOBERSTEIN 475419N 0141928E 1267 1250 MSL"},
  };
  for (const Case& c : cases) EXPECT_EQ(WaypointRecord(*db, c.n), Padded(c.text)) << "record " << c.n;

  // The same town in both lists, at slightly different positions.
  EXPECT_EQ(WaypointRecord(*db, 5).substr(0, 29), "ALTOETTING   481302N 0123854E");
  EXPECT_EQ(WaypointRecord(*db, 1002).substr(0, 29), "ALTOETTING   481259N 0123849E");
}

struct ListCase {
  const char* label;
  std::span<const std::string_view> list;
  int first;
  // Region the list covers, in whole degrees.
  int latMin, latMax, lonMin, lonMax;
};

std::vector<ListCase> Lists() {
  return {{"first list", FirstWaypointList(), 1, 47, 49, 10, 14},
          {"second list", SecondWaypointList(), 1001, 47, 49, 10, 17}};
}

// A name the display can show as written: capitals, digits and blanks (the
// font's other glyphs are the display's marks, such as "$" for degrees and
// "#" for an airfield), starting with a capital.
bool IsDisplayableName(std::string_view name) {
  if (name.empty() || name[0] < 'A' || name[0] > 'Z') return false;
  for (char c : name)
    if (!(c >= 'A' && c <= 'Z') && !IsDigit(c) && c != ' ') return false;
  return true;
}

// Each list lands in its records in order, right after a "none" record,
// and the record after its end stays empty; its names fit the name
// field, show on the display, are distinct and sorted for the letter search.
TEST(WaypointSeed, ListsFillTheirRecordsWithSortedDistinctNames) {
  auto db = SeededOverGarbage();
  for (const ListCase& c : Lists()) {
    SCOPED_TRACE(c.label);
    ASSERT_FALSE(c.list.empty());
    EXPECT_EQ(WaypointRecord(*db, c.first - 1), kNone);  // each list follows a "none" record
    const int end = c.first + static_cast<int>(c.list.size());
    EXPECT_EQ(WaypointRecord(*db, end), kEmpty) << "record " << end;
    std::string previous;
    for (size_t i = 0; i < c.list.size(); ++i) {
      const int n = c.first + static_cast<int>(i);
      EXPECT_EQ(WaypointRecord(*db, n), Padded(c.list[i])) << "record " << n;
      EXPECT_EQ(c.list[i].size(), static_cast<size_t>(kWaypointRecordLength)) << "record " << n;
      const std::string name(Trimmed(WaypointRecord(*db, n).substr(0, 12)));
      EXPECT_TRUE(IsDisplayableName(name)) << "record " << n << " \"" << name << "\"";
      EXPECT_LT(previous, name) << "record " << n;  // sorted, so no two alike
      previous = name;
    }
  }
}

// A record's fixed columns: blanks between fields, digits, hemisphere
// letters, minutes and seconds below 60, names in upper case.
TEST(WaypointSeed, EveryRecordIsWellFormed) {
  auto db = SeededOverGarbage();
  for (int n = 0; n < kWaypointCount; ++n) {
    const std::string_view r = WaypointRecord(*db, n);
    SCOPED_TRACE("record " + std::to_string(n) + " \"" + std::string(r) + "\"");
    ASSERT_EQ(r.size(), 44u);
    for (char c : r) EXPECT_TRUE(c >= ' ' && c <= '~') << int(c);
    for (int pos : {13, 21, 30, 35}) EXPECT_EQ(r[pos - 1], ' ') << "position " << pos;
    for (int pos = 14; pos <= 34; ++pos) {
      if (pos == 20 || pos == 21 || pos == 29 || pos == 30) continue;
      EXPECT_TRUE(IsDigit(r[pos - 1])) << "position " << pos;
    }
    EXPECT_TRUE(r[19] == 'N' || r[19] == 'S');
    EXPECT_TRUE(r[28] == 'E' || r[28] == 'W');
    EXPECT_LE(Number(r, 14, 2), 90);
    EXPECT_LT(Number(r, 16, 2), 60);
    EXPECT_LT(Number(r, 18, 2), 60);
    EXPECT_LE(Number(r, 22, 3), 180);
    EXPECT_LT(Number(r, 25, 2), 60);
    EXPECT_LT(Number(r, 27, 2), 60);
    for (char c : r.substr(0, 12)) EXPECT_FALSE(c >= 'a' && c <= 'z');
  }
}

bool IsFrequency(std::string_view text, int decimals) {
  if (text.size() != 4u + decimals || text[3] != '.') return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (i != 3 && !IsDigit(text[i])) return false;
  const int mhz = Number(text, 1, 3);
  return mhz >= 118 && mhz <= 136;  // the air band
}

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> options) {
  for (std::string_view o : options)
    if (text == o) return true;
  return false;
}

// First list: a one- or two-decimal frequency with flags from column 43,
// a place note, "#", or a digit 1/2 with optional flags.
bool IsFirstListRemark(std::string_view remark) {
  const std::string_view flags = Trimmed(remark.substr(7));
  const std::string_view front = Trimmed(remark.substr(0, 7));
  if (IsFrequency(front, 1) || IsFrequency(front, 2)) return IsOneOf(flags, {"A", "AF", "AW", "M"});
  if (front.size() == 1 && (front[0] == '1' || front[0] == '2'))
    return IsOneOf(flags, {"", "A", "AW", "M", "L"});
  return IsOneOf(Trimmed(remark),
                 {"#", "BAHNHOF", "BERGST", "BRUECKE", "KIRCHE", "KREUZ", "ORTSMITTE", "SCHLOSS", "STAUSEE"});
}

// Second list: a three-decimal frequency, or the one height note.
bool IsSecondListRemark(std::string_view remark) {
  return IsFrequency(Trimmed(remark), 3) || Trimmed(remark) == "1250 MSL";
}

TEST(WaypointSeed, ListRecordsHaveRemarksAndPositionsOfTheirRegion) {
  auto db = SeededOverGarbage();
  for (const ListCase& c : Lists()) {
    for (size_t i = 0; i < c.list.size(); ++i) {
      const int n = c.first + static_cast<int>(i);
      const std::string_view r = WaypointRecord(*db, n);
      SCOPED_TRACE(std::string(c.label) + " record " + std::to_string(n) + " \"" + std::string(r) + "\"");
      const std::string_view remark = r.substr(35);
      EXPECT_TRUE(c.first == 1 ? IsFirstListRemark(remark) : IsSecondListRemark(remark));
      EXPECT_EQ(r[19], 'N');
      EXPECT_EQ(r[28], 'E');
      EXPECT_GE(Number(r, 14, 2), c.latMin);
      EXPECT_LE(Number(r, 14, 2), c.latMax);
      EXPECT_GE(Number(r, 22, 3), c.lonMin);
      EXPECT_LE(Number(r, 22, 3), c.lonMax);
      EXPECT_LE(Number(r, 31, 4), 2500);  // no named place lies higher
    }
  }
}

TEST(WaypointSeed, ReseedingUndoesEdits) {
  auto db = SeededOverGarbage();
  const std::string record46(WaypointRecord(*db, 46));
  SetWaypointRecord(*db, 46, "EDITED");
  SetWaypointRecord(*db, 500, "NEW");
  SetWaypointRecord(*db, 999, "*POSITION    480000N 0120000E 0500 *13:00:00");
  SeedWaypoints(*db);
  EXPECT_EQ(WaypointRecord(*db, 46), record46);
  EXPECT_EQ(WaypointRecord(*db, 500), kEmpty);
  EXPECT_EQ(WaypointRecord(*db, 999).substr(0, 20), "*POSITION    472000N");
}

TEST(WaypointRecordAccess, SettingPadsAndCuts) {
  auto db = std::make_unique<WaypointDb>();
  const std::string full = "ABCDEFGHIJKL 471000N 0110000E 1000 123.4  A ";
  struct Case {
    std::string text;
    std::string expected;
  } cases[] = {
      {"", std::string(44, ' ')},
      {"SHORT", "SHORT" + std::string(39, ' ')},
      {full, full},
      {full + "OVERFLOW", full},
  };
  for (const Case& c : cases) {
    // Start from a full record so that leftovers of the old text would show.
    SetWaypointRecord(*db, 7, std::string(44, 'X'));
    SetWaypointRecord(*db, 7, c.text);
    EXPECT_EQ(WaypointRecord(*db, 7), c.expected) << "\"" << c.text << "\"";
  }
}

TEST(WaypointRecordAccess, NumbersOutsideTheTableAreSafe) {
  auto db = std::make_unique<WaypointDb>();
  SetWaypointRecord(*db, 0, "FIRST");
  SetWaypointRecord(*db, 1200, "LAST");
  SetWaypointRecord(*db, -1, "BEFORE");
  SetWaypointRecord(*db, 1201, "AFTER");
  EXPECT_EQ(WaypointRecord(*db, -5), Padded("FIRST"));
  EXPECT_EQ(WaypointRecord(*db, 1201), Padded("LAST"));
  EXPECT_EQ(WaypointRecord(*db, 100000), Padded("LAST"));
}

}  // namespace
}  // namespace di1
