// The stress reload file: records made byte by byte from the documented
// layout, read by the engine problem after problem, and the refusals that
// leave link 8's tables as they were.
#include "crack/stress_reload.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "common/tape.h"
#include "crack/crack_fixtures.h"
#include "crack/link10_driver.h"
#include "crack/reload_bytes.h"
#include "tapes/stress_reload_tape.h"

namespace korva::link10 {
namespace {

using namespace fixtures;

TEST(StressReload, EachProblemTakesTheNextRecordOfTheFile) {
  // The three arguments after the fixed 3430 bytes follow the counts N = 7, U = 5, S = 3 and A =
  // 2: 392 + 160 + 48 + 48 more bytes make 4078. A slip in the hand-made layout shows here, before
  // the engine reads a record.
  EXPECT_EQ(studyRecord(1, 11).size(), 3430u + 56u * 7u + 16u * 2u * 5u + 8u * 2u * 3u + 24u * 2u);
  const std::string deck =
      "MASTERIO  0000000012\n"
      "1  10      1        1    1\n"
      "*END\n"
      "MASTERIO  0000000010\n"
      "1  10      1        1    1\n"
      "*ENDFILE\n";
  // Both problems run in one engine run over one fort.1, so the second must go on from where the
  // first stopped. Reading record 1 again would list 115 where 215 is expected.
  const std::string file = studyRecord(1, 11).framed() + studyRecord(2, 12).framed();
  const test::EngineRun run = test::runEngine(deck, "DAM", nullptr, "", {{"fort.1", file}});
  ASSERT_EQ(run.status, 0) << run.listing;
  const auto lines = test::splitLines(run.listing);
  // A text that isn't found gives lines.size(), which the assertions after each search must rule
  // out before a line is indexed.
  auto at = [&](const std::string& text, size_t from) {
    for (size_t k = from; k < lines.size(); ++k)
      if (lines[k].find(text) != std::string::npos) return k;
    return lines.size();
  };
  for (int32_t r = 1; r <= 2; ++r) {
    SCOPED_TRACE(r);
    const size_t start = at(r == 1 ? " MASTERIO  0000000012" : " MASTERIO  0000000010", 0);
    ASSERT_LT(start, lines.size());
    // The page header takes the study's problem number and name.
    const size_t header = at("PROBLEM NUMBER   1" + std::to_string(r), start);
    ASSERT_LT(header + 2, lines.size());
    EXPECT_NE(lines[header + 2].find("STUDY A-B    OF RELOADED DAM"), std::string::npos) << lines[header + 2];
    const size_t arch = at("MAX-MIN ARCH STRESSES", start);
    ASSERT_LT(arch + 4, lines.size());
    const std::string h = r == 1 ? "  1" : "  2";
    // For r = 1, arch 1 has five stations: upstream 111 to 115 psi, downstream -1 to -5. Arch 2
    // has three, so its extremes are 123 and -3; the values filled in for stations 4 and 5 (124,
    // -4) must stay out.
    EXPECT_EQ(lines[arch + 3], "  1000.    " + h + "15.     -5.");
    EXPECT_EQ(lines[arch + 4], "   900.    " + h + "23.     -3.");
    const size_t cant = at("MAX-MIN CANTILEVER STRESSES", start);
    ASSERT_LT(cant + 5, lines.size());
    const std::string l = r == 1 ? "1" : "2";
    // The listed number is the index plus 7, and the top node of each cantilever is left out.
    // Index 12 holds points 6 and 7, so only 107 and 17 count; index 13 holds points 3 to 5, where
    // scanning the top would give a minimum of 13 instead of 14.
    EXPECT_EQ(lines[cant + 3], "     19            " + l + "07.     " + l + "7.");
    EXPECT_EQ(lines[cant + 4], "     20            " + l + "05.     " + l + "4.");
    EXPECT_EQ(lines[cant + 5], "     21            " + l + "02.     " + l + "2.");
    const size_t principal = at("MAX-MIN PRINCIPAL STRESSES", start);
    ASSERT_LT(principal + 1, lines.size());
    EXPECT_EQ(lines[principal + 1], " NOT LISTED: THE STRESS RELOAD RECORD CARRIES NO PRINCIPAL STRESSES.");
    EXPECT_LT(at("TIME REQUIRED FOR THE STRESS ANALIZER PROGRAM", principal), lines.size());
  }
}

// A refusal: the listing line, the problem abandoned, the tables unchanged.
void expectRefused(ProblemTables& dam, const std::string& text) {
  // The records used for refusals hold -1 or 0 at this point, so a table filled before the checks
  // are done would show as a change.
  const float before = dam.st.CSUS(3);
  const int32_t imax = IMAX;
  workingCopy({"1  10      1        1    1"});
  Work w;
  runOnFreshWork(w, dam);
  EXPECT_EQ(rcb.problem, 9898);
  EXPECT_GE(find(text), 0) << text;
  EXPECT_EQ(find("MAX-MIN"), -1);
  EXPECT_EQ(find("TIME REQUIRED"), -1);
  EXPECT_EQ(dam.st.CSUS(3), before);
  EXPECT_EQ(IMAX, imax);
  // The reload mark may be set only once a record has been taken.
  EXPECT_EQ(w.thisRun.reloaded, 0);
}

// A record of a dam of three cantilevers and two arches, within the tables.
reload::StressReloadRecord smallDam() {
  reload::StressReloadRecord r;
  r.N = 7;
  r.S = 3;
  r.U = 5;
  r.A = 2;
  r.IMIN = 12;
  r.IMAX = 14;
  r.LD = 13;
  return r;
}

TEST(StressReload, RefusalsLeaveTheTablesAsTheyWere) {
  reload::StressReloadRecord good = smallDam();
  good.CSUS(3) = -1.0f;

  {
    SCOPED_TRACE("no file");
    ProblemTables& dam = threeArchDam();
    expectRefused(dam, " THE STRESS RELOAD FILE fort.1 IS MISSING OR EMPTY. THE PROBLEM IS ABANDONED.");
  }
  {
    SCOPED_TRACE("the file read to its end");
    ProblemTables& dam = threeArchDam();
    // The only record is read past first, which leaves the tape at its end but not empty: a
    // different message from the missing file.
    Tape& t = units::tape(1);
    ASSERT_TRUE(reload::writeStressReloadRecord(t, good));
    t.rewind();
    RecordIn skipped;
    t.read(skipped);
    expectRefused(dam, "HAS NO FURTHER RECORD.");
  }
  {
    SCOPED_TRACE("a short record");
    ProblemTables& dam = threeArchDam();
    Tape scratch(0);
    reload::writeStressReloadRecord(scratch, good);
    scratch.rewind();
    RecordIn whole;
    scratch.read(whole);
    RecordOut cut;
    // Dropping the last four bytes and writing the rest as a new record keeps the byte counts true
    // to the shortened content, so only the layout's length is wrong.
    cut.chars(whole.chars(static_cast<int>(whole.size()) - 4));
    units::tape(1).write(cut);
    units::tape(1).rewind();
    expectRefused(dam, "HOLDS A SHORT RECORD.");
  }
  for (const char* count : {"N", "U", "S", "A", "IMAX", "LD"}) {
    SCOPED_TRACE(count);
    ProblemTables& dam = threeArchDam();
    reload::StressReloadRecord big = good;
    // One count at a time is put out of range. A = 13 passes the 12 arches of the node table and
    // IMAX = 26 the 25 cantilever indexes, while LD = 0 lies below the first index.
    if (std::string(count) == "N") big.N = 191;
    if (std::string(count) == "U") big.U = 28;
    if (std::string(count) == "S") big.S = 15;
    if (std::string(count) == "A") big.A = 13;
    if (std::string(count) == "IMAX") big.IMAX = 26;
    if (std::string(count) == "LD") big.LD = 0;
    EXPECT_FALSE(reload::writeStressReloadRecord(units::tape(1), big));
    // The record as another program might write it: the counts as they stand.
    RecordOut rec;
    rec.i(0).i(1).chars(std::string(46, ' ')).i(0).i(big.N).i(big.S).i(big.U).i(big.IMIN).i(big.IMAX).i(big.A);
    rec.r(0.0f).r(0.0f).i(big.LD).i(0);
    // With N = 191 the layout needs 14382 bytes and this record has only 12098, yet the message
    // about counts is expected: the counts must be checked before the length.
    for (int x = 0; x < 3000; ++x) rec.i(0);
    units::tape(1).write(rec);
    units::tape(1).rewind();
    expectRefused(dam, "HOLDS A RECORD WITH COUNTS BEYOND THE TABLES");
  }
  for (const bool multiCase : {true, false}) {
    SCOPED_TRACE(multiCase ? "multi-case mode" : "cracking mode");
    ProblemTables& dam = threeArchDam();
    // The record is a good one, so the mode alone causes the refusal.
    reload::writeStressReloadRecord(units::tape(1), good);
    units::tape(1).rewind();
    if (multiCase) {
      rdb.io(14) = 1;
      rdb.recycleUnit = units::kWorkingCopy;
    } else {
      rdb.crackingMode = 1;
      CardUnit& recycle = units::cards(11);
      // The same card that expectRefused puts in the working copy, so the request is the same on
      // either unit.
      recycle.write(Card::fromLine("1  10      1        1    1"));
      recycle.rewind();
    }
    expectRefused(dam, "IS NOT READ IN THIS MODE: UNIT 1 HOLDS THE ALTERNATE TAPE OF LINKS 5 TO 8.");
  }
}

TEST(StressReload, ARunAfterAReloadListsThePrincipalStressesInMemory) {
  // Two runs of link 10 without a reset between them: the first takes its
  // tables from the reload file, the second those in memory; nothing of
  // the first run's reload reaches the second.
  ProblemTables& dam = threeArchDam();
  ASSERT_TRUE(reload::writeStressReloadRecord(units::tape(1), smallDam()));
  units::tape(1).rewind();
  // The cards differ in column 21 alone, digit 11, which asks for the reload. Both keep digits 2
  // and 16 for the summaries.
  workingCopy({"1  10      1        1    1", "1  10      1             1"});
  DC1000(dam);
  DC1000(dam);
  ASSERT_NE(rcb.problem, 9898);
  const int first = find("MAX-MIN PRINCIPAL STRESSES");
  ASSERT_GE(first, 0);
  EXPECT_EQ(line(first + 1), " NOT LISTED: THE STRESS RELOAD RECORD CARRIES NO PRINCIPAL STRESSES.");
  // Both runs print this title in one listing, so the search starts after the first.
  const int second = find("MAX-MIN PRINCIPAL STRESSES", first + 1);
  ASSERT_GE(second, 0);
  EXPECT_EQ(line(second + 1), "   PSI  ELEV. CANT.  FACE");
}

}  // namespace
}  // namespace korva::link10
