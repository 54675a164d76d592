// Link 1's common data: the design criteria and link-1 switches kept in
// the run control block under link 1's own names, and the link's work
// value (the heading-card values, the per-arch tables of the elevation
// cards, the line description, the arch layout, the abutment points, the
// arch areas, the three-centred tables and properties, the pads, the
// foundation stage's values and the packed abutment constants), which its
// driver creates at entry.
//
// Most design-criteria values are words of the run control block (members
// 15 to 22 and 27 to 53): link 1 keeps its own reals and integers there
// under its own names (its layout of the block), and the later links find
// them in the same words under theirs. The names below read and write
// those words:
//
//   float base = korva::link1::BASEL;      // the base elevation
//   korva::link1::TWELEV = base;           // store into the word
//
// They convert to float (or int32_t) implicitly; where a template needs the
// type (std::max), write static_cast<float>(BASEL).
//
// The work value starts at zero (its declared starting values aside) with
// each call of the driver, and the geometry problems that one call works
// through share it; link 1 clears nothing between those problems except
// where a stage says so.
#pragma once

#include <cstdint>

#include "common/card.h"
#include "common/farray.h"
#include "common/physical_constants.h"
#include "common/run_control.h"
#include "geometry/foundation_pads.h"
#include "geometry/three_centred_properties.h"
#include "geometry/three_centred_tables.h"

namespace korva::link1 {

// The punch unit that takes link 1's card images (file fort.7).
inline constexpr int kPunchUnit = 7;

// Elevations of card 4-0, feet.
inline constexpr RunReal WSEL{27};    // reservoir water surface
inline constexpr RunReal GRTEL{28};   // elevation to which the dam is grouted
inline constexpr RunReal TWELEV{29};  // tail-water surface
inline constexpr RunReal BASEL{30};   // base of the dam
inline constexpr RunReal TOFCON{31};  // top of concrete
inline constexpr RunReal BOFCON{32};  // bottom of concrete

// Card 3-0 values kept in the link words.
inline constexpr RunReal groutingTemperature{33};  // degrees Fahrenheit
inline constexpr RunInt ISILT{34};                 // silt load
inline constexpr RunInt ICE{35};                   // ice load
inline constexpr RunInt ITAIL{36};                 // tail-water load
// 0: one line of centres per face for both sides; non-zero: each side its
// own (1 two-centred, 3 three-centred arches).
inline constexpr RunInt linesOfCentresCode{37};
inline constexpr RunInt temperatureCurve{38};        // uniform temperatures from a curve
inline constexpr RunInt IVARER{39};                  // rock modulus variable by elevation
inline constexpr RunInt stageConstructionDigit{40};  // stage-construction study
inline constexpr RunInt optionDigit13{41};           // kept, not interpreted by link 1
inline constexpr RunInt IDYNEQ{42};                  // resonance method of earthquake loading

// Side flag of the geometry: 0 left side, 1 right side.
inline constexpr RunInt KI{44};

inline constexpr RunReal concreteVolume{47};  // cubic yards, set with the arch areas
inline constexpr RunReal topElevation{48};    // top of the dam on the plane of centres
inline constexpr RunReal UWC{49};             // unit weight of concrete, lb/ft3
inline constexpr RunReal ZLMDA{51};           // earthquake acceleration / g

// The other card 3-0 values are plain members of the run control block:
// IANAL rcb.ianal, ISYM rcb.isym, ITEMP2/3/5 rcb.itemp2/3/5, C rcb.c (per
// degree F), EC rcb.ec (lb/ft2), ZMUC rcb.zmuc, rock modulus
// rcb.rockModulus (lb/ft2), rock Poisson's ratio rcb.rockPoisson, the
// time-dependent earthquake mode rcb.icomm(8).

// The link-1 switches of card 2-0: MAINIO(k) is option digit MIO(40 + k),
// so a later link's option card over MIO(41..70) changes them too.
inline int32_t& MAINIO(int k) {
  if (k < 1 || k > 30) tableOverrun("MAINIO", k, 30);
  return rcb.mio(40 + k);
}

// Built-in option digits, taken when card 1-1 is not asked for.
extern const FArray<int32_t, 40> KIOC;

// Crown station and the rest of the heading cards 3-1 and 4-1 (the
// checking values are in the frames the line description stores).
struct HeadingCards {
  float USPAB = 0.0f;   // upstream projection at the base
  float DSPAB = 0.0f;   // downstream projection at the base
  float B2ABL = 0.0f;   // left downstream line of centres at the base
  float B1ABL = 0.0f;   // left upstream line of centres at the base
  float AXALRL = 0.0f;  // axial radius of the left side, feet
  float BASSTA = 0.0f;  // station of the crown (also COMM(1))
  int32_t ICONVS = 0;   // voussoirs per section requested
  int32_t IDVOIS = 0;   // reduction of voussoirs from one arch to the next
  float B2ABR = 0.0f;   // right downstream line of centres at the base
  float B1ABR = 0.0f;   // right upstream line of centres at the base
  float AXALRR = 0.0f;  // axial radius of the right side, feet
};

// Arches (elevation cards) a dam may have.
inline constexpr int kMaxArches = 15;

using ArchReals = FArray<float, kMaxArches>;
using ArchDigits = FArray<int32_t, kMaxArches>;

struct ArchTables {
  int32_t NELEV = 0;  // arch count: elevation cards read, 1 to 15

