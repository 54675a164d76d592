// The geometry work tape (unit 4, L2 of link 1) and the geometry tape
// (unit 3, L1 of link 1): the layout of every record, its writer and its
// reader. Link 1 writes the work tape and copies it to the geometry tape
// (DC0003); links 3, 4 and 5 read the geometry tape.
//
// Work tape, in order: per arch side an arch-side header record and an
// arch-side data record (its DELRE group at the end); the arch end record;
// per cantilever a cantilever header record and a cantilever data record;
// the cantilever end record; an end-of-file mark.
//
// Geometry tape, in order: arch identification (ten 414s), arch general
// record, arch abutment record; per arch side its header, its data record
// without the DELRE group and, when it has DELRE values, a DELRE record;
// the arch end record (16 items); cantilever identification (ten 313s),
// cantilever general record, cantilever constants record; per cantilever
// its header and data records; the cantilever end record (6 items); an
// end-of-file mark, which the statistics step replaces by its summary.
//
// Writers refuse a record that needs more than the tape or its readers
// carry: they print the reason, set the status word to 99 (problem
// abandoned) and write nothing. Readers report a record that is missing
// (an end-of-file mark or the end of the tape stands in its place), short
// (fewer items than its layout), beyond the limits, or (identification)
// of another kind; they never read past a record silently.
#pragma once

#include <cstdint>
#include <string>

#include "common/farray.h"
#include "common/run_control.h"
#include "common/tape.h"
#include "tapes/record_items.h"

