// The mass branch's entry, the identification of the geometry tape with
// the top arch's abutments, the cantilever geometry on the grid with its
// listing, and the mass tape's first two records.
#include "organize/mass_branch.h"

#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/physical_constants.h"
#include "common/run_control.h"
#include "common/units.h"
#include "organize/block_masses.h"
#include "organize/link5_common.h"
#include "tapes/geometry_tape.h"
#include "tapes/mass_tape.h"

namespace korva::link5 {

namespace {

using fmt::F;
using fmt::I;
using fmt::X;

constexpr int32_t kGeometryTape = 3;
constexpr int32_t kMassTape = 15;
// Elevations that agree to the listing's hundredths are the same arch.
constexpr float kSameElevation = 0.01f;

Tape& geometry() { return units::tape(kGeometryTape); }

// A record of the geometry tape that could not be read: status 1.
bool unread(const std::string& record, TapeStatus s) {
  if (s == TapeStatus::Ok) return false;
  if (s == TapeStatus::Missing) {
    printLine(" THE GEOMETRY TAPE ENDS WHERE THE " + record + " SHOULD STAND.");
  } else {
    printLine(" THE " + record + " ON THE GEOMETRY TAPE IS " + statusText(s) + ".");
  }
  rcb.status = 1;
  return true;
}

void cantileverHeading(int32_t j) {
  blankLines(3);
  printLine(X(50) + "GEOMETRICAL DATA FOR CANTILEVER " + I(j, 2));
  printLine("");
  printLine(X(42) + "ELEVATION" + X(5) + "THICKNESS" + X(5) + "ANGLE PHI" + X(5) + "U.S. RADIUS");
}

void pointLine(const MassBranch& mass, int32_t c, int32_t l) {
  printLine(X(42) + F(mass.ELEV(c, l), 9, 2) + X(5) + F(mass.T(c, l), 9, 2) + X(5) + F(mass.PHI(c, l), 9, 2) + X(5) +
            F(mass.RE(c, l), 9, 2));
}

// The cantilevers a grid holds: numbers 2 to 34 (so that both abutment
// columns lie on it) and at most 13 levels. False (message, status 1)
// otherwise, before anything is stored.
bool fitsGrid(int32_t j, int32_t levels) {
  if (j >= 2 && j <= masstape::kColumns - 1 && levels <= masstape::kLevels) return true;
  printLine(" CANTILEVER" + I(j, 4) + " WITH" + I(levels, 3) +
            " LEVELS DOES NOT FIT THE GRID OF THE MASS MATRIX, WHICH HOLDS CANTILEVERS 2 TO 34 OF AT MOST 13 LEVELS.");
  rcb.status = 1;
  return false;
}

// One cantilever's kept points, the top one at level 1.
void store(MassBranch& mass, int32_t j, const gtape::CantileverHeader& h, const gtape::CantileverData& d,
           int32_t levels) {
  int32_t l = levels;
  for (int32_t i = 1; i <= h.NSEC; ++i) {
    if (d.IPARCH(i) != 0) continue;
    mass.T(j, l) = d.CT(2 * i - 1);
    mass.PHI(j, l) = d.PHI(2 * i - 1);
    mass.ELEV(j, l) = d.ELEVT(i);
    mass.RE(j, l) = d.TRE(i);
    --l;
  }
  mass.NELEV(j) = levels;
}

// Passes over the arch sides up to the arch end record, keeping the
// abutment of the highest arch of each side.
TapeStatus readArchSides(Tape& geo, MassBranch& mass) {
  for (;;) {
    gtape::ArchSideHeader h;
    TapeStatus s = gtape::readArchSideHeader(geo, h);
    if (s != TapeStatus::Ok || h.isEnd()) return s;
    gtape::ArchSideData d;
    s = gtape::readArchSideData(geo, h, d);
    if (s != TapeStatus::Ok) return s;
    if (h.side < 0 || h.side > 1 || h.arch < mass.topAbutment[h.side].arch) continue;
    MassBranch::Abutment& a = mass.topAbutment[h.side];
    a.arch = h.arch;
    a.elevation = h.elevation;
    // The sections run from the abutment to the crown: their widths add up
    // to the abutment's angle from the crown plane.
    float angle = 0.0f;
    for (int32_t k = 1; k <= h.sections; ++k) angle += d.DELPHI(k);
    a.angle = angle * kDegreesPerRadian;
    a.thickness = d.THCK(1);
  }
}

// The abutment column beside the outermost cantilever of a side: the top
// arch's abutment there, on the upstream radius of that cantilever's top.
// False (message, status 1) when the tape holds no side of the top arch.
bool addAbutmentColumn(MassBranch& mass, int32_t column, int32_t outermost, int32_t side) {
  const MassBranch::Abutment& a = mass.topAbutment[side];
  const float top = mass.ELEV(outermost, 1);
  if (a.arch == 0 || std::fabs(a.elevation - top) > kSameElevation) {
    printLine(" THE GEOMETRY TAPE HOLDS NO " + std::string(side == 0 ? "LEFT" : "RIGHT") +
              " SIDE OF THE TOP ARCH AT ELEVATION" + F(top, 8, 2) + ", THE TOP OF CANTILEVER" + I(outermost, 3) +
              ": THE BLOCK BESIDE ITS ABUTMENT CANNOT BE BOUNDED.");
    rcb.status = 1;
    return false;
  }
  mass.T(column, 1) = a.thickness;
  mass.PHI(column, 1) = a.angle;
  mass.RE(column, 1) = mass.RE(outermost, 1);
  mass.ELEV(column, 1) = top;
  mass.NELEV(column) = 1;  // they carry level 1 only
  return true;
}

}  // namespace

void DC1500(Work& w) {
  units::tape(kGeometryTape).rewind();
  units::tape(kMassTape).rewind();
  w.mass = MassBranch{};
  DC1507(w.mass);
  if (rcb.status == 0 && rcb.isym != 0) {
    printLine("");
    printLine(" THE MASS MATRIX NEEDS BOTH HALVES OF THE DAM, BUT THIS DAM IS DESCRIBED AS SYMMETRIC (ISYM=" +
              I(rcb.isym, 2) + ").");
    printLine(" DESCRIBE IT AS NONSYMMETRIC, WITH BOTH HALVES, FOR THE DYNAMIC ANALYSIS.");
    rcb.status = 1;
  }
  if (rcb.status == 0) {
    DPAGE(-1);
    DC1505(w);
    if (rcb.status == 0) DC1504(w);
    if (rcb.status == 0) DC1506(w.mass);
  }
  if (rcb.status != 0) {
    blankLines(3);
    printLine(" THIS ERROR OCCURRED WHILE COMPUTING VALUES FOR THE MASS MATRIX");
  }
  units::tape(kGeometryTape).rewind();
}

void DC1507(MassBranch& mass) {
  rcb.link = 5;
  rcb.prognm.set("   MASS MATRIX COMPUTATION    ");
  Tape& geo = geometry();

  gtape::Identification id;
  const TapeStatus s = gtape::readIdentification(geo, gtape::kArchIdWord, id);
  if (s == TapeStatus::Missing || s == TapeStatus::Short) {
    unread("IDENTIFICATION RECORD", s);
    return;
  }
  rcb.problem = id.problem;
  if (s == TapeStatus::Foreign) {
    blankLines(3);
    printLine(X(5) + "THE INPUT TAPE WAS NOT PROPERLY IDENTIFIED, THE SUM OF THE FIRST 10 WORDS SHOULD ADD TO 4140");
    printLine(X(5) + "THE FIRST 10 WORDS AND SUM ARE SHOWN BELOW");
    std::string line;
    for (int k = 1; k <= 10; ++k) line += I(id.IDRECD(k), 10);
    printLine(line + I(id.sum(), 10) + I(id.problem, 10));
    rcb.status = 1;
    return;
  }

  gtape::ArchGeneral g;
  if (unread("ARCH GENERAL RECORD", gtape::readArchGeneral(geo, g))) return;
  gtape::takeArchGeneral(g, gtape::kArchGeneralForMassBranch);
  mass.groutArches = g.groutedArches;

  gtape::ArchAbutments abutments;
  if (unread("ARCH ABUTMENT RECORD", gtape::readArchAbutments(geo, abutments))) return;
  if (unread("ARCH SECTION", readArchSides(geo, mass))) return;
  // The cantilever section's identification is read but not tested.
  const TapeStatus c = gtape::readIdentification(geo, gtape::kCantileverIdWord, id);
  if (c != TapeStatus::Foreign && unread("CANTILEVER IDENTIFICATION RECORD", c)) return;
  rcb.status = 0;
}

void DC1505(Work& w) {
  MassBranch& mass = w.mass;
  Tape& geo = geometry();
  gtape::CantileverGeneral g;
  if (unread("CANTILEVER GENERAL RECORD", gtape::readCantileverGeneral(geo, g))) return;
  gtape::takeCantileverGeneral(g, gtape::kCantileverGeneralForMassBranch);
  mass.unitWeight = g.UWC;
  mass.baseElevation = g.BASEL;
  gtape::CantileverConstants constants;
  if (unread("CANTILEVER CONSTANTS RECORD", gtape::readCantileverConstants(geo, g.NCTO, constants))) return;

  for (;;) {
    gtape::CantileverHeader h;
    if (unread("CANTILEVER HEADER RECORD", gtape::readCantileverHeader(geo, h))) return;
    if (h.isEnd()) break;
    gtape::CantileverData d;
    if (unread("DATA RECORD OF CANTILEVER" + I(h.number, 3), gtape::readCantileverData(geo, h, d))) return;
    const int32_t j = h.number;
    int32_t levels = h.NSEC;
    for (int32_t i = 1; i <= h.NSEC; ++i)
      if (d.IPARCH(i) != 0) --levels;
    if (!fitsGrid(j, levels)) return;
    store(mass, j, h, d, levels);
    if (j > 20) mass.highest = j;
    if (j < 20) mass.lowest = j;
    if (w.IOC(5) != 0) {
      DPAGE(levels + 6);
      cantileverHeading(j);
      for (int32_t l = 1; l <= levels; ++l) pointLine(mass, j, l);
    }
  }
  if (mass.lowest == 0 || mass.highest == 0) {
    printLine(" THE GEOMETRY TAPE HOLDS NO CANTILEVER " + std::string(mass.lowest == 0 ? "BELOW" : "ABOVE") +
              " THE CROWN (NUMBER 20): THE MASS MATRIX NEEDS BOTH HALVES OF THE DAM.");
    rcb.status = 1;
    return;
  }

  const int32_t hi = mass.highest + 1;
  const int32_t lo = mass.lowest - 1;
  // Cantilevers 21, 22, ... lie on the left side, 19, 18, ... on the right.
  if (!addAbutmentColumn(mass, hi, hi - 1, 0) || !addAbutmentColumn(mass, lo, lo + 1, 1)) return;
  DPAGE(14);
  cantileverHeading(hi);
  pointLine(mass, hi, 1);
  cantileverHeading(lo);
  pointLine(mass, lo, 1);
  rcb.status = 0;
}

void DC1506(const MassBranch& mass) {
  Tape& t = units::tape(kMassTape);
  masstape::Header h = masstape::headerOf();
  h.groutArches = mass.groutArches;
  masstape::writeHeader(t, h);

  masstape::MassData d;
  d.lowest = mass.lowest;
  d.highest = mass.highest;
  d.NELEV = mass.NELEV;
  d.ZMASSW = mass.ZMASSW;
  d.ZMASSC = mass.ZMASSC;
  d.FACEU = mass.FACEU;
  d.FACED = mass.FACED;
  d.totalUpstream = mass.totalUpstream;
  d.totalDownstream = mass.totalDownstream;
  d.totalVolume = mass.totalVolume;
  d.ELEV = mass.ELEV;
  d.PHI = mass.PHI;
  masstape::writeMassData(t, d);
}

}  // namespace korva::link5
