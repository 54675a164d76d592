// The geometry work tape and the geometry tape: a small work tape copied by
// DC0003 and read back record by record in the documented item order; the
// typed readers as links 4 and 3 use them; missing, short and oversized
// records reported; records the tape cannot carry refused.
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <string>
#include <vector>

#include "common/run_control.h"
#include "common/tape.h"
#include "common/units.h"
#include "geometry/geometry_tape_copy.h"
#include "geometry/link1_common.h"
#include "geometry_fixtures.h"

namespace korva::link1 {
namespace {

using fixtures::listed;
using namespace gtape;

// Problem number of the dam under test. It differs from problem 3, under which the tests write an
// earlier problem's tape, so a record left over from that tape cannot pass for a new one.
constexpr int32_t kProblem = 17;
// Padded with six blanks to 30 characters, because the name is read back with chars(30) and
// compared untrimmed; a shorter text here would fail every comparison.
const char* const kDamName = "TEST ARCH DAM NUMBER ONE      ";

// Builds a header whose counts agree with each other: s sections and nv voussoirs give s * nv + 1
// thicknesses, so (2, 2) gives 5 and (3, 1) gives 4. A nonzero r also turns the wedge on.
ArchSideHeader sideHeader(int arch, int side, float elevation, int s, int nv, int r = 0) {
  ArchSideHeader h;
  h.elevation = elevation;
  h.arch = arch;
  h.side = side;
  h.verticalAbutment = side;
  h.wedge = r != 0 ? 1 : 0;
  h.voussoirs = nv;
  h.sections = s;
  h.adjustedPoints = s;
  h.thicknesses = s * nv + 1;
  h.uniformTemperature = 5.5f;
  h.linearTemperature = -3.25f;
  // Without a wedge these four fields keep the values the header is constructed with; they are
  // still written to the tape and compared by expectSideHeader.
  if (h.wedge != 0) {
    h.ALFA = 0.125f;
    h.wedgeIncrement = 0.015625f;
    h.TW = 22.5f;
    h.BETA = 0.0625f;
  }
  h.delreCount = r;
  return h;
}

// Every entry a different value, so that a shifted or swapped array shows.
ArchSideData sideData(const ArchSideHeader& h, float base) {
  // The loops follow the header's counts, so h must be complete before this is called. With base
  // 1000 and two sections, STATON is 1010, 1020, 1030 and ARE is 1201, 1202.
  ArchSideData d;
  // There is one station more than there are sections, here and in the tape record.
  for (int k = 1; k <= h.sections + 1; ++k) d.STATON(k) = base + 10.0f * (float)k;
  for (int k = 1; k <= h.sections; ++k) {
    d.ARE(k) = base + 200.0f + (float)k;
    d.DELPHI(k) = 0.01f * (float)k;
    d.ICONT(k) = k + 1;
  }
  for (int k = 1; k <= h.thicknesses; ++k) d.THCK(k) = 30.0f + 0.5f * (float)k;
  for (int k = 1; k <= h.delreCount; ++k) d.DELRE(k) = 0.001f * (float)k;
  return d;
}

// WSUSP depends on the number (20 gives 32.5, 21 gives 33.5) and IBASED is 1 for number 20 alone,
// so headers of different cantilevers cannot be exchanged unnoticed.
CantileverHeader cantileverHeader(int number, int n) {
  CantileverHeader h;
  h.number = number;
  h.NSEC = n;
  h.IBASED = number == 20 ? 1 : 0;
  h.IADJ = 1;
  h.WSUSP = 12.5f + (float)number;
  h.TWDSP = 3.75f;
  return h;
}

// Arrays offset from base start 100 apart or more, so an item read from the wrong array shows by
// its value: with base 10000, CT starts at 10001, USP at 10101 and TRE at 10901. The first loop
// fills the arrays with an entry per point, the second those with an entry per section.
CantileverData cantileverData(const CantileverHeader& h, float base) {
  CantileverData d;
  for (int k = 1; k <= h.NPT(); ++k) {
    d.CT(k) = base + (float)k;
    d.USP(k) = base + 100.0f + (float)k;
    d.PHI(k) = base + 200.0f + (float)k;
    d.AREA(k) = base + 500.0f + (float)k;
    d.ZLG(k) = base + 600.0f + (float)k;
  }
  for (int k = 1; k <= h.NSEC; ++k) {
    d.BETA(k) = base + 300.0f + (float)k;
    d.ELEVT(k) = 900.0f + 50.0f * (float)k;
    d.ZI(k) = base + 700.0f + (float)k;
    d.RERAX(k) = 1.0f + 0.01f * (float)k;
    d.RORAX(k) = 0.9f + 0.01f * (float)k;
    d.DZO2(k) = k == 1 ? 0.0f : 25.0f;
    d.RDRAX(k) = 0.8f + 0.01f * (float)k;
    d.IPARCH(k) = k % 2;
    d.TRE(k) = base + 900.0f + (float)k;
  }
  return d;
}

// Header and data of one arch side, kept together as the expected values. The data are filled in
// after the header is stored, since their lengths come from it.
struct Side {
  ArchSideHeader h;
  ArchSideData d;
};
// The same pairing for a cantilever: the header gives the number of sections from which the array
// lengths follow.
struct Cantilever {
  CantileverHeader h;
  CantileverData d;
};

// Holds one small dam in memory as the reference for both directions: writeWorkTape puts it on
// unit 4, DC0003 copies it to unit 3 together with src and the run control values, and the tests
// compare unit 3 with these same members.
class GeometryTape : public fixtures::Link1Test {
 protected:
  std::vector<Side> sides;
  std::vector<Cantilever> cantilevers;
  // Supplies the words that fill up the two end records: the first 14 entries in the arch end
  // record, the first 5 in the cantilever end record.
  FArray<float, 15> ZMELL;
  // What DC0003 is handed directly instead of reading it from the work tape: the counts, the arch
  // abutment arrays and the cantilever constants.
  GeometryTapeSources src;

