// The geometry work tape and the geometry tape: record layouts, their
// writers and readers.
#include "tapes/geometry_tape.h"

#include <string_view>

#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/physical_constants.h"
#include "common/run_control.h"
#include "common/units.h"
#include "tapes/block_items.h"

namespace korva::gtape {

namespace {

using tapes::get;
using tapes::put;

// ---- Layouts ----

template <class IO, class R>
void identificationItems(IO& io, R& x) {
  io(x.IDRECD);
  io(x.problem);
}

// Three of these items, sections, thicknesses and delreCount, set the lengths of the tables in the
// data record that follows. A reader must therefore have this header before it can read the data.
template <class IO, class R>
void archSideHeaderItems(IO& io, R& h) {
  io(h.elevation);
  io(h.arch);
  io(h.side);
  io(h.verticalAbutment);
  io(h.wedge);
  io(h.voussoirs);
  io(h.sections);
  io(h.adjustedPoints);
  io(h.thicknesses);
  io(h.uniformTemperature);
  io(h.linearTemperature);
  io(h.ALFA);
  io(h.wedgeIncrement);
  io(h.TW);
  io(h.BETA);
  io(h.delreCount);
}

// The data record; on the work tape it ends with the DELRE group.
template <class IO, class R>
void archSideDataItems(IO& io, const ArchSideHeader& h, R& d, bool withDelre) {
  const int s = h.sections;
  // The stations number one more than the sections: 14 sections bring 15 stations, and 0 sections
  // still bring one. The tables after it hold one value per section, except THCK, which has its
  // own count.
  io(d.STATON, s + 1);
  io(d.ARE, s);
  io(d.DELPHI, s);
  io(d.ICONT, s);
  io(d.THCK, h.thicknesses);
  // The geometry tape passes false here and carries DELRE as a record of its own. Writer and
  // reader of one tape must pass the same flag.
  if (withDelre) io(d.DELRE, h.delreCount);
}

template <class IO, class R>
void cantileverHeaderItems(IO& io, R& h) {
  io(h.number);
  io(h.NSEC);
  io(h.IBASED);
  io(h.IADJ);
  io(h.WSUSP);
  io(h.TWDSP);
}

template <class IO, class R>
void cantileverDataItems(IO& io, const CantileverHeader& h, R& d) {
  // The tables use two lengths, NSEC and NPT(), and the two kinds are interleaved. A table given
  // the wrong length would shift the items after it, so the count belongs to the item as much as
  // its place does.
  const int n = h.NSEC;
  const int npt = h.NPT();
  io(d.CT, npt);
  io(d.USP, npt);
  io(d.PHI, npt);
  io(d.BETA, n);
  io(d.ELEVT, n);
  io(d.AREA, npt);
  io(d.ZLG, npt);
  io(d.ZI, n);
  io(d.RERAX, n);
  io(d.RORAX, n);
  io(d.DZO2, n);
  io(d.RDRAX, n);
  io(d.IPARCH, n);
  io(d.TRE, n);
}

template <class IO, class R>
void archGeneralItems(IO& io, R& g) {
  io(g.damnam);
  io(g.study);
  io(g.caseNumber);
  io(g.runDate);
  io(g.ianal);
  io(g.isym);
  io(g.ec);
  io(g.c);
  io(g.zmuc);
  io(g.itemp2);
  io(g.itemp3);
  io(g.itemp5);
  io(g.groutedArches);
  io(g.grtel);
  io(g.digit13);
  io(g.rockModulus);
  io(g.rockPoisson);
  io(g.versionDate);
  io(g.wsel);
  io(g.tofcon);
  io(g.stageConstruction);
  io(g.ucost);
  io(g.icomm);
  io(g.comm);
}

template <class IO, class R>
void archAbutmentItems(IO& io, R& a) {
  io(a.AABUTL);
  io(a.AABUTR);
}

// Many items are the same as in the arch general record, but they stand in another order: here the
// run date comes second, there it follows the case number. The two records therefore need separate
// lists, although the copying to and from the run control block is shared.
template <class IO, class R>
void cantileverGeneralItems(IO& io, R& g) {
  io(g.damnam);
  io(g.runDate);
  io(g.study);
  io(g.caseNumber);
  io(g.ianal);
  io(g.isym);
  io(g.ec);
  io(g.zmuc);
  io(g.c);
  io(g.wsel);
  io(g.twelev);
  io(g.itemp3);
  io(g.problem);
  io(g.NCTO);
  io(g.NPTL);
  io(g.NPTR);
  io(g.ITAIL);
  io(g.digit13);
  io(g.itemp5);
  io(g.ISILT);
  io(g.ICE);
  io(g.UWC);
  io(g.grtel);
  io(g.ZLMDA);
  io(g.BASEL);
  io(g.tofcon);
  io(g.BOFCON);
  io(g.stageConstruction);
  io(g.rockModulus);
  io(g.rockPoisson);
  io(g.IDYNEQ);
  io(g.ucost);
  io(g.versionDate);
  io(g.icomm);
  io(g.comm);
}

// NCTO is not in this record. A reader gets it from the cantilever general record, which must
// therefore be read first.
template <class IO, class R>
void cantileverConstantsItems(IO& io, int32_t NCTO, R& k) {
  io(k.CTO, NCTO);
  io(k.CELEV, NCTO);
  io(k.CTL03, NCTO);
  io(k.CABUTL);
  io(k.CABUTR);
  io(k.TANSIL);
  io(k.TANSIR);
  io(k.RAXRAL);
  io(k.RAXRAR);
  io(k.ELEVL);
  io(k.ELEVR);
}

template <class IO, class R>
void summaryItems(IO& io, R& s) {
  io(s.caseNumber);
  io(s.problem);
  io(s.ianal);
  io(s.isym);
  io(s.groutedArches);
  io(s.freeCantilevers);
  io(s.adjustmentPoints);
  io(s.IN);
  io(s.ITAIL);
  io(s.ISILT);
  io(s.ICE);
  io(s.linesOfCentresCode);
  io(s.IVARER);
  io(s.stageConstruction);
  io(s.digit13);
  io(s.IDYNEQ);
  io(s.NELEV);
  io(s.itemp2);
  io(s.itemp3);
  io(s.itemp5);
  io(s.damnam);
  io(s.study);
  io(s.runDate);
  io(s.versionDate);
  io(s.height);
  io(s.topElevation);
  io(s.slenderness);
  io(s.lengthToHeight);
  io(s.volume);
  io(s.BARAT);
  io(s.AXALRL);
  io(s.AXALRR);
  io(s.crestLength);
  io(s.crestChord);
  io(s.crestPU);
  io(s.crestPD);
  io(s.crestThickness);
  io(s.upstreamOverhang);
  io(s.upstreamOverhangElevation);
  io(s.downstreamOverhang);
  io(s.downstreamOverhangElevation);
  io(s.DTLOTO);
  io(s.DTROTO);
  io(s.DTAVRO);
  io(s.DRRC);
  io(s.ec);
  io(s.zmuc);
  io(s.c);
  io(s.UWC);
  io(s.rockModulus);
  io(s.rockPoisson);
  io(s.ZLMDA);
  io(s.groutingTemperature);
  io(s.wsel);
  io(s.twelev);
  io(s.grtel);
  io(s.TL02);
  io(s.TL03);
  io(s.JELMNO);
  io(s.KELMNO);
  io(s.LELNOL);
  io(s.LELNOR);
  io(s.MELNOL);
  io(s.MELNOR);
  io(s.ZJEL);
  io(s.ZKEL);
  io(s.ZLELL);
  io(s.ZLELR);
  io(s.ZMELL);
  io(s.ZMELR);
  // A local variable lets the same line serve both directions. Writing puts the constant; reading
  // takes the word into the local and drops it, which keeps the items after it in their places.
  float degreesPerRadian = kDegreesPerRadian;  // item 71, always this constant
  io(degreesPerRadian);
  io(s.XT);
  io(s.YT);
  io(s.ELEVS);
  io(s.IABUT);
  io(s.IWEDGE);
  io(s.ICNTRL);
  io(s.ISUPPL);
  io(s.IADJUS);
  io(s.PHIL);
  io(s.PHIR);
  io(s.PHIWL);
  io(s.PHIWR);
  io(s.ERL);
  io(s.ERR);
  io(s.RO15);
  io(s.arc15);
  io(s.BL);
  io(s.basePU);
  io(s.basePD);
  io(s.baseThickness);
}

// "... HOLD 15 SECTIONS, BUT THE GEOMETRY TAPE CARRIES 0 TO 14." or empty.
std::string countFault(const std::string& subject, int32_t n, const char* what, int lo, int hi) {
  // Both limits are allowed values, and an empty string means the count fits. Callers use that as
  // their test, so a fault must never be given an empty text.
  if (n >= lo && n <= hi) return {};
  return subject + " " + std::to_string(n) + " " + what + ", BUT THE GEOMETRY TAPE CARRIES " + std::to_string(lo) +
         " TO " + std::to_string(hi) + ".";
}

}  // namespace

int32_t Identification::sum() const { return tapes::wordSum(IDRECD); }

// ---- Limits ----

std::string archSideFault(const ArchSideHeader& h) {
  // The text is built from the header even when nothing is wrong, since the readers use this
  // function just as a test. The counts are tried in turn and only the first that does not fit is
  // reported.
  const std::string subject = "THE ARCH-SIDE RECORDS OF ARCH " + std::to_string(h.arch) + ", " + sideName(h.side) +
                              " SIDE, AT ELEVATION" + fmt::F(h.elevation, 8, 2) + ", HOLD";
  std::string f = countFault(subject, h.sections, "SECTIONS", 0, kMaxSections);
  if (f.empty()) f = countFault(subject, h.thicknesses, "THICKNESS VALUES", 0, kMaxThicknesses);
  if (f.empty()) f = countFault(subject, h.delreCount, "DELRE VALUES", 0, kMaxDelre);
  return f;
}

std::string cantileverFault(const CantileverHeader& h) {
  // The lower limit is 1, so a cantilever without section points is refused, whereas the arch-side
  // counts and the crown entries may be 0.
  return countFault("THE RECORDS OF CANTILEVER " + std::to_string(h.number) + " HOLD", h.NSEC, "SECTION POINTS", 1,
                    kMaxSectionPoints);
}

std::string crownFault(int32_t NCTO) {
  return countFault("THE CANTILEVER CONSTANTS RECORD HOLDS", NCTO, "CROWN ENTRIES", 0, kMaxCrownEntries);
}

void refuseRecord(const std::string& fault) {
  // The 3 matches the three lines printed below, the blank one included, so the two must change
  // together. The function returns normally after setting the status; each writer then has to
  // return false itself.
  DPAGE(3);
  printLine("");
  printLine(" " + fault);
  printLine(" THE RECORD IS NOT WRITTEN AND THE PROBLEM IS ABANDONED.");
  rcb.status = 99;
}

// ---- Work tape ----

bool writeArchSide(Tape& work, const ArchSideHeader& h, const ArchSideData& d) {
  // The counts are checked before the header goes out, so a refusal leaves neither record on the
  // tape. A header without its data record would make the next reader take the following record as
  // this side's data.
  if (std::string f = archSideFault(h); !f.empty()) {
    refuseRecord(f);
    return false;
  }
  writeArchSideHeader(work, h);
  put(work, [&](auto& io) { archSideDataItems(io, h, d, true); });
  return true;
}

void writeArchEnd(Tape& work, const FArray<float, 15>& ZMELL) {
  RecordOut rec;
  // The first two words stand where an arch-side header has its elevation and arch number, so the
  // end record begins in the same form as the headers it follows.
  rec.r(kArchEndElevation).i(kEndMark).reals(ZMELL.data(), 15);
  work.write(rec);
}

void writeCantileverEnd(Tape& work, const FArray<float, 15>& ZMELL) {
  RecordOut rec;
  // The end mark stands where a cantilever header has its number. Only the first 12 of the 15
  // ZMELL values go into this record, unlike the arch end record, and the end-of-file mark follows
  // it.
  rec.i(kEndMark).reals(ZMELL.data(), 12);
  work.write(rec);
  work.endfile();
}

TapeStatus readWorkArchSideData(Tape& work, const ArchSideHeader& h, ArchSideData& d) {
  // The counts in h may themselves come from a tape, so they are checked before they size any
  // transfer into the fixed tables. On OverLimit nothing has been read and the tape still stands
  // before the data record.
  if (!archSideFault(h).empty()) return TapeStatus::OverLimit;
  return get(work, [&](auto& io) { archSideDataItems(io, h, d, true); });
}

// ---- Both tapes ----

void writeArchSideHeader(Tape& t, const ArchSideHeader& h) {
  put(t, [&](auto& io) { archSideHeaderItems(io, h); });
}

TapeStatus readArchSideHeader(Tape& t, ArchSideHeader& h) {
  return get(t, [&](auto& io) { archSideHeaderItems(io, h); });
}

bool writeCantilever(Tape& t, const CantileverHeader& h, const CantileverData& d) {
  // As with the arch sides, the check comes before the first of the two records, so that header
  // and data are written together or not at all.
  if (std::string f = cantileverFault(h); !f.empty()) {
    refuseRecord(f);
    return false;
  }
  writeCantileverHeader(t, h);
  put(t, [&](auto& io) { cantileverDataItems(io, h, d); });
  return true;
}

void writeCantileverHeader(Tape& t, const CantileverHeader& h) {
  put(t, [&](auto& io) { cantileverHeaderItems(io, h); });
}

TapeStatus readCantileverHeader(Tape& t, CantileverHeader& h) {
  return get(t, [&](auto& io) { cantileverHeaderItems(io, h); });
}

TapeStatus readCantileverData(Tape& t, const CantileverHeader& h, CantileverData& d) {
  // NSEC must be proved within its limits before cantileverDataItems uses it as a table length. A
  // refused header leaves the data record unread.
  if (!cantileverFault(h).empty()) return TapeStatus::OverLimit;
  return get(t, [&](auto& io) { cantileverDataItems(io, h, d); });
}

// ---- Geometry tape ----

void writeIdentification(Tape& geo, int32_t word, int32_t problem) {
  Identification id;
  // The same word is repeated through the whole table, and the reader recognises the record by the
  // sum of those words.
  id.IDRECD.fill(word);
  id.problem = problem;
  put(geo, [&](auto& io) { identificationItems(io, id); });
}

TapeStatus readIdentification(Tape& geo, int32_t word, Identification& id) {
  const TapeStatus s = get(geo, [&](auto& io) { identificationItems(io, id); });
  // Ten copies of the word must add up to ten times it: for a word of 3 the sum is 30. Foreign
  // replaces only an Ok status, so a missing or short record is still reported as such. The
  // problem number is not compared here but handed back in id.
  return s == TapeStatus::Ok && id.sum() != 10 * word ? TapeStatus::Foreign : s;
}

void writeArchGeneral(Tape& geo, const ArchGeneral& g) {
  put(geo, [&](auto& io) { archGeneralItems(io, g); });
}

TapeStatus readArchGeneral(Tape& geo, ArchGeneral& g) {
  return get(geo, [&](auto& io) { archGeneralItems(io, g); });
}

void writeArchAbutments(Tape& geo, const ArchAbutments& a) {
  put(geo, [&](auto& io) { archAbutmentItems(io, a); });
}

TapeStatus readArchAbutments(Tape& geo, ArchAbutments& a) {
  return get(geo, [&](auto& io) { archAbutmentItems(io, a); });
}

// Writes the data only; the header has to be put on the tape before it with writeArchSideHeader,
// from the same h. A refusal here thus comes after the header, unlike in writeArchSide.
bool writeArchSideData(Tape& geo, const ArchSideHeader& h, const ArchSideData& d) {
  if (std::string f = archSideFault(h); !f.empty()) {
    refuseRecord(f);
    return false;
  }
  put(geo, [&](auto& io) { archSideDataItems(io, h, d, false); });
  // With a count of 0 there is no DELRE record at all, not an empty one. readArchSideData follows
  // the same rule; if one of the two changed alone, later reads would be one record off.
  if (h.delreCount != 0) put(geo, [&](auto& io) { io(d.DELRE, h.delreCount); });
  return true;
}

TapeStatus readArchSideData(Tape& geo, const ArchSideHeader& h, ArchSideData& d) {
  if (!archSideFault(h).empty()) return TapeStatus::OverLimit;
  TapeStatus s = get(geo, [&](auto& io) { archSideDataItems(io, h, d, false); });
  // Stops here when the first record failed or when the header announces no DELRE record.
  // Otherwise the side is complete only once the second read succeeds, and its status is the one
  // returned.
  if (s != TapeStatus::Ok || h.delreCount == 0) return s;
  return get(geo, [&](auto& io) { io(d.DELRE, h.delreCount); });
}

TapeStatus skipArchSides(Tape& geo) {
  ArchSideData scratch;
  // The sides are read through rather than passed over by a fixed number of records, because a
  // side takes two or three records depending on its DELRE count. Ok means that the end record has
  // been read too, so the tape stands just after it. Any other status comes back at once, with the
  // tape where the failed read left it.
  for (;;) {
    ArchSideHeader h;
    TapeStatus s = readArchSideHeader(geo, h);
    if (s != TapeStatus::Ok || h.isEnd()) return s;
    s = readArchSideData(geo, h, scratch);
    if (s != TapeStatus::Ok) return s;
  }
}

void writeCantileverGeneral(Tape& geo, const CantileverGeneral& g) {
  put(geo, [&](auto& io) { cantileverGeneralItems(io, g); });
}

TapeStatus readCantileverGeneral(Tape& geo, CantileverGeneral& g) {
  return get(geo, [&](auto& io) { cantileverGeneralItems(io, g); });
}

bool writeCantileverConstants(Tape& geo, int32_t NCTO, const CantileverConstants& k) {
  // A count of 0 is accepted: the three crown tables are then empty, and the record holds just the
  // abutment constants that follow them.
  if (std::string f = crownFault(NCTO); !f.empty()) {
    refuseRecord(f);
    return false;
  }
  put(geo, [&](auto& io) { cantileverConstantsItems(io, NCTO, k); });
  return true;
}

TapeStatus readCantileverConstants(Tape& geo, int32_t NCTO, CantileverConstants& k) {
  // NCTO normally comes from the general record on the same tape, so it is checked before it is
  // used as the length of three tables.
  if (!crownFault(NCTO).empty()) return TapeStatus::OverLimit;
  return get(geo, [&](auto& io) { cantileverConstantsItems(io, NCTO, k); });
}

void appendStatisticsSummary(Tape& geo, const StatisticsSummary& s) {
  // The backspace moves over whatever lies just before the current position, and the summary is
  // written from there. The position on entry therefore decides what is replaced. The rewind
  // leaves the tape at its start, so any later writing would need the tape positioned again.
  geo.backspace();
  put(geo, [&](auto& io) { summaryItems(io, s); });
  geo.rewind();
}

TapeStatus readStatisticsSummary(Tape& geo, StatisticsSummary& s) {
  return get(geo, [&](auto& io) { summaryItems(io, s); });
}

// ---- The general records and the run control block ----

namespace {

// The items that both general records carry under the same names and
// that every reader of the arch general record takes.
template <class F, class R>
void generalHeadItems(F f, R& g, const GeneralWords& w) {
  // Each call pairs a record item with its run control word, and f decides the direction: toRecord
  // fills the record, fromRecord fills the block. One list thus serves building and taking back,
  // and a new pair works both ways.
  tapes::studyItems(f, g);
  f(g.ianal, rcb.ianal);
  f(g.isym, rcb.isym);
  f(g.ec, rcb.ec);
  f(g.versionDate, rcb.versionDate);
  f(g.wsel, w.WSEL);
  f(g.ucost, rcb.ucost);
}

// The analysis words that both general records carry under the same
// names.
template <class F, class R>
void generalAnalysisItems(F f, R& g, const GeneralWords& w) {
  f(g.c, rcb.c);
  f(g.zmuc, rcb.zmuc);
  f(g.itemp3, rcb.itemp3);
  f(g.itemp5, rcb.itemp5);
  f(g.grtel, w.GRTEL);
  f(g.digit13, w.conditions);
  f(g.rockModulus, rcb.rockModulus);
  f(g.rockPoisson, rcb.rockPoisson);
  f(g.tofcon, w.TOFCON);
  f(g.stageConstruction, w.stage);
}

// Every item of the arch general record that a reader may take back into
// the block; the words in the layout w.
template <class F, class R>
void archGeneralBlockItems(F f, R& g, const GeneralWords& w, const ArchGeneralSelection& items) {
  generalHeadItems(f, g, w);
  if (items.runDate) f(g.runDate, rcb.runDate);
  if (items.analysis) {
    // itemp2 is named here and not in generalAnalysisItems because the cantilever general record
    // has no such item.
    f(g.itemp2, rcb.itemp2);
    generalAnalysisItems(f, g, w);
  }
  if (items.comments) tapes::commentItems(f, g);
}

// Every item of the cantilever general record that a reader may take back
// into the block.
template <class F, class R>
void cantileverGeneralBlockItems(F f, R& g, const GeneralWords& w, const CantileverGeneralSelection& items) {
  // Without the analysis selection WSEL is the only word taken, and the early return leaves the
  // rest of the block as it was.
  if (!items.analysis) {
    f(g.wsel, w.WSEL);
    return;
  }
  generalHeadItems(f, g, w);
  generalAnalysisItems(f, g, w);
  tapes::commentItems(f, g);
}

}  // namespace

ArchGeneral archGeneralOf(const Link1Words& link1, int32_t groutedArches) {
  ArchGeneral g;
  // The three selections are switched on so that the record gets these items in full. The
  // selection matters for readers, which may want only part of the record.
  archGeneralBlockItems(tapes::toRecord, g, link1.general, {.runDate = true, .analysis = true, .comments = true});
  g.groutedArches = groutedArches;
  return g;
}

CantileverGeneral cantileverGeneralOf(const Link1Words& link1, int32_t NCTO, int32_t NPTL, int32_t NPTR) {
  CantileverGeneral g;
  cantileverGeneralBlockItems(tapes::toRecord, g, link1.general, {.analysis = true});
  g.runDate = rcb.runDate;
  g.problem = rcb.problem;
  // The crown and point counts and the link 1 words below have no pair in
  // cantileverGeneralBlockItems. takeCantileverGeneral does not bring them back, so a reader uses
  // them from the record itself.
  g.NCTO = NCTO;
  g.NPTL = NPTL;
  g.NPTR = NPTR;
  g.twelev = link1.TWELEV;
  g.ITAIL = link1.ITAIL;
  g.ISILT = link1.ISILT;
  g.ICE = link1.ICE;
  g.UWC = link1.UWC;
  g.ZLMDA = link1.ZLMDA;
  g.BASEL = link1.BASEL;
  g.BOFCON = link1.BOFCON;
  g.IDYNEQ = link1.IDYNEQ;
  return g;
}

StatisticsSummary statisticsSummaryOf(const Link1Words& link1) {
  // Sets what link 1 and the run control block know. Computed figures such as height, volume,
  // crest length and base thickness are not set here and must be filled in before
  // appendStatisticsSummary writes the record.
  StatisticsSummary s;
  tapes::studyItems(tapes::toRecord, s);
  s.problem = rcb.problem;
  s.ianal = rcb.ianal;
  s.isym = rcb.isym;
  s.IN = link1.IN;
  s.ITAIL = link1.ITAIL;
  s.ISILT = link1.ISILT;
  s.ICE = link1.ICE;
  s.linesOfCentresCode = link1.linesOfCentresCode;
  s.IVARER = link1.IVARER;
  s.stageConstruction = link1.general.stage;
  s.digit13 = link1.general.conditions;
  s.IDYNEQ = link1.IDYNEQ;
  s.itemp2 = rcb.itemp2;
  s.itemp3 = rcb.itemp3;
  s.itemp5 = rcb.itemp5;
  s.runDate = rcb.runDate;
  s.versionDate = rcb.versionDate;
  s.topElevation = link1.topElevation;
  s.ec = rcb.ec;
  s.zmuc = rcb.zmuc;
  s.c = rcb.c;
  s.UWC = link1.UWC;
  s.rockModulus = rcb.rockModulus;
  s.rockPoisson = rcb.rockPoisson;
  s.ZLMDA = link1.ZLMDA;
  s.groutingTemperature = link1.groutingTemperature;
  s.wsel = link1.general.WSEL;
  s.twelev = link1.TWELEV;
  s.grtel = link1.general.GRTEL;
  return s;
}

void takeArchGeneral(const ArchGeneral& g, const ArchGeneralSelection& items) {
  // The same list as in archGeneralOf, run the other way, with kReaderWords in place of link 1's
  // own words as the target for WSEL, GRTEL and the like.
  archGeneralBlockItems(tapes::fromRecord, g, kReaderWords, items);
  // The arch count lies outside the shared list, so NOAT keeps its value unless the caller selects
  // it.
  if (items.archCount) runwords::NOAT = g.groutedArches;
}

void takeCantileverGeneral(const CantileverGeneral& g, const CantileverGeneralSelection& items) {
  cantileverGeneralBlockItems(tapes::fromRecord, g, kReaderWords, items);
}

}  // namespace korva::gtape