  ArchReals ELEVS;    // arch elevation, feet
  ArchDigits ICNTRL;  // procedure control digit (column 6)
  ArchDigits ISUPPL;  // supplementary abutment control digit (column 7)
  ArchDigits IABUT;   // vertical abutment control digit (column 8)
  ArchDigits IWEDGE;  // wedge control digit (column 9)
  ArchDigits IADJUS;  // adjustment control digit (column 10)
  ArchReals PHIL;     // phi angle to the radial abutment, left, degrees
  ArchReals PHIR;     // phi angle to the radial abutment, right, degrees
                      // (0 for a symmetric dam: PHIL holds the mean)
  ArchReals PHIWL;    // phi angle to the wedge, left, degrees
  ArchReals PHIWR;    // phi angle to the wedge, right, degrees
                      // (as punched, also for a symmetric dam)
  ArchReals TL02;     // uniform temperature load (0 when ITEMP2 is 0)
  ArchReals TL03;     // linear temperature load (0 when ITEMP3 is 0)
  // Rock modulus at the left and right abutment of the arch, pounds per
  // square foot when the rock modulus varies by elevation (IVARER non-zero);
  // otherwise the values as punched (psi / 1,000,000), unused.
  ArchReals ERL;
  ArchReals ERR;
};

// Link 1's line description of the dam in the plane of centres: the element
// tables of the upstream face, the downstream face and the lines of centres
// (read from the TYPE 5 cards by DC0104), the reading state, and the
// evaluation words that DC0113 sets at the current elevation for the side
// selected by KI. Every geometry stage of link 1 reads the evaluation words;
// only DC0104 writes the tables.
//
// Lines and their stored frames (the value a line evaluates to):
//   1 J  upstream face              upstream projection = -card abscissa
//   2 K  downstream face            downstream projection = card abscissa
//   3 L  left downstream centres    AXALRL - card abscissa
//   4 M  left upstream centres      AXALRL - card abscissa
//   5 L  right downstream centres   AXALRR - card abscissa
//   6 M  right upstream centres     AXALRR - card abscissa

// Elements of one description over all lines.
inline constexpr int kMaxElements = 60;
// Entries of a line's control tables.
inline constexpr int kLineEntries = 15;
// Entries the evaluation searches (and the most elements a line may have).
inline constexpr int kEvaluatedEntries = 10;

using LineElevations = FArray<float, kLineEntries>;
using LineElements = FArray<int32_t, kLineEntries>;

struct LineDescription {
  // Evaluation words, at the current elevation for the side KI.
  float ELEV = 0.0f;    // current elevation (also the top elevation of a TYPE 5 card)
  float AXIALR = 0.0f;  // side axial radius, AXALRL or AXALRR
  float ZJ = 0.0f;      // upstream projection (line J)
  float ZK = 0.0f;      // downstream projection (line K)
  float ZL = 0.0f;      // downstream line of centres of the side (stored value)
  float ZM = 0.0f;      // upstream line of centres of the side (stored value)
  float RE = 0.0f;      // upstream-face radius about the upstream line of centres
  float RI = 0.0f;      // downstream-face radius about the downstream line of centres
  float D = 0.0f;       // centre offset, ZL - ZM