  // Besides the call before each test, two tests call this again for every case. It therefore has
  // to undo whatever a case changed: without the clears the sides would pile up, and an NCTO of 14
  // set by one case would reach the next.
  void SetUp() override {
    start();
    sides.clear();
    cantilevers.clear();
    src = GeometryTapeSources{};
    rcb.problem = kProblem;
    rcb.damnam.set(kDamName);
    rcb.study.set("A123");
    rcb.caseNumber = 2;
    rcb.runDate.set("21-DEC-26   ");
    rcb.versionDate.set("02/20/76    ");
    rcb.ianal = 3;
    rcb.isym = 0;
    rcb.ec = 4.32e8f;
    rcb.c = 5.0e-6f;
    rcb.zmuc = 0.2f;
    rcb.itemp2 = 1;
    rcb.itemp3 = 2;
    rcb.itemp5 = 3;
    rcb.rockModulus = 2.88e8f;
    rcb.rockPoisson = 0.25f;
    rcb.ucost = 0.0f;
    rcb.version = 4.3f;
    // All slots are filled first and single ones then overwritten, so the order matters. The tape
    // must show 0 in ICOMM 8, 1000 in COMM 1 and 8888 in the others, except COMM 15, where the
    // version is expected.
    rcb.icomm.fill(8888);
    rcb.comm.fill(8888.0f);
    rcb.comm(1) = 1000.0f;
    rcb.icomm(8) = 0;
    // The same unit numbers that geo() and work() open below; they have to change together.
    rcb.l1 = 3;
    rcb.l2 = 4;
    WSEL = 1190.0f;
    GRTEL = 1180.0f;
    TWELEV = 950.0f;
    BASEL = 900.0f;
    TOFCON = 1200.0f;
    BOFCON = 905.0f;
    ITAIL = 1;
    ISILT = 4;
    ICE = 5;
    optionDigit13 = 6;
    stageConstructionDigit = 7;
    IDYNEQ = 8;
    UWC = 150.0f;
    ZLMDA = 0.1f;
    // With a nonzero value here DC0003 copies the work tape; with zero it leaves only the
    // abandoned-problem mark, as NoGeometryComputedLeavesOnlyTheAbandonedMark checks.
    MAINIO(6) = 1;

    // Arch 1 both sides (the right with a wedge and DELRE values, as the
    // three-centred path writes them), arch 2 left only.
    sides.push_back({sideHeader(1, 0, 1000.0f, 2, 2), {}});
    sides.push_back({sideHeader(1, 1, 1000.0f, 3, 1, 3), {}});
    sides.push_back({sideHeader(2, 0, 1100.0f, 1, 3), {}});
    // The bases 1000, 2000 and 3000 keep the stations and ARE values of the three sides apart, so
    // data copied under the wrong header are noticed.
    for (size_t k = 0; k < sides.size(); ++k) sides[k].d = sideData(sides[k].h, 1000.0f * (float)(k + 1));
    // The numbers 20, 21, 19 are deliberately not ascending: the copy has to keep the order of the
    // work tape. The section counts 3, 2, 1 include the smallest record, where a single section
    // gives a single point.
    cantilevers.push_back({cantileverHeader(20, 3), {}});
    cantilevers.push_back({cantileverHeader(21, 2), {}});
    cantilevers.push_back({cantileverHeader(19, 1), {}});
    for (size_t k = 0; k < cantilevers.size(); ++k)
      cantilevers[k].d = cantileverData(cantilevers[k].h, 10000.0f * (float)(k + 1));
    // Runs from 1010 to 1150, so no entry equals the 1000.0 that leads the arch end record.
    for (int k = 1; k <= 15; ++k) ZMELL(k) = 1000.0f + 10.0f * (float)k;

    src.groutedArches = 2;
    src.NCTO = 3;
    src.NPTL = 4;
    src.NPTR = 3;
    // Left values are positive and right ones negative, so exchanging the two sides changes the
    // sign of every item.
    for (int k = 1; k <= 64; ++k) {
      src.arch.AABUTL(k) = 1.0e-11f * (float)k;
      src.arch.AABUTR(k) = -1.0e-11f * (float)k;
    }
    for (int k = 1; k <= 3; ++k) {
      src.cantilever.CTO(k) = 5.0f + (float)k;
      src.cantilever.CELEV(k) = 900.0f + 100.0f * (float)k;
      src.cantilever.CTL03(k) = 2.0f * (float)k;
    }
    // The left array has 60 entries and the right one 55; taking one length for the other would
    // shift everything behind them in the constants record.
    for (int k = 1; k <= 60; ++k) src.cantilever.CABUTL(k) = 2.0e-12f * (float)k;
    for (int k = 1; k <= 55; ++k) src.cantilever.CABUTR(k) = -2.0e-12f * (float)k;
    for (int k = 1; k <= 15; ++k) {
      src.cantilever.TANSIL(k) = 0.1f * (float)k;
      src.cantilever.TANSIR(k) = 0.2f * (float)k;
      src.cantilever.RAXRAL(k) = 1.0f + 0.001f * (float)k;
      src.cantilever.RAXRAR(k) = 1.0f + 0.002f * (float)k;
      src.cantilever.ELEVL(k) = 900.0f + 20.0f * (float)k;
      src.cantilever.ELEVR(k) = 905.0f + 20.0f * (float)k;
    }
  }

  // Both return the shared tape of that unit by reference, so a test and DC0003 work on the same
  // records and the same position.
  Tape& work() { return units::tape(4); }
  Tape& geo() { return units::tape(3); }

  // The work tape as the geometry stage leaves it.
  void writeWorkTape() {
    // The order of the four steps is the tape's layout: sides, arch end, cantilevers, cantilever
    // end. A failed ASSERT_TRUE leaves only this helper, not the calling test, which then runs on
    // with an incomplete tape.
    for (const auto& s : sides) ASSERT_TRUE(writeArchSide(work(), s.h, s.d));
    writeArchEnd(work(), ZMELL);
    for (const auto& c : cantilevers) ASSERT_TRUE(writeCantilever(work(), c.h, c.d));
    writeCantileverEnd(work(), ZMELL);
  }