namespace korva::gtape {

// Identification words: ten 414s head the arch section, ten 313s the
// cantilever section.
inline constexpr int32_t kArchIdWord = 414;
inline constexpr int32_t kArchIdSum = 4140;
inline constexpr int32_t kCantileverIdWord = 313;
inline constexpr int32_t kCantileverIdSum = 3130;
// Problem number of a tape written for an abandoned problem.
inline constexpr int32_t kAbandoned = 9898;
// End mark: second item of the arch end record, first item of the
// cantilever end record (99 or more ends the section).
inline constexpr int32_t kEndMark = 99;
inline constexpr float kArchEndElevation = 1000.0f;

// What the tapes and their readers carry (the smallest room among link 1,
// the copy and links 3, 4 and 5).
inline constexpr int kMaxSections = 14;       // per arch side (15 stations)
inline constexpr int kMaxThicknesses = 289;   // per arch side
inline constexpr int kMaxDelre = 10;          // per arch side (link 4)
inline constexpr int kMaxSectionPoints = 17;  // per cantilever (33 entries)
inline constexpr int kMaxCrownEntries = 13;   // NCTO

// ---- Records of both tapes ----

// Arch identification (ten 414s) or cantilever identification (ten 313s),
// then the problem number.
struct Identification {
  FArray<int32_t, 10> IDRECD;
  int32_t problem = 0;
  int32_t sum() const;
};

// Arch-side header, 16 items. The arch end record is read in this layout
// too: its item 1 is 1000.0, item 2 is 99 and items 3 to 16 carry the
// filler words of the work tape's end record bit for bit.
struct ArchSideHeader {
  float elevation = 0.0f;           // 1  elevation of the arch
  int32_t arch = 0;                 // 2  arch number, 1 = lowest laid out; 99 ends
  int32_t side = 0;                 // 3  KI: 0 left, 1 right
  int32_t verticalAbutment = 0;     // 4  1 = vertical abutment on this side
  int32_t wedge = 0;                // 5  wedge code 0, 1 or 2
  int32_t voussoirs = 0;            // 6  voussoirs per section
  int32_t sections = 0;             // 7  s
  int32_t adjustedPoints = 0;       // 8  same as s
  int32_t thicknesses = 0;          // 9  m = s x voussoirs + 1
  float uniformTemperature = 0.0f;  // 10 degrees F
  float linearTemperature = 0.0f;   // 11 degrees F
  float ALFA = 0.0f;                // 12 wedge angle, radians
  float wedgeIncrement = 0.0f;      // 13 to the midpoint of the face, radians
  float TW = 0.0f;                  // 14 wedge face length, feet
  float BETA = 0.0f;                // 15 radians
  int32_t delreCount = 0;           // 16 r, number of DELRE values
  bool isEnd() const { return arch >= kEndMark; }
};

// The arrays of one arch side, abutment first. Room as link 1's layout
// tables (15 sections, 16 stations); the tape carries at most 14.
struct ArchSideData {
  FArray<float, 16> STATON;   // s + 1 stations
  FArray<float, 15> ARE;      // s extrados radii
  FArray<float, 15> DELPHI;   // s section widths, radians
  FArray<int32_t, 15> ICONT;  // s section control words
  FArray<float, 289> THCK;    // m thicknesses, the crown last
  FArray<float, 20> DELRE;    // r values (three-centred arches)
};

// Cantilever header, 6 items; the cantilever end record is read in this
// layout (item 1 = 99, items 2 to 6 the filler words bit for bit).
struct CantileverHeader {
  int32_t number = 0;  // 1 20 crown, 21.. left, 19.. right; 99 ends
  int32_t NSEC = 0;    // 2 n section points
  int32_t IBASED = 0;  // 3 1 = based on an arch
  int32_t IADJ = 0;    // 4 1 = adjusted
  float WSUSP = 0.0f;  // 5 upstream projection at the reservoir surface
  float TWDSP = 0.0f;  // 6 downstream projection at the tailwater surface
  bool isEnd() const { return number >= kEndMark; }
  int32_t NPT() const { return 2 * NSEC - 1; }
};

// The 14 arrays of one cantilever: NPT entries (points and midpoints) or
// NSEC entries (points), from the base up. Room as link 1's tables.
struct CantileverData {
  FArray<float, 40> CT, USP, PHI;                   // NPT
  FArray<float, 20> BETA, ELEVT;                    // NSEC
  FArray<float, 40> AREA, ZLG;                      // NPT
  FArray<float, 20> ZI, RERAX, RORAX, DZO2, RDRAX;  // NSEC
  FArray<int32_t, 20> IPARCH;                       // NSEC
  FArray<float, 20> TRE;                            // NSEC
};

// Arch general record, 24 items.
struct ArchGeneral {
  FText<30> damnam;               // 1
  FText<4> study;                 // 2
  int32_t caseNumber = 0;         // 3
  FText<12> runDate;              // 4
  int32_t ianal = 0;              // 5
  int32_t isym = 0;               // 6
  float ec = 0.0f;                // 7
  float c = 0.0f;                 // 8
  float zmuc = 0.0f;              // 9
  int32_t itemp2 = 0;             // 10
  int32_t itemp3 = 0;             // 11
  int32_t itemp5 = 0;             // 12
  int32_t groutedArches = 0;      // 13 grouted arch count
  float grtel = 0.0f;             // 14
  int32_t digit13 = 0;            // 15 digit 13 of card 3-0
  float rockModulus = 0.0f;       // 16
  float rockPoisson = 0.0f;       // 17
  FText<12> versionDate;          // 18
  float wsel = 0.0f;              // 19
  float tofcon = 0.0f;            // 20
  int32_t stageConstruction = 0;  // 21 stage-construction digit of card 3-0
  float ucost = 0.0f;             // 22
  FArray<int32_t, 15> icomm;      // 23
  FArray<float, 15> comm;         // 24 COMM(1..14), then the version
};

// Arch abutment record: 64 reals left, 64 right.
struct ArchAbutments {
  FArray<float, 64> AABUTL, AABUTR;
};

// Cantilever general record, 35 items.
struct CantileverGeneral {
  FText<30> damnam;               // 1
  FText<12> runDate;              // 2
  FText<4> study;                 // 3
  int32_t caseNumber = 0;         // 4
  int32_t ianal = 0;              // 5
  int32_t isym = 0;               // 6
  float ec = 0.0f;                // 7
  float zmuc = 0.0f;              // 8
  float c = 0.0f;                 // 9
  float wsel = 0.0f;              // 10
  float twelev = 0.0f;            // 11
  int32_t itemp3 = 0;             // 12
  int32_t problem = 0;            // 13
  int32_t NCTO = 0;               // 14 crown entries
  int32_t NPTL = 0;               // 15 left abutment points
  int32_t NPTR = 0;               // 16 right abutment points
  int32_t ITAIL = 0;              // 17
  int32_t digit13 = 0;            // 18
  int32_t itemp5 = 0;             // 19
  int32_t ISILT = 0;              // 20
  int32_t ICE = 0;                // 21
  float UWC = 0.0f;               // 22
  float grtel = 0.0f;             // 23
  float ZLMDA = 0.0f;             // 24
  float BASEL = 0.0f;             // 25
  float tofcon = 0.0f;            // 26
  float BOFCON = 0.0f;            // 27
  int32_t stageConstruction = 0;  // 28
  float rockModulus = 0.0f;       // 29
  float rockPoisson = 0.0f;       // 30
  int32_t IDYNEQ = 0;             // 31
  float ucost = 0.0f;             // 32
  FText<12> versionDate;          // 33
  FArray<int32_t, 15> icomm;      // 34
  FArray<float, 15> comm;         // 35 COMM(1..14), then the version
};

// Cantilever constants record: the crown tables (NCTO entries each, NCTO
// given by the general record), the cantilever abutment constants and the
// per-point tables of both abutments (always 15 each).
struct CantileverConstants {
  FArray<float, 13> CTO;    // half crown thickness
  FArray<float, 13> CELEV;  // crown elevation
  FArray<float, 15> CTL03;  // linear temperature load
  FArray<float, 60> CABUTL;
  FArray<float, 55> CABUTR;
  FArray<float, 15> TANSIL, TANSIR, RAXRAL, RAXRAR, ELEVL, ELEVR;
};

// Statistics summary record, 91 items, appended behind the cantilever
// section by the statistics step; no link reads it.
struct StatisticsSummary {
  // 1-20
  int32_t caseNumber = 0, problem = 0, ianal = 0, isym = 0, groutedArches = 0, freeCantilevers = 0,
          adjustmentPoints = 0, IN = 0, ITAIL = 0, ISILT = 0, ICE = 0, linesOfCentresCode = 0, IVARER = 0,
          stageConstruction = 0, digit13 = 0, IDYNEQ = 0, NELEV = 0, itemp2 = 0, itemp3 = 0, itemp5 = 0;
  // 21-24
  FText<30> damnam;
  FText<4> study;
  FText<12> runDate;
  FText<12> versionDate;
  // 25-41
  float height = 0.0f, topElevation = 0.0f, slenderness = 0.0f, lengthToHeight = 0.0f, volume = 0.0f, BARAT = 0.0f,
        AXALRL = 0.0f, AXALRR = 0.0f, crestLength = 0.0f, crestChord = 0.0f, crestPU = 0.0f, crestPD = 0.0f,
        crestThickness = 0.0f, upstreamOverhang = 0.0f, upstreamOverhangElevation = 0.0f, downstreamOverhang = 0.0f,
        downstreamOverhangElevation = 0.0f;
  // 42-45
  FArray<float, 30> DTLOTO, DTROTO, DTAVRO, DRRC;
  // 46-56
  float ec = 0.0f, zmuc = 0.0f, c = 0.0f, UWC = 0.0f, rockModulus = 0.0f, rockPoisson = 0.0f, ZLMDA = 0.0f,
        groutingTemperature = 0.0f, wsel = 0.0f, twelev = 0.0f, grtel = 0.0f;
  // 57-70
  FArray<float, 15> TL02, TL03;
  FArray<int32_t, 15> JELMNO, KELMNO, LELNOL, LELNOR, MELNOL, MELNOR;
  FArray<float, 15> ZJEL, ZKEL, ZLELL, ZLELR, ZMELL, ZMELR;
  // 71 is the constant 57.29578, written by the writer
  // 72-73
  FArray<float, 60> XT, YT;
  // 74-85
  FArray<float, 15> ELEVS;
  FArray<int32_t, 15> IABUT, IWEDGE, ICNTRL, ISUPPL, IADJUS;
  FArray<float, 15> PHIL, PHIR, PHIWL, PHIWR, ERL, ERR;
  // 86-91
  float RO15 = 0.0f, arc15 = 0.0f, BL = 0.0f, basePU = 0.0f, basePD = 0.0f, baseThickness = 0.0f;
};

// ---- Limits ----
// Empty when the tape carries the record's counts, else the reason in the
// words of the refusal message.
std::string archSideFault(const ArchSideHeader& h);
std::string cantileverFault(const CantileverHeader& h);
std::string crownFault(int32_t NCTO);

// Prints the refusal of a record (the fault of the functions above) and
// sets the status word to 99.
void refuseRecord(const std::string& fault);

// ---- Work tape ----

// Header and data record of one arch side (data with its DELRE group).
// False (nothing written, message, status 99) when the side needs more
// than the tape carries; the caller then treats the side as failed.
bool writeArchSide(Tape& work, const ArchSideHeader& h, const ArchSideData& d);
// Arch end record: 1000.0, 99, ZMELL(1..15).
void writeArchEnd(Tape& work, const FArray<float, 15>& ZMELL);
// Cantilever end record: 99, ZMELL(1..12); then the end-of-file mark that
// closes the work tape.
void writeCantileverEnd(Tape& work, const FArray<float, 15>& ZMELL);
// The data record of the side that header h announces, DELRE group
// included.
TapeStatus readWorkArchSideData(Tape& work, const ArchSideHeader& h, ArchSideData& d);

// ---- Both tapes ----

// 16 items; also the arch end records.
void writeArchSideHeader(Tape& t, const ArchSideHeader& h);
TapeStatus readArchSideHeader(Tape& t, ArchSideHeader& h);
// Header and data record of one cantilever; refused like writeArchSide.
bool writeCantilever(Tape& t, const CantileverHeader& h, const CantileverData& d);
// 6 items; also the cantilever end record of the geometry tape.
void writeCantileverHeader(Tape& t, const CantileverHeader& h);
TapeStatus readCantileverHeader(Tape& t, CantileverHeader& h);
TapeStatus readCantileverData(Tape& t, const CantileverHeader& h, CantileverData& d);

// ---- Geometry tape ----

// Ten copies of word, then the problem number.
void writeIdentification(Tape& geo, int32_t word, int32_t problem);
// Foreign when the ten words do not sum to ten times word (kArchIdWord or
// kCantileverIdWord); the record is read whole all the same, for a caller
// that lists it.
TapeStatus readIdentification(Tape& geo, int32_t word, Identification& id);
void writeArchGeneral(Tape& geo, const ArchGeneral& g);
TapeStatus readArchGeneral(Tape& geo, ArchGeneral& g);
void writeArchAbutments(Tape& geo, const ArchAbutments& a);
TapeStatus readArchAbutments(Tape& geo, ArchAbutments& a);
// Data record without the DELRE group, then the DELRE record when the
// header announces DELRE values; refused like writeArchSide.
bool writeArchSideData(Tape& geo, const ArchSideHeader& h, const ArchSideData& d);
// The data record and, when r is not 0, the DELRE record.
TapeStatus readArchSideData(Tape& geo, const ArchSideHeader& h, ArchSideData& d);
// Passes over the arch sides up to and including the arch end record,
// reading each record it passes (links 3 and 5).
TapeStatus skipArchSides(Tape& geo);
void writeCantileverGeneral(Tape& geo, const CantileverGeneral& g);
TapeStatus readCantileverGeneral(Tape& geo, CantileverGeneral& g);
// NCTO entries of each crown table; refused (false) when NCTO is beyond 13.
bool writeCantileverConstants(Tape& geo, int32_t NCTO, const CantileverConstants& k);
TapeStatus readCantileverConstants(Tape& geo, int32_t NCTO, CantileverConstants& k);
// Backspaces over the end-of-file mark (nothing at the start of the tape),
// writes the summary record and rewinds the tape.
void appendStatisticsSummary(Tape& geo, const StatisticsSummary& s);
TapeStatus readStatisticsSummary(Tape& geo, StatisticsSummary& s);

// ---- The general records and the run control block ----

// Where a layout of the block keeps the words (members 27 to 53) that the
// general records carry and their readers take back. Link 1 writes the
// records from its own layout (Link1Words); links 3, 4 and 5 take the
// words into the layout of links 3 to 8 (kReaderWords).
struct GeneralWords {
  RunReal WSEL, GRTEL, TOFCON;
  RunInt conditions;  // digit 13 of card 3-0; links 3 and 4: MLTLDS, the additional loading conditions
  RunInt stage;       // the stage-construction digit of card 3-0; links 3 and 4: ISTAGE
};

inline constexpr GeneralWords kReaderWords{runwords::WSEL, runwords::GRTEL, runwords::TOFCON, runwords::MLTLDS,
                                           runwords::ISTAGE};

// Link 1's layout of the words that the general records and the
// statistics summary carry (geometry/geometry_tape_copy.h): the general
// words, and those that the readers keep in their own tables.
struct Link1Words {
  GeneralWords general;
  RunReal TWELEV, BASEL, BOFCON, groutingTemperature, topElevation, UWC, ZLMDA;
  RunInt ITAIL, ISILT, ICE, linesOfCentresCode, IVARER, IDYNEQ, IN;
};

// The items of the arch general record that a reader takes into the
// block. Every reader takes DAMNAM, the study, the case, IANAL, ISYM, EC,
// the version date, WSEL and UCOST.
struct ArchGeneralSelection {
  bool runDate = false;
  bool analysis = false;   // C, ZMUC, ITEMP2/3/5, GRTEL, the conditions, the rock modulus and Poisson's ratio, TOFCON, ISTAGE
  bool archCount = false;  // the grouted arch count, as NOAT
  bool comments = false;   // ICOMM, COMM and the program version
};
// Link 4's first job (DS0407).
inline constexpr ArchGeneralSelection kArchGeneralForFirstJob{.analysis = true, .archCount = true, .comments = true};
// Each further job of link 4 (DS0408): ICOMM and COMM stay the first job's.
inline constexpr ArchGeneralSelection kArchGeneralForFurtherJob{.analysis = true, .archCount = true};
// Link 3 (DC0301), which keeps the arch count in its own tables.
inline constexpr ArchGeneralSelection kArchGeneralForCantilevers{.analysis = true, .comments = true};
// Link 5's mass branch (DC1507), which keeps the arch count in its own
// tables and leaves the analysis words as link 3 left them in the block.
inline constexpr ArchGeneralSelection kArchGeneralForMassBranch{.runDate = true, .comments = true};

// The items of the cantilever general record that a reader takes into
// the block. Every reader takes WSEL; neither takes the run date or the
// problem number, and link 1's own words go to the readers' tables.
struct CantileverGeneralSelection {
  // DAMNAM, the study, the case, IANAL, ISYM, EC, ZMUC, C, ITEMP3, ITEMP5,
  // the conditions, GRTEL, TOFCON, ISTAGE, the rock modulus and Poisson's
  // ratio, UCOST, the version date, ICOMM, COMM and the program version
  bool analysis = false;
};
// Link 3 (DC0301).
inline constexpr CantileverGeneralSelection kCantileverGeneralForCantilevers{.analysis = true};
// Link 5's mass branch (DC1505): WSEL alone.
inline constexpr CantileverGeneralSelection kCantileverGeneralForMassBranch{};

// The general records as the block and link 1's words hold them; the
// counts come from link 1's tables.
ArchGeneral archGeneralOf(const Link1Words& link1, int32_t groutedArches);
CantileverGeneral cantileverGeneralOf(const Link1Words& link1, int32_t NCTO, int32_t NPTL, int32_t NPTR);
// The items of the statistics summary that the block and link 1's words
// hold; the caller adds the statistics and link 1's tables.
StatisticsSummary statisticsSummaryOf(const Link1Words& link1);

// The selected items back into the block, the words into kReaderWords.
void takeArchGeneral(const ArchGeneral& g, const ArchGeneralSelection& items);
void takeCantileverGeneral(const CantileverGeneral& g, const CantileverGeneralSelection& items);

}  // namespace korva::gtape