  // Element tables, element n = 1..60 in the order stored. Straight: lower
  // end abscissa, lower end elevation, slope. Circular: centre abscissa,
  // centre elevation, radius (stored frame).
  FArray<float, kMaxElements> XT;
  FArray<float, kMaxElements> YT;
  FArray<float, kMaxElements> RAD;

  // Line control tables, entry i = the line's i-th element from the bottom:
  // top elevation, and +n (straight element n) or -n (circular element n).
  LineElevations ZJEL, ZKEL, ZLELL, ZMELL, ZLELR, ZMELR;
  LineElements JELMNO, KELMNO, LELNOL, MELNOL, LELNOR, MELNOR;

  // Reading state of DC0104.
  int32_t lineCounter = 0;       // line being read, 1..6
  int32_t elementCount = 0;      // elements stored over all lines
  int32_t lineElementCount = 0;  // elements counted in the current line
  float runningX = 0.0f;         // stored abscissa at the top of the line so far
  float runningY = 0.0f;         // elevation of that top

  // Card words of the last TYPE 5 card (its top elevation goes into ELEV).
  float cardSlope = 0.0f;
  float cardCentreX = 0.0f;
  float cardCentreY = 0.0f;
  float cardRadius = 0.0f;

  // Arc sines and square roots met with an argument outside their domain
  // (beyond round-off) since a caller last set it to 0. The routines print
  // their message and go on with a bounded value; a caller that can abandon
  // the problem clears this word, computes, and tests it.
  int32_t domainFaults = 0;

  // Control tables of line 1..6.
  LineElevations& maxElevations(int line);
  LineElements& elementNumbers(int line);
  const LineElevations& maxElevations(int line) const {
    return const_cast<LineDescription&>(*this).maxElevations(line);
  }
  const LineElements& elementNumbers(int line) const {
    return const_cast<LineDescription&>(*this).elementNumbers(line);
  }
};

// Arch layout of a one- or two-centred dam: the crown tables, the
// cantilever points of both sides and the abutment angles of every arch,
// kept for the later geometry stages.
// Crown entries the crown tables (and the geometry tape) hold.
inline constexpr int kMaxCrownEntries = 13;
// Cantilever points a side may have.
inline constexpr int kMaxCantileverPoints = 30;

struct ArchLayout {
  // Crown tables, one entry per elevation card with procedure control 0
  // or 1, lowest first.
  int32_t NCTO = 0;                       // crown entries
  FArray<float, kMaxCrownEntries> CTO;    // half crown thickness, feet
  FArray<float, kMaxCrownEntries> CELEV;  // elevation, feet
  FArray<float, 15> CTL03;                // linear temperature load, degrees
  int32_t groutedArches = 0;              // entries at or below the grouted-to elevation, less one

  // Cantilever points of each side, as angles about the axis centre
  // (radians), entry 1 the crown cantilever.
  FArray<float, kMaxCantileverPoints> AAAL;
  FArray<float, kMaxCantileverPoints> AAAR;
  int32_t pointsLeft = 0;
  int32_t pointsRight = 0;