  // Reads one record and moves the tape on, so the order of the calls in a test is the order of
  // records it demands. EXPECT is used because the ASSERT macros need a function returning void;
  // after a failed read the record is still returned and the item checks run on it.
  RecordIn next(Tape& t) {
    RecordIn rec;
    EXPECT_EQ(t.read(rec), TapeRead::Ok);
    return rec;
  }
};

// ---- Raw reading in the documented order ----

void expectIdentification(RecordIn rec, int32_t word, int32_t problem) {
  // Eleven items of 4 bytes make the 44 checked below: the identifying word ten times, then the
  // problem number, or 9898 on an abandoned tape.
  for (int k = 0; k < 10; ++k) EXPECT_EQ(rec.i(), word);
  EXPECT_EQ(rec.i(), problem);
  EXPECT_TRUE(rec.ok());
  EXPECT_EQ(rec.size(), 44u);
}

// Sixteen items, the same length as the arch end record. That is what lets one reader take either:
// the end record has 99 where a side has its arch number.
void expectSideHeader(RecordIn rec, const ArchSideHeader& h) {
  EXPECT_EQ(rec.r(), h.elevation);
  EXPECT_EQ(rec.i(), h.arch);
  EXPECT_EQ(rec.i(), h.side);
  EXPECT_EQ(rec.i(), h.verticalAbutment);
  EXPECT_EQ(rec.i(), h.wedge);
  EXPECT_EQ(rec.i(), h.voussoirs);
  EXPECT_EQ(rec.i(), h.sections);
  EXPECT_EQ(rec.i(), h.adjustedPoints);
  EXPECT_EQ(rec.i(), h.thicknesses);
  EXPECT_EQ(rec.r(), h.uniformTemperature);
  EXPECT_EQ(rec.r(), h.linearTemperature);
  EXPECT_EQ(rec.r(), h.ALFA);
  EXPECT_EQ(rec.r(), h.wedgeIncrement);
  EXPECT_EQ(rec.r(), h.TW);
  EXPECT_EQ(rec.r(), h.BETA);
  EXPECT_EQ(rec.i(), h.delreCount);
  EXPECT_TRUE(rec.ok());
  // No words may be left over; comparing the items alone would not notice extra ones at the end of
  // the record.
  EXPECT_EQ(rec.wordsLeft(), 0);
}

// STATON s+1, ARE s, DELPHI s, ICONT s, THCK m; nothing else.
void expectSideData(RecordIn rec, const ArchSideHeader& h, const ArchSideData& d) {
  // The record holds 4s + 1 + m items for s sections and m thicknesses: the first side, with 2 and
  // 5, has 14. DELRE values are not among them; they stand in a record of their own.
  const int s = h.sections;
  for (int k = 1; k <= s + 1; ++k) EXPECT_EQ(rec.r(), d.STATON(k)) << "STATON " << k;
  for (int k = 1; k <= s; ++k) EXPECT_EQ(rec.r(), d.ARE(k)) << "ARE " << k;
  for (int k = 1; k <= s; ++k) EXPECT_EQ(rec.r(), d.DELPHI(k)) << "DELPHI " << k;
  for (int k = 1; k <= s; ++k) EXPECT_EQ(rec.i(), d.ICONT(k)) << "ICONT " << k;
  for (int k = 1; k <= h.thicknesses; ++k) EXPECT_EQ(rec.r(), d.THCK(k)) << "THCK " << k;
  EXPECT_TRUE(rec.ok());
  EXPECT_EQ(rec.wordsLeft(), 0);
}

// Six items, as many as in the cantilever end record, which carries 99 in the place of the number.
void expectCantileverHeader(RecordIn rec, const CantileverHeader& h) {
  EXPECT_EQ(rec.i(), h.number);
  EXPECT_EQ(rec.i(), h.NSEC);
  EXPECT_EQ(rec.i(), h.IBASED);
  EXPECT_EQ(rec.i(), h.IADJ);
  EXPECT_EQ(rec.r(), h.WSUSP);
  EXPECT_EQ(rec.r(), h.TWDSP);
  EXPECT_TRUE(rec.ok());
  EXPECT_EQ(rec.wordsLeft(), 0);
}

void expectCantileverData(RecordIn rec, const CantileverHeader& h, const CantileverData& d) {
  // Five arrays have 2n - 1 entries and nine have n, which gives 5(2n - 1) + 9n = 19n - 5 items of
  // 4 bytes. Three sections make 52 items or 208 bytes, one section makes 14 items.
  const int n = h.NSEC, npt = 2 * n - 1;
  EXPECT_EQ((int)rec.size(), 4 * (19 * n - 5));
  // Captures rec by reference, so each call goes on where the one before stopped. The calls below
  // must therefore stay in tape order, where arrays of the two lengths alternate.
  auto reals = [&](const auto& a, int count, const char* name) {
    for (int k = 1; k <= count; ++k) EXPECT_EQ(rec.r(), a(k)) << name << " " << k;
  };
  reals(d.CT, npt, "CT");
  reals(d.USP, npt, "USP");
  reals(d.PHI, npt, "PHI");
  reals(d.BETA, n, "BETA");
  reals(d.ELEVT, n, "ELEVT");
  reals(d.AREA, npt, "AREA");
  reals(d.ZLG, npt, "ZLG");
  reals(d.ZI, n, "ZI");
  reals(d.RERAX, n, "RERAX");
  reals(d.RORAX, n, "RORAX");
  reals(d.DZO2, n, "DZO2");
  reals(d.RDRAX, n, "RDRAX");
  // The one integer array of the record, standing between reals, and so read with i() instead of
  // through the helper.
  for (int k = 1; k <= n; ++k) EXPECT_EQ(rec.i(), d.IPARCH(k)) << "IPARCH " << k;
  reals(d.TRE, n, "TRE");
  EXPECT_TRUE(rec.ok());
  EXPECT_EQ(rec.wordsLeft(), 0);
}

// The word as it is stored, not a converted number: 1010.0f must not become the integer 1010. It
// lets filler words that are read as integers be compared with the reals they came from.
int32_t bits(float v) { return std::bit_cast<int32_t>(v); }

// Walks the whole geometry tape once, each next() taking the following record, so a missing or
// additional record makes the checks after it fail too. The sizes are checked as well as the
// values.
TEST_F(GeometryTape, CopyWritesEveryRecordInTheDocumentedLayout) {
  writeWorkTape();
  rcb.status = 0;
  DC0003(src);
  EXPECT_EQ(rcb.status, 0);
  // A copy that succeeds prints nothing.
  EXPECT_TRUE(units::listing().lines().empty());

  Tape& g = geo();
  g.rewind();
  expectIdentification(next(g), 414, kProblem);

  {  // arch general record, 24 items
    RecordIn rec = next(g);
    EXPECT_EQ(rec.chars(30), kDamName);
    EXPECT_EQ(rec.chars(4), "A123");
    EXPECT_EQ(rec.i(), 2);
    EXPECT_EQ(rec.chars(12), "21-DEC-26   ");
    EXPECT_EQ(rec.i(), 3);  // IANAL
    EXPECT_EQ(rec.i(), 0);  // ISYM
    EXPECT_EQ(rec.r(), 4.32e8f);
    EXPECT_EQ(rec.r(), 5.0e-6f);  // C
    EXPECT_EQ(rec.r(), 0.2f);     // ZMUC
    EXPECT_EQ(rec.i(), 1);
    EXPECT_EQ(rec.i(), 2);
    EXPECT_EQ(rec.i(), 3);
    EXPECT_EQ(rec.i(), 2);        // grouted arches
    EXPECT_EQ(rec.r(), 1180.0f);  // GRTEL
    EXPECT_EQ(rec.i(), 6);        // digit 13
    EXPECT_EQ(rec.r(), 2.88e8f);
    EXPECT_EQ(rec.r(), 0.25f);
    EXPECT_EQ(rec.chars(12), "02/20/76    ");
    EXPECT_EQ(rec.r(), 1190.0f);  // WSEL
    EXPECT_EQ(rec.r(), 1200.0f);  // TOFCON
    EXPECT_EQ(rec.i(), 7);        // stage construction
    EXPECT_EQ(rec.r(), 0.0f);     // UCOST
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(rec.i(), k == 8 ? 0 : 8888) << "ICOMM " << k;
    EXPECT_EQ(rec.r(), 1000.0f);
    for (int k = 2; k <= 14; ++k) EXPECT_EQ(rec.r(), 8888.0f) << "COMM " << k;
    EXPECT_EQ(rec.r(), 4.3f);  // the version closes COMM
    EXPECT_TRUE(rec.ok());
    EXPECT_EQ(rec.wordsLeft(), 0);
    // Four texts of 30, 4, 12 and 12 characters make 58 bytes and 48 words make 192, together 250.
    EXPECT_EQ(rec.size(), 250u);
  }
  {  // arch abutment record
    RecordIn rec = next(g);
    EXPECT_EQ(rec.size(), 512u);
    for (int k = 1; k <= 64; ++k) EXPECT_EQ(rec.r(), src.arch.AABUTL(k));
    for (int k = 1; k <= 64; ++k) EXPECT_EQ(rec.r(), src.arch.AABUTR(k));
  }
  for (const auto& s : sides) {
    // The trace shows 10, 11 and 20 for arch 1 left, arch 1 right and arch 2 left.
    SCOPED_TRACE(s.h.arch * 10 + s.h.side);
    expectSideHeader(next(g), s.h);
    expectSideData(next(g), s.h, s.d);
    // The record exists only when the header counts DELRE values, here for the second side.
    // Reading it unconditionally would take the next side's header instead.
    if (s.h.delreCount != 0) {
      RecordIn rec = next(g);
      EXPECT_EQ(rec.wordsLeft(), s.h.delreCount);
      for (int k = 1; k <= s.h.delreCount; ++k) EXPECT_EQ(rec.r(), s.d.DELRE(k));
    }
  }
  {  // arch end record: 16 items, the filler words unchanged
    RecordIn rec = next(g);
    EXPECT_EQ(rec.size(), 64u);
    // The elevation is the constant 1000.0 and not the first ZMELL entry, which is 1010; the
    // entries start in the third item.
    EXPECT_EQ(rec.r(), 1000.0f);
    EXPECT_EQ(rec.i(), 99);
    for (int k = 1; k <= 14; ++k) EXPECT_EQ(rec.i(), bits(ZMELL(k))) << "ZMELL " << k;
  }
  expectIdentification(next(g), 313, kProblem);
  {  // cantilever general record, 35 items
    RecordIn rec = next(g);
    // The items are not in the order of the arch general record: here the run date comes before
    // the study, and ZMUC before C.
    EXPECT_EQ(rec.chars(30), kDamName);
    EXPECT_EQ(rec.chars(12), "21-DEC-26   ");
    EXPECT_EQ(rec.chars(4), "A123");
    EXPECT_EQ(rec.i(), 2);
    EXPECT_EQ(rec.i(), 3);
    EXPECT_EQ(rec.i(), 0);
    EXPECT_EQ(rec.r(), 4.32e8f);  // EC
    EXPECT_EQ(rec.r(), 0.2f);     // ZMUC
    EXPECT_EQ(rec.r(), 5.0e-6f);  // C
    EXPECT_EQ(rec.r(), 1190.0f);  // WSEL
    EXPECT_EQ(rec.r(), 950.0f);   // TWELEV
    EXPECT_EQ(rec.i(), 2);        // ITEMP3
    EXPECT_EQ(rec.i(), kProblem);
    EXPECT_EQ(rec.i(), 3);  // NCTO
    EXPECT_EQ(rec.i(), 4);  // NPTL
    EXPECT_EQ(rec.i(), 3);  // NPTR
    EXPECT_EQ(rec.i(), 1);  // ITAIL
    EXPECT_EQ(rec.i(), 6);  // digit 13
    EXPECT_EQ(rec.i(), 3);  // ITEMP5
    EXPECT_EQ(rec.i(), 4);  // ISILT
    EXPECT_EQ(rec.i(), 5);  // ICE
    EXPECT_EQ(rec.r(), 150.0f);
    EXPECT_EQ(rec.r(), 1180.0f);
    EXPECT_EQ(rec.r(), 0.1f);
    EXPECT_EQ(rec.r(), 900.0f);   // BASEL
    EXPECT_EQ(rec.r(), 1200.0f);  // TOFCON
    EXPECT_EQ(rec.r(), 905.0f);   // BOFCON
    EXPECT_EQ(rec.i(), 7);
    EXPECT_EQ(rec.r(), 2.88e8f);
    EXPECT_EQ(rec.r(), 0.25f);
    EXPECT_EQ(rec.i(), 8);  // IDYNEQ
    EXPECT_EQ(rec.r(), 0.0f);
    EXPECT_EQ(rec.chars(12), "02/20/76    ");
    // Passes over ICOMM and the first 14 COMM items, already checked value by value in the arch
    // general record, to reach the version in COMM 15.
    rec.skip(15 + 14);
    EXPECT_EQ(rec.r(), 4.3f);
    EXPECT_TRUE(rec.ok());
    EXPECT_EQ(rec.wordsLeft(), 0);
    EXPECT_EQ(rec.size(), 294u);
  }
  {  // cantilever constants record
    RecordIn rec = next(g);
    const auto& k = src.cantilever;
    // CTO, CELEV and CTL03 take only NCTO entries each, the other arrays their full length: 9 +
    // 115 + 90 = 214 words. A reader must know NCTO before it can divide the record.
    EXPECT_EQ(rec.wordsLeft(), 3 * 3 + 60 + 55 + 6 * 15);
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(rec.r(), k.CTO(j));
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(rec.r(), k.CELEV(j));
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(rec.r(), k.CTL03(j));
    for (int j = 1; j <= 60; ++j) EXPECT_EQ(rec.r(), k.CABUTL(j));
    for (int j = 1; j <= 55; ++j) EXPECT_EQ(rec.r(), k.CABUTR(j));
    for (const auto* a : {&k.TANSIL, &k.TANSIR, &k.RAXRAL, &k.RAXRAR, &k.ELEVL, &k.ELEVR})
      for (int j = 1; j <= 15; ++j) EXPECT_EQ(rec.r(), (*a)(j));
  }
  for (const auto& c : cantilevers) {
    SCOPED_TRACE(c.h.number);
    expectCantileverHeader(next(g), c.h);
    expectCantileverData(next(g), c.h, c.d);
  }
  {  // cantilever end record: 6 items
    RecordIn rec = next(g);
    EXPECT_EQ(rec.size(), 24u);
    EXPECT_EQ(rec.i(), 99);
    // The three words after the 99 fall where a cantilever header has integers and the last two
    // where it has reals, so they are read in those types and the integers compared bit by bit.
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(rec.i(), bits(ZMELL(k)));
    EXPECT_EQ(rec.r(), ZMELL(4));
    EXPECT_EQ(rec.r(), ZMELL(5));
  }
  RecordIn rec;
  // One end-of-file mark closes the tape and nothing follows it.
  EXPECT_EQ(g.read(rec), TapeRead::EndOfFile);
  EXPECT_EQ(g.read(rec), TapeRead::EndOfTape);
  // The work tape stands after its cantilever end record.
  EXPECT_EQ(work().read(rec), TapeRead::EndOfFile);
}

// The typed readers, taken as link 4 (arch section) and link 3 (passing
// over the arch section, then the cantilever section) take the tape.
TEST_F(GeometryTape, ReadersOfTheAnalysisLinksTakeTheTapeBack) {
  // Uses the typed readers in two passes over one tape. The ASSERTs stop the test at the first
  // failed read, since every later read would then meet the wrong record.
  writeWorkTape();
  DC0003(src);
  Tape& g = geo();

  g.rewind();
  Identification id;
  ASSERT_EQ(readIdentification(g, kArchIdWord, id), TapeStatus::Ok);
  EXPECT_EQ(id.sum(), kArchIdSum);
  EXPECT_EQ(id.problem, kProblem);
  ArchGeneral ag;
  ASSERT_EQ(readArchGeneral(g, ag), TapeStatus::Ok);
  EXPECT_EQ(std::string(ag.damnam.c, 30), kDamName);
  EXPECT_EQ(ag.groutedArches, 2);
  EXPECT_EQ(ag.comm(15), 4.3f);
  ArchAbutments ab;
  ASSERT_EQ(readArchAbutments(g, ab), TapeStatus::Ok);
  EXPECT_EQ(ab.AABUTR(64), src.arch.AABUTR(64));
  for (const auto& s : sides) {
    // Declared inside the loop so that values of the side before cannot satisfy the checks.
    ArchSideHeader h;
    ArchSideData d;
    ASSERT_EQ(readArchSideHeader(g, h), TapeStatus::Ok);
    ASSERT_FALSE(h.isEnd());
    EXPECT_EQ(h.sections, s.h.sections);
    // Takes the header because the array lengths come from it, and also reads the separate DELRE
    // record when the header counts any values.
    ASSERT_EQ(readArchSideData(g, h, d), TapeStatus::Ok);
    // The last entries are compared because an error in any length before them would shift them.
    EXPECT_EQ(d.STATON(h.sections + 1), s.d.STATON(s.h.sections + 1));
    EXPECT_EQ(d.THCK(h.thicknesses), s.d.THCK(s.h.thicknesses));
    for (int k = 1; k <= h.delreCount; ++k) EXPECT_EQ(d.DELRE(k), s.d.DELRE(k));
  }
  // The end record is taken with the header reader; isEnd() has to be asked before its other items
  // are used as counts.
  ArchSideHeader end;
  ASSERT_EQ(readArchSideHeader(g, end), TapeStatus::Ok);
  EXPECT_TRUE(end.isEnd());
  EXPECT_EQ(end.elevation, 1000.0f);

  g.rewind();
  ASSERT_EQ(readIdentification(g, kArchIdWord, id), TapeStatus::Ok);
  ASSERT_EQ(readArchGeneral(g, ag), TapeStatus::Ok);
  ASSERT_EQ(readArchAbutments(g, ab), TapeStatus::Ok);
  // Passes over the sides and also the arch end record, so the cantilever identification is the
  // next one read.
  ASSERT_EQ(skipArchSides(g), TapeStatus::Ok);
  ASSERT_EQ(readIdentification(g, kCantileverIdWord, id), TapeStatus::Ok);
  EXPECT_EQ(id.sum(), kCantileverIdSum);
  CantileverGeneral cg;
  ASSERT_EQ(readCantileverGeneral(g, cg), TapeStatus::Ok);
  EXPECT_EQ(cg.NCTO, 3);
  EXPECT_EQ(cg.NPTL, 4);
  EXPECT_EQ(cg.BASEL, 900.0f);
  EXPECT_EQ(std::string(cg.versionDate.c, 12), "02/20/76    ");
  CantileverConstants kc;
  // The general record must be read first: its NCTO gives the length of the first three arrays.
  ASSERT_EQ(readCantileverConstants(g, cg.NCTO, kc), TapeStatus::Ok);
  EXPECT_EQ(kc.CTL03(3), src.cantilever.CTL03(3));
  EXPECT_EQ(kc.ELEVR(15), src.cantilever.ELEVR(15));
  std::vector<int32_t> numbers;
  for (;;) {
    CantileverHeader h;
    ASSERT_EQ(readCantileverHeader(g, h), TapeStatus::Ok);
    if (h.isEnd()) break;
    CantileverData d;
    ASSERT_EQ(readCantileverData(g, h, d), TapeStatus::Ok);
    // The count of cantilevers read so far is the index of the expected one, so this has to come
    // before the push_back below.
    const auto& c = cantilevers[numbers.size()];
    EXPECT_EQ(d.TRE(h.NSEC), c.d.TRE(c.h.NSEC));
    EXPECT_EQ(d.ZLG(h.NPT()), c.d.ZLG(c.h.NPT()));
    numbers.push_back(h.number);
  }
  EXPECT_EQ(numbers, (std::vector<int32_t>{20, 21, 19}));
}

// A work tape the copy cannot take: the reason on the listing, status 99,
// and a geometry tape of one identification record with 9898 in place of
// whatever unit 3 held.
TEST_F(GeometryTape, CopyAbandonsOnMissingShortOrOversizedWorkRecords) {
  // prepare leaves a faulty work tape, or changes src, and reason is the full listing line DC0003
  // must print for it.
  struct Case {
    const char* name;
    std::function<void()> prepare;
    std::string reason;
  };
  auto archSectionOnly = [this] {
    for (const auto& s : sides) writeArchSide(work(), s.h, s.d);
    writeArchEnd(work(), ZMELL);
  };
  const std::vector<Case> cases = {
      {"empty work tape", [] {}, " THE GEOMETRY WORK TAPE ENDS WHERE ITS ARCH-SIDE HEADER RECORD SHOULD STAND."},
      {"no arch end record",
       [this] {
         // One complete side and then the mark: after a side the copy looks for a further header
         // or the arch end record and finds neither.
         writeArchSide(work(), sides[0].h, sides[0].d);
         work().endfile();
       },
       " THE GEOMETRY WORK TAPE ENDS WHERE ITS ARCH-SIDE HEADER RECORD SHOULD STAND."},
      {"short header",
       [this] {
         // Three items of the sixteen a header needs.
         RecordOut rec;
         rec.r(1000.0f).i(1).i(0);
         work().write(rec);
       },
       " THE ARCH-SIDE HEADER RECORD ON THE GEOMETRY WORK TAPE IS SHORT."},
      {"short arch data",
       [this] {
         writeArchSideHeader(work(), sides[0].h);
         RecordOut rec;
         // Only the three stations of the two sections; the record should have 14 items.
         rec.reals(sides[0].d.STATON.data(), 3);
         work().write(rec);
       },
       " THE ARCH-SIDE DATA RECORD OF ARCH 1, LEFT SIDE, ON THE GEOMETRY WORK TAPE IS SHORT."},
      {"fifteen sections",
       [this] {
         // The data record is too short for 15 sections as well, yet the message must name the
         // section count: the limit is checked before the length.
         ArchSideHeader h = sideHeader(1, 0, 1000.0f, 15, 1);
         writeArchSideHeader(work(), h);  // as a writer without the refusal would
         RecordOut rec;
         rec.reals(sideData(h, 1.0f).STATON.data(), 16);
         work().write(rec);
       },
       " THE ARCH-SIDE RECORDS OF ARCH 1, LEFT SIDE, AT ELEVATION 1000.00, HOLD 15 SECTIONS, BUT THE GEOMETRY "
       "TAPE CARRIES 0 TO 14."},
      {"no cantilever section", archSectionOnly,
       " THE GEOMETRY WORK TAPE ENDS WHERE ITS CANTILEVER HEADER RECORD SHOULD STAND."},
      {"short cantilever data",
       [&, this] {
         archSectionOnly();
         writeCantileverHeader(work(), cantilevers[0].h);
         RecordOut rec;  // fewer items than three points need
         rec.reals(cantilevers[0].d.CT.data(), 5);
         work().write(rec);
       },
       " THE CANTILEVER DATA RECORD OF CANTILEVER 20 ON THE GEOMETRY WORK TAPE IS SHORT."},
      {"fourteen crown entries",
       [this] {
         // The work tape is complete here; the fault lies only in the count passed through src.
         writeWorkTape();
         src.NCTO = 14;
       },
       " THE CANTILEVER CONSTANTS RECORD HOLDS 14 CROWN ENTRIES, BUT THE GEOMETRY TAPE CARRIES 0 TO 13."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Five old records make the later check of records() meaningful: a count of 1 shows that they
    // are gone, not merely overwritten at the front.
    for (int k = 0; k < 5; ++k) writeIdentification(geo(), 414, 3);  // an earlier problem's tape
    c.prepare();
    // The writers leave the tape behind their last record, and the copy has to meet the prepared
    // records from the first.
    work().rewind();
    rcb.status = 0;
    DC0003(src);
    EXPECT_EQ(rcb.status, 99);
    EXPECT_TRUE(listed(c.reason));
    EXPECT_TRUE(listed(" THE GEOMETRY TAPE IS NOT MADE AND THE PROBLEM IS ABANDONED."));
    EXPECT_EQ(geo().records(), 1u);
    // The tape is left rewound, which is why the mark can be read next without a rewind.
    EXPECT_EQ(geo().position(), 0u);
    expectIdentification(next(geo()), 414, 9898);
  }
}

// A problem whose geometry was not computed keeps going, but its geometry
// tape carries only the abandoned-problem mark, never an earlier dam's.
TEST_F(GeometryTape, NoGeometryComputedLeavesOnlyTheAbandonedMark) {
  for (int k = 0; k < 5; ++k) writeIdentification(geo(), 414, 3);  // an earlier problem's tape
  // The work tape is complete and readable, so only MAINIO(6) can make the copy refuse it.
  writeWorkTape();                                                 // and its work tape
  work().rewind();
  MAINIO(6) = 0;
  rcb.status = 0;
  DC0003(src);
  // The status stays 0, unlike the 99 of a copy that fails: the problem continues without a
  // geometry.
  EXPECT_EQ(rcb.status, 0);
  EXPECT_TRUE(listed(" NO GEOMETRY WAS COMPUTED FOR THIS PROBLEM: THE GEOMETRY WORK TAPE HOLDS NONE OF ITS RECORDS."));
  EXPECT_EQ(geo().records(), 1u);
  expectIdentification(next(geo()), 414, 9898);
}

// The readers of the analysis links report what they cannot take and do
// not read beyond it.
TEST_F(GeometryTape, ReadersReportMissingShortAndOversizedRecords) {
  // write runs first on an empty tape, then read from its start; expected is what the reader must
  // return.
  struct Case {
    const char* name;
    std::function<TapeStatus(Tape&)> read;  // on a tape written by write
    std::function<void(Tape&)> write;
    TapeStatus expected;
  };
  const ArchSideHeader two = sideHeader(1, 0, 1000.0f, 2, 2, 2);
  const CantileverHeader three = cantileverHeader(20, 3);
  const std::vector<Case> cases = {
      {"identification on an empty tape",
       [](Tape& t) {
         Identification id;
         return readIdentification(t, kArchIdWord, id);
       },
       [](Tape&) {}, TapeStatus::Missing},
      {"identification at an end-of-file mark",
       [](Tape& t) {
         Identification id;
         return readIdentification(t, kArchIdWord, id);
       },
       [](Tape& t) { t.endfile(); }, TapeStatus::Missing},
      {"cantilever identification where the arch identification stands",
       [](Tape& t) {
         // The record has the right length but another word, which must be told apart from a
         // missing or short one.
         Identification id;
         return readIdentification(t, kArchIdWord, id);
       },
       [](Tape& t) { writeIdentification(t, kCantileverIdWord, 1); }, TapeStatus::Foreign},
      {"general record in place of an identification",
       [](Tape& t) {
         // An identification has 44 bytes, the general record 250.
         ArchGeneral g;
         return readArchGeneral(t, g);
       },
       [](Tape& t) { writeIdentification(t, 414, 1); }, TapeStatus::Short},
      {"header of 15 items",
       [](Tape& t) {
         ArchSideHeader h;
         return readArchSideHeader(t, h);
       },
       [](Tape& t) {
         RecordOut rec;
         for (int k = 0; k < 15; ++k) rec.i(0);
         t.write(rec);
       },
       TapeStatus::Short},
      {"side data without its DELRE record",
       [&](Tape& t) {
         ArchSideData d;
         return readArchSideData(t, two, d);
       },
       [&](Tape& t) {
         // The header written into the data call counts no DELRE values, so their record is left
         // out, while the reader is told to expect two and meets the end-of-file mark.
         ArchSideHeader none = two;
         none.delreCount = 0;
         writeArchSideData(t, none, sideData(two, 1.0f));
         t.endfile();
       },
       TapeStatus::Missing},
      {"side of 15 sections",
       [](Tape& t) {
         // The record on the tape is far too short as well; the answer must still be OverLimit,
         // because the count is refused before any reading.
         ArchSideData d;
         return readArchSideData(t, sideHeader(1, 0, 1000.0f, 15, 1), d);
       },
       [](Tape& t) { writeIdentification(t, 414, 1); }, TapeStatus::OverLimit},
      {"cantilever data for fewer points",
       [&](Tape& t) {
         // Read only to step over the header. The data behind it have two sections, or 33 items,
         // where the reader is told three, or 52.
         CantileverHeader h;
         readCantileverHeader(t, h);
         CantileverData d;
         return readCantileverData(t, three, d);  // a header of three points
       },
       [&](Tape& t) {
         CantileverHeader h = three;
         h.NSEC = 2;
         writeCantilever(t, h, cantileverData(h, 1.0f));
       },
       TapeStatus::Short},
      {"cantilever of 18 points",
       [&](Tape& t) {
         CantileverData d;
         return readCantileverData(t, cantileverHeader(20, 18), d);
       },
       [](Tape& t) { writeIdentification(t, 313, 1); }, TapeStatus::OverLimit},
      {"constants of 14 crown entries",
       [](Tape& t) {
         CantileverConstants k;
         return readCantileverConstants(t, 14, k);
       },
       [](Tape& t) { writeIdentification(t, 313, 1); }, TapeStatus::OverLimit},
      {"arch section with a short data record", [](Tape& t) { return skipArchSides(t); },
       [&](Tape& t) {
         // The header calls for 14 items and the record has one: passing over the sides still
         // checks the length of their data.
         writeArchSideHeader(t, two);
         RecordOut rec;
         rec.r(1.0f);
         t.write(rec);
       },
       TapeStatus::Short},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A tape of the case's own, apart from the one units::tape(3) returns, so no case sees
    // another's records.
    Tape t(3);
    c.write(t);
    t.rewind();
    size_t before = t.position();
    EXPECT_EQ(c.read(t), c.expected);
    // An oversized record is refused before it is read.
    if (c.expected == TapeStatus::OverLimit) {
      EXPECT_EQ(t.position(), before);
    }
  }
}

// A record the tape or its readers cannot carry is refused: message,
// status 99, nothing written. The largest records the tape carries pass.
TEST_F(GeometryTape, WritersRefuseRecordsBeyondTheTapeLimits) {
  struct Case {
    const char* name;
    std::function<bool(Tape&)> write;
    bool accepted;
    std::string message;
  };
  // Builds a writer for the given counts. The inner function captures by value because s, m and r
  // are gone when it is called.
  auto side = [](int s, int m, int r) {
    return [=](Tape& t) {
      ArchSideHeader h = sideHeader(3, 1, 1234.5f, s, 1, r);
      // Replaces the count sideHeader derives, so that thicknesses can be tried at their limit
      // independently of the sections.
      h.thicknesses = m;
      // Empty data are enough, since acceptance depends on the header's counts and not on the
      // values.
      return writeArchSide(t, h, ArchSideData{});
    };
  };
  auto cantilever = [](int n) {
    return [=](Tape& t) { return writeCantilever(t, cantileverHeader(22, n), CantileverData{}); };
  };
  const std::string tail = ", BUT THE GEOMETRY TAPE CARRIES ";
  const std::string arch3 = " THE ARCH-SIDE RECORDS OF ARCH 3, RIGHT SIDE, AT ELEVATION 1234.50, HOLD ";
  const std::vector<Case> cases = {
      {"15 sections", side(15, 16, 0), false, arch3 + "15 SECTIONS" + tail + "0 TO 14."},
      {"14 sections, 289 thicknesses, 10 DELRE values", side(14, 289, 10), true, ""},
      {"290 thicknesses", side(14, 290, 0), false, arch3 + "290 THICKNESS VALUES" + tail + "0 TO 289."},
      {"11 DELRE values", side(2, 3, 11), false, arch3 + "11 DELRE VALUES" + tail + "0 TO 10."},
      {"negative section count", side(-1, 0, 0), false, arch3 + "-1 SECTIONS" + tail + "0 TO 14."},
      {"17 section points", cantilever(17), true, ""},
      {"18 section points", cantilever(18), false,
       " THE RECORDS OF CANTILEVER 22 HOLD 18 SECTION POINTS" + tail + "1 TO 17."},
      {"no section point", cantilever(0), false,
       " THE RECORDS OF CANTILEVER 22 HOLD 0 SECTION POINTS" + tail + "1 TO 17."},
      {"13 crown entries", [](Tape& t) { return writeCantileverConstants(t, 13, CantileverConstants{}); }, true, ""},
      {"14 crown entries", [](Tape& t) { return writeCantileverConstants(t, 14, CantileverConstants{}); }, false,
       " THE CANTILEVER CONSTANTS RECORD HOLDS 14 CROWN ENTRIES" + tail + "0 TO 13."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts every case afresh; a refusal message left from the case before would fail the
    // empty-listing check of an accepted one.
    SetUp();
    rcb.status = 0;
    Tape t(4);
    EXPECT_EQ(c.write(t), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(rcb.status, 0);
      // At least one, because the number depends on the writer: a side with DELRE values takes
      // three records, the constants one.
      EXPECT_GE(t.records(), 1u);
      EXPECT_TRUE(units::listing().lines().empty());
    } else {
      EXPECT_EQ(rcb.status, 99);
      // Not even the header may reach the tape: all counts are checked before the first record is
      // written.
      EXPECT_EQ(t.records(), 0u);
      EXPECT_TRUE(listed(c.message));
      EXPECT_TRUE(listed(" THE RECORD IS NOT WRITTEN AND THE PROBLEM IS ABANDONED."));
    }
  }
}

TEST_F(GeometryTape, StatisticsSummaryTakesThePlaceOfTheEndOfFileMark) {
  // Many values sit in the first or last entry of their array, such as YT(1), XT(60) and DRRC(30),
  // so a wrong length or order on the tape moves them.
  StatisticsSummary s;
  s.caseNumber = 2;
  s.problem = kProblem;
  s.itemp5 = 9;
  s.damnam.set(kDamName);
  s.versionDate.set("02/20/76    ");
  s.height = 300.0f;
  s.downstreamOverhangElevation = 1150.0f;
  s.DRRC(30) = 0.25f;
  s.grtel = 1180.0f;
  s.ZMELR(15) = 1199.0f;
  s.XT(60) = -12.0f;
  s.YT(1) = 900.0f;
  s.ERR(15) = 3.0e8f;
  s.MELNOR(2) = -4;
  s.baseThickness = 61.5f;

  // After a copy: the mark is replaced and the tape rewound.
  writeWorkTape();
  DC0003(src);
  const size_t records = geo().records();
  appendStatisticsSummary(geo(), s);
  // The count includes the closing mark. It stays the same because the summary replaces that mark
  // instead of following it.
  EXPECT_EQ(geo().records(), records);
  EXPECT_EQ(geo().position(), 0u);
  // Skips records - 1 records, which leaves the tape in front of the last one, the summary.
  for (size_t k = 1; k < records; ++k) geo().skipRecord();
  StatisticsSummary back;
  ASSERT_EQ(readStatisticsSummary(geo(), back), TapeStatus::Ok);
  EXPECT_EQ(back.itemp5, 9);
  EXPECT_EQ(std::string(back.damnam.c, 30), kDamName);
  EXPECT_EQ(back.downstreamOverhangElevation, 1150.0f);
  EXPECT_EQ(back.DRRC(30), 0.25f);
  EXPECT_EQ(back.grtel, 1180.0f);
  EXPECT_EQ(back.ZMELR(15), 1199.0f);
  EXPECT_EQ(back.XT(60), -12.0f);
  EXPECT_EQ(back.YT(1), 900.0f);
  EXPECT_EQ(back.ERR(15), 3.0e8f);
  EXPECT_EQ(back.MELNOR(2), -4);
  EXPECT_EQ(back.baseThickness, 61.5f);
  RecordIn rec;
  // The tape now ends directly after the summary, without an end-of-file mark.
  EXPECT_EQ(geo().read(rec), TapeRead::EndOfTape);

  // Items in order: 20 integers, 58 characters, 17 reals, 4 x 30, 11 reals,
  // 14 x 15, the constant 57.29578 (item 71), 2 x 60, 12 x 15, 6 reals.
  geo().rewind();
  for (size_t k = 1; k < records; ++k) geo().skipRecord();
  rec = next(geo());
  // The sum is 2798 bytes.
  EXPECT_EQ(rec.size(), (size_t)(20 * 4 + 58 + 17 * 4 + 120 * 4 + 11 * 4 + 210 * 4 + 4 + 120 * 4 + 180 * 4 + 6 * 4));
  EXPECT_EQ(rec.i(), 2);
  EXPECT_EQ(rec.i(), kProblem);
  // Two of the 20 integers are read above; these are the other 18.
  rec.skip(18);
  EXPECT_EQ(rec.chars(30), kDamName);
  // The rest of the 58 characters after the dam name, read as text because skip() counts words.
  rec.chars(28);
  EXPECT_EQ(rec.r(), 300.0f);
  // The 16 reals after the height and the three groups behind them, 357 words in all, lead up to
  // the constant.
  rec.skip(16 + 120 + 11 + 210);
  EXPECT_EQ(rec.r(), 57.29578f);
  EXPECT_EQ(rec.r(), 0.0f);  // XT(1)

  // Without a geometry tape the summary becomes the only record of unit 3.
  Tape empty(3);
  // There is no mark to replace here, so the summary is simply written and can be read back at
  // once, without a rewind by the caller.
  appendStatisticsSummary(empty, s);
  EXPECT_EQ(empty.records(), 1u);
  ASSERT_EQ(readStatisticsSummary(empty, back), TapeStatus::Ok);
  EXPECT_EQ(back.problem, kProblem);
}

}  // namespace
}  // namespace korva::link1
