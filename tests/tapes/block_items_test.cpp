// The records that carry run control words, written from one run control
// block and taken back into another: each reader takes exactly the items
// it names, unchanged, and leaves every other member of the block and the
// node tables as it was.
#include "tapes/block_items.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "common/node_tables.h"
#include "common/run_control.h"
#include "common/stress_tables.h"
#include "tape_bytes.h"
#include "tapes/cantilever_part.h"
#include "tapes/geometry_tape.h"
#include "tapes/mass_tape.h"
#include "tapes/stress_data_file.h"
#include "tapes/stress_reload_tape.h"
#include "tapes/unit_load_tape.h"
#include "test_support.h"

using namespace korva;

namespace {

// A distinct whole number, as a real, in every word of an object: another
// for every seed, and no two places alike.
template <class T>
void fillWords(T& object, int seed) {
  auto* bytes = reinterpret_cast<unsigned char*>(&object);
  for (size_t k = 0; k + 4 <= sizeof(T); k += 4) {
    const float v = (float)(seed * 16384 + (int)(k / 4));
    std::memcpy(bytes + k, &v, 4);
  }
}

// Seed 1 or 2 in the block and the node tables, with counts of a stress
// study that the tables hold.
void fillBlock(int seed) {
  fillWords(rcb, seed);
  fillWords(test::problem().nodes, seed);
  runwords::IDXM1 = 40 + seed;
  runwords::NS = 6 + seed;
  runwords::NU = 11 + seed;
  runwords::IMIN = 10 - seed;
  runwords::IMAX = 16 + seed;
  runwords::NOAT = 5 + seed;
  runwords::LD = 12 + seed;
}

template <class T>
std::string bytesOf(const T& v) {
  return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}

// Every member of the block (the words under the names of links 3 to 8
// where they have one) and of the node tables, as its bytes.
std::map<std::string, std::string> members() {
  std::map<std::string, std::string> m;
#define KORVA_MEMBER(x) m[#x] = bytesOf(rcb.x)
  KORVA_MEMBER(problem);
  KORVA_MEMBER(damnam);
  KORVA_MEMBER(runDate);
  KORVA_MEMBER(prognm);
  KORVA_MEMBER(study);
  KORVA_MEMBER(caseNumber);
  KORVA_MEMBER(link);
  KORVA_MEMBER(ianal);
  KORVA_MEMBER(isym);
  KORVA_MEMBER(status);
  KORVA_MEMBER(reason);
  KORVA_MEMBER(versionDate);
  KORVA_MEMBER(ucost);
  KORVA_MEMBER(page);
  KORVA_MEMBER(itemp2);
  KORVA_MEMBER(itemp3);
  KORVA_MEMBER(itemp5);
  KORVA_MEMBER(c);
  KORVA_MEMBER(ec);
  KORVA_MEMBER(zmuc);
  KORVA_MEMBER(rockModulus);
  KORVA_MEMBER(rockPoisson);
  KORVA_MEMBER(mio);
  KORVA_MEMBER(icomm);
  KORVA_MEMBER(comm);
  KORVA_MEMBER(version);
  KORVA_MEMBER(l1);
  KORVA_MEMBER(l2);
  KORVA_MEMBER(l3);
#undef KORVA_MEMBER
  const std::map<int, std::string> named{{27, "ITANG"}, {28, "MLTLDS"}, {29, "ISTAGE"}, {30, "GRTEL"},
                                         {31, "TOFCON"}, {32, "WSEL"}, {38, "NS"}, {39, "NU"},
                                         {40, "IMIN"}, {41, "IMAX"}, {42, "NOAT"}, {43, "LD"},
                                         {47, "IDXM1"}, {50, "TABUTL"}, {51, "TABUTR"}};
  for (int k = 27; k <= 53; ++k) {
    const auto n = named.find(k);
    m[n != named.end() ? n->second : "word " + std::to_string(k)] = bytesOf(rcb.word(k));
  }
  m["NODEA"] = bytesOf(test::problem().nodes.NODEA);
  m["NODEC"] = bytesOf(test::problem().nodes.NODEC);
  m["MCTL1"] = bytesOf(test::problem().nodes.MCTL1);
  m["MCTL2"] = bytesOf(test::problem().nodes.MCTL2);
  m["MCTL3"] = bytesOf(test::problem().nodes.MCTL3);
  m["CABUT"] = bytesOf(test::problem().nodes.CABUT);
  return m;
}

using Names = std::set<std::string>;
Names operator+(Names a, const Names& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// Link 1's words where the readers take them back, so that a record
// written and read returns each word to its member; link 1's own words in
// members no reader takes.
constexpr gtape::Link1Words kWords{gtape::kReaderWords, {33}, {34}, {35}, {36}, {37}, {39}, {40},
                                   {41}, {43}, {44}, {45}, {46}, {48}, {49}};

// Link 8's stress tables: those a record is written from, those it is
// taken into, and these as they were before.
std::unique_ptr<stresses::StressTables> written, taken, before;

void fillTables() {
  written = std::make_unique<stresses::StressTables>();
  taken = std::make_unique<stresses::StressTables>();
  fillWords(*written, 1);
  fillWords(*taken, 2);
  before = std::make_unique<stresses::StressTables>(*taken);
}

// The seven records of a study as their bytes.
std::vector<std::string> studyRecords(const sdfile::StressStudy& s) {
  Tape t;
  EXPECT_TRUE(sdfile::writeStudy(t, s));
  return test::recordsOf(t);
}

// After a record was taken: the study that the block and the tables now
// hold is expected, and a table that no record carries is as it was.
void expectStudy(const sdfile::StressStudy& expected) {
  EXPECT_EQ(studyRecords(sdfile::studyOf(test::problem().nodes, *taken)), studyRecords(expected));
  EXPECT_EQ(bytesOf(taken->PCLG), bytesOf(before->PCLG));
}

struct Case {
  const char* record;
  // Fills the block with seed 1, writes the record, fills the block with
  // seed 2 and takes the record back.
  std::function<void()> writeAndTake;
  Names takes;  // the members the reader takes from the record
};

const Names kStudy{"damnam", "study", "caseNumber"};
const Names kComments{"icomm", "comm", "version"};
const Names kArchCommon = kStudy + Names{"ianal", "isym", "ec", "versionDate", "WSEL", "ucost"};
const Names kArchAnalysis{"c",      "zmuc",   "itemp2",      "itemp3",      "itemp5", "GRTEL",
                          "MLTLDS", "TOFCON", "rockModulus", "rockPoisson", "ISTAGE"};
const Names kStudyHead = kStudy + Names{"problem", "runDate", "isym", "IDXM1", "NS",    "NU",    "IMIN",
                                        "IMAX",    "NOAT",    "LD",   "TABUTL", "TABUTR", "MCTL1", "NODEA", "NODEC"};

std::function<void()> archGeneral(const gtape::ArchGeneralSelection& items) {
  return [items] {
    fillBlock(1);
    const gtape::ArchGeneral g = gtape::archGeneralOf(kWords, runwords::NOAT);
    fillBlock(2);
    gtape::takeArchGeneral(g, items);
  };
}

std::function<void()> cantileverGeneral(const gtape::CantileverGeneralSelection& items) {
  return [items] {
    fillBlock(1);
    const gtape::CantileverGeneral g = gtape::cantileverGeneralOf(kWords, 5, 6, 7);
    fillBlock(2);
    gtape::takeCantileverGeneral(g, items);
  };
}

const Case kCases[] = {
    {"arch general record, link 4's first job", archGeneral(gtape::kArchGeneralForFirstJob),
     kArchCommon + kArchAnalysis + kComments + Names{"NOAT"}},
    {"arch general record, link 4's further job", archGeneral(gtape::kArchGeneralForFurtherJob),
     kArchCommon + kArchAnalysis + Names{"NOAT"}},
    {"arch general record, link 3", archGeneral(gtape::kArchGeneralForCantilevers),
     kArchCommon + kArchAnalysis + kComments},
    {"arch general record, link 5's mass branch", archGeneral(gtape::kArchGeneralForMassBranch),
     kArchCommon + kComments + Names{"runDate"}},
    {"cantilever general record, link 3", cantileverGeneral(gtape::kCantileverGeneralForCantilevers),
     kArchCommon + kComments + Names{"c", "zmuc", "itemp3", "itemp5", "GRTEL", "MLTLDS", "TOFCON", "ISTAGE",
                                     "rockModulus", "rockPoisson"}},
    {"cantilever general record, link 5's mass branch", cantileverGeneral(gtape::kCantileverGeneralForMassBranch),
     Names{"WSEL"}},
    {"job header of an additional loading condition",
     [] {
       fillBlock(1);
       const ultape::JobHeader h = ultape::jobHeaderOf();
       fillBlock(2);
       ultape::takeJobHeader(h);
     },
     kStudy + Names{"problem", "GRTEL", "WSEL", "TOFCON"}},
    {"control record of the cantilever part, link 5",
     [] {
       fillBlock(1);
       ultape::CantileverControl r = ultape::controlRecordOf();
       r.earthquake = runwords::ITANG;
       fillBlock(2);
       ultape::takeControlRecord(r);
     },
     kStudy + Names{"ec", "ianal", "isym", "zmuc", "problem", "runDate", "WSEL", "MLTLDS", "rockModulus",
                    "rockPoisson", "versionDate", "ISTAGE", "ucost", "ITANG"}},
    {"mass tape header, link 14",
     [] {
       fillBlock(1);
       const masstape::Header h = masstape::headerOf();
       fillBlock(2);
       masstape::takeHeader(h);
     },
     kStudy + kComments + Names{"problem", "runDate", "versionDate", "ucost", "isym", "ianal"}},
    {"stress-data file study",
     [] {
       fillBlock(1);
       fillTables();
       const sdfile::StressStudy s = sdfile::studyOf(test::problem().nodes, *written);
       fillBlock(2);
       sdfile::takeStudy(s, test::problem().nodes, *taken);
       expectStudy(s);
     },
     kStudyHead},
    {"stress reload record",
     [] {
       fillBlock(1);
       fillTables();
       const reload::StressReloadRecord r = reload::reloadRecordOf(test::problem().nodes, *written);
       fillBlock(2);
       reload::takeReloadRecord(r, test::problem().nodes, *taken);
       // The tables the record carries are written's, the study's others
       // stay as they were.
       sdfile::StressStudy expected = sdfile::studyOf(test::problem().nodes, *before);
       sdfile::reloadedTables(tapes::toRecord, expected, *written);
       expectStudy(expected);
     },
     kStudyHead},
};

TEST(BlockItemsTest, EachReaderTakesItsItemsAndLeavesTheRestOfTheBlock) {
  test::resetEngine();
  fillBlock(1);
  const auto first = members();
  fillBlock(2);
  const auto second = members();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.record);
    c.writeAndTake();
    const auto now = members();
    for (const auto& [name, bytes] : now) {
      if (c.takes.count(name) != 0) {
        EXPECT_EQ(bytes, first.at(name)) << name << " is not taken from the record";
      } else {
        EXPECT_EQ(bytes, second.at(name)) << name << " is changed by taking the record";
      }
    }
    for (const std::string& name : c.takes) EXPECT_EQ(now.count(name), 1u) << name;
  }
  test::resetEngine();
}

}  // namespace