  // Arches laid out so far (1 = the lowest); 99 after the end record.
  int32_t archNumber = 0;
  // Voussoirs per section of the arch being laid out.
  int32_t NV = 1;

  // Per elevation card: angle about the axis centre of the abutment point
  // of each side (radians; the wedge midpoint when there is a wedge), the
  // vertical abutment flags and the average thickness of each side of a
  // laid-out arch (feet).
  ArchReals ANGLAL;
  ArchReals ANGLAR;
  ArchDigits IVABTL;
  ArchDigits IVABTR;
  ArchReals TAVEL;
  ArchReals TAVER;
};

// The abutment points of both sides of the dam: one entry per point where
// the dam meets the rock, point 1 the lowest of its side. The abutment
// properties of the geometry (DC0125) fill them for each side; the
// foundation stage may replace them from its abutment point cards, adds the
// tangents of the angle SI and computes the foundation constants from them;
// the geometry tape carries them to the analysis links.
//
// The rock modulus per point is `abut.ERL` / `abut.ERR`: entry i holds the
// modulus of the elevation of point i (lb/ft2 when the rock modulus varies
// by elevation). The per-arch moduli of the elevation cards stay unchanged
// in `arches.ERL` / `arches.ERR` (above).

// Points an abutment may have on one side.
inline constexpr int kMaxAbutmentPoints = 15;

using AbutmentReals = FArray<float, kMaxAbutmentPoints>;
using AbutmentDigits = FArray<int32_t, kMaxAbutmentPoints>;

// Control code of an abutment point: which foundation constants it needs.
enum AbutmentCode : int32_t {
  kArchAndCantilever = 0,  // abutment of an arch and base of a cantilever
  kCantileverOnly = 1,     // no arch abutment on this side: a cantilever base only
  kSupplementary = 2,      // a supplementary point: no constants
  kArchOnly = 3,           // vertical abutment: an arch abutment, no cantilever based there
};

struct AbutmentPoints {
  int32_t NPTL = 0;  // points on the left abutment
  int32_t NPTR = 0;  // points on the right abutment

  AbutmentReals ELEVL, ELEVR;     // elevation of the point, feet
  AbutmentDigits IABUTL, IABUTR;  // control code (AbutmentCode)
  AbutmentReals ZLL, ZLR;         // length from the crown: RO x PHI, feet
  AbutmentReals TAL, TAR;         // arch abutment thickness (across a wedge), feet
  AbutmentReals TCL, TCR;         // cantilever abutment thickness, feet
  AbutmentReals RAXRAL, RAXRAR;   // RAXIS / RA
  AbutmentReals ERL, ERR;         // rock modulus at the point
  AbutmentReals TANSIL, TANSIR;   // tangent of the angle SI (foundation stage)

