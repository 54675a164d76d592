// The records of the reorganized-data tape: one item list per record for
// its writer and its reader.
#include "tapes/reorganized_data_tape.h"

namespace korva::reorg {

using tapes::archUnitItems;
using tapes::getNumbered;
using tapes::halfArchItems;
using tapes::putNumbered;
using tapes::temperatureItems;

namespace {

constexpr int32_t kCantileverRecord = 2;
constexpr int32_t kInitialRecord = 5;
constexpr int32_t kBaseRecord = 6;
constexpr int32_t kTwistRecord = 7;
constexpr int32_t kThrustRecord = 8;
constexpr int32_t kEarthquakeRecord = 9;
constexpr int32_t kLengthsRecord = 14;

// A stretch of a table by cantilever index, IMIN..IMAX.
template <class IO, class T>
void indexes(IO& io, T& table, const Counts& c) {
  // With imin = 3 and imax = 23 this passes 23 - 3 + 1 = 21 values. An empty range (imax = imin -
  // 1) passes none, and the test keeps table(imin) from being addressed when imin is 26. room
  // checks imax before the subtraction.
  if (c.imax >= c.imin) io.span(&table(c.imin), tapes::room(c.imax, tapes::kIndexes) - c.imin + 1);
}

// The order of these lines is the record's layout for writing, reading and gathering alike, so
// moving one changes the tape and the order of the gathered values. The record carries no counts:
// reading needs the counts it was written with. If it was written with idxm1 = 100 and read with
// 90, ZA would start 10 values too early and everything after it would shift as well.
template <class IO, class R>
void cantileverItems(IO& io, R& r, const Counts& c) {
  const int n = c.idxm1;
  io(r.ZI, n);
  io(r.ZA, n);
  io(r.ZLG, n);
  io(r.ZT, n);
  io(r.ZBETA, n);
  indexes(io, r.RXRAS, c);
  indexes(io, r.SI, c);
  io(r.SUS, n);
  io(r.SDS, n);
  io(r.ELEV, n);
  indexes(io, r.VDIL, c);
  indexes(io, r.VDEL, c);
  // No count is given, so both tables take all 190 entries whatever n is. With n = 100 and 21
  // indexes the record has 12 x 100 + 4 x 21 + 2 x 190 = 1664 reals after its number.
  io(r.PU);
  io(r.PD);
  io(r.PCLG, n);
  io(r.PCI, n);
  io(r.UCT, n);
  io(r.PCT, n);
}

template <class IO, class R>
void initialItems(IO& io, R& r, const Counts& c) {
  io(r.RDFTIL, c.idxm1);
  io(r.WTCN, c.idxm1);
  io(r.ZMIMC, c.idxm1);
}

template <class IO, class R>
void baseItems(IO& io, R& r, const Counts& c) {
  io(r.RBMRRS, c.idxm1);
  io(r.RSRRSI, c.idxm1);
}

template <class IO, class R>
void twistItems(IO& io, R& r, const Counts& c) {
  // Square tables are sized by idxm2, not by the point count idxm1 that the neighbouring records
  // use.
  io(r.THTWCN, c.idxm2);
  io(r.TECCN, c.idxm2);
}

template <class IO, class R>
void quakeItems(IO& io, R& r, const Counts& c) {
  io(r.TDFTEQ, c.idxm1);
  io(r.TSHS, c.idxm1);
}

template <class IO, class R>
void stationItems(IO& io, R& r, const Counts& c) {
  // STATN shrinks with the counts but TOPSTA is always whole. For ki = 2, noat = 10 and ns = 8
  // that is 80 + 35 = 115 reals.
  halfArchItems(io, r.STATN, c);
  io(r.TOPSTA);
}

}  // namespace

// ---- Writers ----

void writeFirstRecord(Tape& t) {
  // The record consists of its number alone.
  putNumbered(t, 1, [](auto&) {});
}

void writeCantileverTables(Tape& t, const CantileverTables& r, const Counts& c) {
  putNumbered(t, kCantileverRecord, [&](auto& io) { cantileverItems(io, r, c); });
}

// Records sharing this layout differ only in their number, so the caller's number is what tells
// them apart on reading.
void writeSquareTable(Tape& t, int32_t number, const SquareTable& q, const Counts& c) {
  putNumbered(t, number, [&](auto& io) { io(q, c.idxm2); });
}

void writeInitialData(Tape& t, const InitialData& r, const Counts& c) {
  putNumbered(t, kInitialRecord, [&](auto& io) { initialItems(io, r, c); });
}

void writeBaseReactions(Tape& t, const BaseReactions& r, const Counts& c) {
  putNumbered(t, kBaseRecord, [&](auto& io) { baseItems(io, r, c); });
}

void writeTwistTables(Tape& t, const TwistTables& r, const Counts& c) {
  putNumbered(t, kTwistRecord, [&](auto& io) { twistItems(io, r, c); });
}

void writeBaseThrusts(Tape& t, const PointTable& TMRRSI, const Counts& c) {
  putNumbered(t, kThrustRecord, [&](auto& io) { io(TMRRSI, c.idxm1); });
}

void writeEarthquakeData(Tape& t, const EarthquakeData& r, const Counts& c) {
  putNumbered(t, kEarthquakeRecord, [&](auto& io) { quakeItems(io, r, c); });
}

void writeArchTemperature(Tape& t, int32_t number, const ArchTemperature& TDATA, const Counts& c) {
  // Any number other than 12 selects components 4 to 6, so the caller must pass 12 or 13.
  const int first = number == 12 ? 1 : 4;
  putNumbered(t, number, [&](auto& io) { temperatureItems(io, TDATA, first, c); });
}

void writeArchLengths(Tape& t, const tapes::HalfArchTable& ZLT, const Counts& c) {
  putNumbered(t, kLengthsRecord, [&](auto& io) { halfArchItems(io, ZLT, c); });
}

// side is indexed by the side number itself, so side[0] is never used. Each pointer used must have
// archTableSize values behind it; room checks that count against the table limit but cannot see
// how long the caller's array is.
void writeArchUnitData(Tape& t, int32_t number, const float* const side[3], const Counts& c) {
  putNumbered(t, number, [&](auto& io) {
    archUnitItems(
        io, [&](int s) { return side[s]; }, c);
  });
}

// The caller picks the number with stationRecord. In a complete analysis 21 is already taken by
// archUnitRecord(2, 1) = 15 + 6 + 0, so the stations move to 33.
void writeStations(Tape& t, int32_t number, const Stations& r, const Counts& c) {
  putNumbered(t, number, [&](auto& io) { stationItems(io, r, c); });
}

// ---- Readers ----

TapeStatus readFirstRecord(Tape& t, int32_t& number) {
  return getNumbered(t, 1, number, [](auto&) {});
}

// The items are taken into r before the number is compared, so a Foreign record has already
// overwritten the tables; use them only after Ok. A Missing record leaves them as they were. With
// values, the same item list runs a second time over the filled tables, after Ok only, and appends
// to the list without clearing it.
TapeStatus readCantileverTables(Tape& t, CantileverTables& r, const Counts& c, int32_t& number,
                                std::vector<float>* values) {
  return getNumbered(
      t, kCantileverRecord, number, [&](auto& io) { cantileverItems(io, r, c); }, values);
}

TapeStatus readSquareTable(Tape& t, int32_t expected, SquareTable& q, const Counts& c, int32_t& number,
                           std::vector<float>* values) {
  return getNumbered(
      t, expected, number, [&](auto& io) { io(q, c.idxm2); }, values);
}

TapeStatus readInitialData(Tape& t, InitialData& r, const Counts& c, int32_t& number, std::vector<float>* values) {
  return getNumbered(
      t, kInitialRecord, number, [&](auto& io) { initialItems(io, r, c); }, values);
}

TapeStatus readBaseReactions(Tape& t, BaseReactions& r, const Counts& c, int32_t& number, std::vector<float>* values) {
  return getNumbered(
      t, kBaseRecord, number, [&](auto& io) { baseItems(io, r, c); }, values);
}

TapeStatus readTwistTables(Tape& t, TwistTables& r, const Counts& c, int32_t& number, std::vector<float>* values) {
  return getNumbered(
      t, kTwistRecord, number, [&](auto& io) { twistItems(io, r, c); }, values);
}

TapeStatus readBaseThrusts(Tape& t, PointTable& TMRRSI, const Counts& c, int32_t& number, std::vector<float>* values) {
  return getNumbered(
      t, kThrustRecord, number, [&](auto& io) { io(TMRRSI, c.idxm1); }, values);
}

TapeStatus readEarthquakeData(Tape& t, EarthquakeData& r, const Counts& c, int32_t& number,
                              std::vector<float>* values) {
  return getNumbered(
      t, kEarthquakeRecord, number, [&](auto& io) { quakeItems(io, r, c); }, values);
}

// The component offset is 1 for either record, since TDATA has room for three components.
// Components 4 to 6 of record 13 therefore land in places 1 to 3, and reading both records into
// one table keeps only the later one.
TapeStatus readArchTemperature(Tape& t, int32_t expected, tapes::ArchPointTable<3>& TDATA, const Counts& c,
                               int32_t& number, std::vector<float>* values) {
  return getNumbered(
      t, expected, number, [&](auto& io) { temperatureItems(io, TDATA, 1, c); }, values);
}

TapeStatus readArchLengths(Tape& t, tapes::HalfArchTable& ZLT, const Counts& c, int32_t& number,
                           std::vector<float>* values) {
  return getNumbered(
      t, kLengthsRecord, number, [&](auto& io) { halfArchItems(io, ZLT, c); }, values);
}

TapeStatus readArchUnitData(Tape& t, int32_t expected, tapes::ArchUnitTable& ZMA, const Counts& c, int32_t& number,
                            std::vector<float>* values) {
  return getNumbered(
      t, expected, number,
      [&](auto& io) {
        // Each side fills its own column from the top. When ki is 2, column 1 keeps its former
        // contents.
        archUnitItems(
            io, [&](int s) { return &ZMA(1, s); }, c);
      },
      values);
}

// expected must follow the same complete or radial choice as the writer, because the number 21
// alone does not tell stations from arch unit data.
TapeStatus readStations(Tape& t, int32_t expected, Stations& r, const Counts& c, int32_t& number,
                        std::vector<float>* values) {
  return getNumbered(
      t, expected, number, [&](auto& io) { stationItems(io, r, c); }, values);
}

}  // namespace korva::reorg