  // The side's tables, side 0 left, 1 right.
  int32_t& count(int side) { return side == 0 ? NPTL : NPTR; }
  AbutmentReals& elev(int side) { return side == 0 ? ELEVL : ELEVR; }
  AbutmentDigits& code(int side) { return side == 0 ? IABUTL : IABUTR; }
  AbutmentReals& length(int side) { return side == 0 ? ZLL : ZLR; }
  AbutmentReals& archThickness(int side) { return side == 0 ? TAL : TAR; }
  AbutmentReals& cantileverThickness(int side) { return side == 0 ? TCL : TCR; }
  AbutmentReals& raxisOverRa(int side) { return side == 0 ? RAXRAL : RAXRAR; }
  AbutmentReals& rockModulus(int side) { return side == 0 ? ERL : ERR; }
  AbutmentReals& tanSI(int side) { return side == 0 ? TANSIL : TANSIR; }
  int32_t count(int side) const { return side == 0 ? NPTL : NPTR; }
  const AbutmentReals& elev(int side) const { return side == 0 ? ELEVL : ELEVR; }
  const AbutmentDigits& code(int side) const { return side == 0 ? IABUTL : IABUTR; }
  const AbutmentReals& length(int side) const { return side == 0 ? ZLL : ZLR; }
  const AbutmentReals& archThickness(int side) const { return side == 0 ? TAL : TAR; }
  const AbutmentReals& cantileverThickness(int side) const { return side == 0 ? TCL : TCR; }
  const AbutmentReals& raxisOverRa(int side) const { return side == 0 ? RAXRAL : RAXRAR; }
  const AbutmentReals& rockModulus(int side) const { return side == 0 ? ERL : ERR; }
  const AbutmentReals& tanSI(int side) const { return side == 0 ? TANSIL : TANSIR; }
};

// The arches whose area is listed, in the order of the elevation cards.
struct ArchAreas {
  int32_t NAREA = 0;        // listed arches
  FArray<float, 15> AELEV;  // elevation, feet
  FArray<float, 15> AAREA;  // area between the faces, square feet
};

// What the foundation stage of link 1 (the listing's link 2) shares between
// its steps: the contact outline of the dam on the rock, the shape ratio
// B/A of the idealized rectangular contact area, Vogt's constants C1 to C6
// and the card-number word. Valid from the foundation cards to the end of
// the foundation step; the abutment points themselves are above.

// Points the contact outline may have.
inline constexpr int kMaxOutlinePoints = 40;

using OutlineReals = FArray<float, kMaxOutlinePoints>;

struct FoundationState {
  // Contact outline: X runs along the developed contact line from the top
  // of the left abutment down to the lowest point and up the other side
  // (never decreasing, X(1) = 0); Y is the cantilever abutment thickness.
  OutlineReals X, Y;
  int32_t NPTS = 0;   // points of the outline (at most 40)
  OutlineReals AREA;  // AREA(i): area under the outline from X(1) to X(i)

  float BARAT = 0.0f;  // B/A of the idealized rectangle
  // Vogt's constants, printed as K1 to K6 on the basic constants card:
  // C1 ALFA PRIME, C2 DELTA PRIME, C3 BETA PRIME, C4 GAMA C PRIME,
  // C5 GAMA PRIME, C6 ALFA D PRIME.
  FArray<float, 6> C;

  int32_t ICARD = 0;  // card number of the card being tested
};

namespace link2 {

// Link 2's option digits IOC(1) to IOC(40): the words MIO(1) to MIO(40).
inline int32_t& IOC(int k) {
  if (k < 1 || k > 40) tableOverrun("IOC", k, 40);
  return rcb.mio(k);
}

}  // namespace link2

// The packed abutment constants that the geometry tape carries to links 3
// and 4: arch sets of 4 values (ALFA, ALFA2, GAMA, BETA) in 64 words a
// side, cantilever sets of 5 values (DELTA, GAMA CIRCLE, GAMA, ALFA,
// ALFA2) in 60 words left and 55 right. DC0212 clears them for each
// problem: entries beyond the last set are zero, and so is the right side
// of a symmetric dam.
struct AbutmentConstantTables {
  FArray<float, 64> AABUTL, AABUTR;
  FArray<float, 60> CABUTL;
  FArray<float, 55> CABUTR;
};

// The work value of one call of link 1's driver, value-initialised at its
// entry: every table zero, the voussoir count 1.
struct Work {
  HeadingCards heading;
  ArchTables arches;
  LineDescription lines;
  ArchLayout layout;
  AbutmentPoints abut;
  ArchAreas areas;
  // The three-centred geometry's tables and properties, and the pads.
  ThreeCentredTables threeCentred;
  ThreeCentredProperties threeCentredProperties;
  PadDescription pads;
  // The foundation stage's values and the packed abutment constants.
  FoundationState foundation;
  AbutmentConstantTables abutmentConstants;
};

}  // namespace korva::link1
