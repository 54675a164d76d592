// The routines of link 7 that the driver DC0700 calls, and the routines they
// share. Each works on the part of the link's work value (link7_common.h)
// that it is given and reports failure in the status word of the run
// control block (0 done, 1 failed).
#pragma once

#include <cstdint>

#include "adjust/link7_common.h"
#include "common/deflection_maxima.h"
#include "common/node_tables.h"
#include "common/problem_tables.h"
#include "common/run_control.h"

namespace korva::link7 {

// The whole adjustment on the work value w, which DC0700 makes fresh for
// each run: start, cycles, final radial adjustment, record 2 and summary.
void runAdjustment(Work& w, ProblemTables& tables);

// Cycle initialisation: record 1 of the adjusted-load tape (zeros), the
// preset loads, ELEV, ZLT, NEQUS and the first two right-hand members.
void DC0733(Link7Common& c7);

// Solution of the adjustment equations of the type in hand with the factors
// that the coefficient link stored: loads solved in double precision from
// the right-hand members, stored in single precision.
void DC0724(Work& w);
// run := 1 when IOC(12) lets the type in hand take part in the cycle;
// otherwise its loads are set to 0, the message written, run := 0.
void DC0736(Link7Common& c7, int32_t& run);
// Whether IOC(12) = digit (0 to 7) runs adjustment type t.
bool typeRuns(int32_t digit, int32_t t);

// The iterative path that no routine calls: passes over n coefficient
// matrices of the coefficient tape (L3), subtracts one matrix times the
// current loads from the right-hand members of column k, and the two by
// adjustment type.
void DC0701(Link7Common& c7, int32_t k);
void DC0702(int32_t n);
void DC0703(Link7Common& c7);

// Load changes of the type in hand since the previous cycle.
void DV0723(Link7Common& c7, float& rms, float& avgload);

// The three adjustment steps and the effects of the rate of change of twist,
// on the node tables of the run control record.
void DM0710(Link7Common& c7, const NodeTables& nodes);
void DM0711(Link7Common& c7, const NodeTables& nodes);
void DM0712(Link7Common& c7, const NodeTables& nodes);
void DM0713(Link7Common& c7, const NodeTables& nodes);

// Abutment and concentrated loads of type t, and their table under IOC(7).
void DC0730(Link7Common& c7, const NodeTables& nodes, int32_t t);
// Right-hand members of columns p and q corrected for the arch deflections
// of all loads of the type in hand.
void DC0732(Link7Common& c7, const NodeTables& nodes, int32_t p, int32_t q);
// Table of the right-hand members after the step numbered n (7-n).
void DC0731(const Link7Common& c7, int32_t n);

// Deflection comparison of the type in hand. largest is the largest
// absolute load of the type (passed on to the arch plot preparation).
// binding: the comparison counts (a failed limit test raises the
// failed-RMS count of the cracking controls, the largest deflection goes
// into deflectionMaxima for link 10 and the concentrated loads are
// rewritten); an extra comparison asked for by IOC(6) works on copies and
// only prints.
void DM0714(Work& w, const NodeTables& nodes, DeflectionMaxima& deflectionMaxima, CrackingControls& cracking,
            float& largest, bool binding = true);
// Deflection-data record of the compared adjustment number count.
void DC0715(const Link7Common& c7, int32_t& count);

// Arch plot preparation: prepares nothing that any output shows.
void DC0740(float* sta, float* adef, float* zld, float& p1, const char* word, int32_t& elevation, int32_t& two,
            int32_t& arch, float& p2, float& largest);

// A table of one value per cantilever point: three empty lines, the title
// after ten blanks, an empty line, then the n values ten to a line.
void pointTable(const char* title, const float* values, int n);

// Twist rotation of the points of column j, integrated upwards from its base
// by the trapezoid rule: moments[o + i] the twist moment at point i, zi the
// moments of inertia, f the flexibility factor (1 + ZMUC) / EC, sign -1 on
// the right side; rotation(o + N + 1) holds the base rotation on entry.
void integrateTwist(const Link7Common& c7, const NodeTables& nodes, int j, const FArray<float, kMaxPoints>& moments,
                    const FArray<float, kMaxPoints>& zi, float f, float sign, FArray<float, kMaxPoints>& rotation);

// The value at the base of cantilever column c on the straight line by
// elevation through its values at its two lowest nodes (value(r) at node
// r); a column with a single node gives that node's value. Worked in the
// precision of the values (the loads are double, the tables single).
template <class Value>
auto baseByElevation(const Link7Common& c7, const NodeTables& nodes, int c, Value value) -> decltype(value(1)) {
  using Real = decltype(value(1));
  const int n = nodes.NODEC(1, c);
  if (n < 2) return value(n);
  const int o = nodes.MCTL1(c);
  const Real yn = value(n);
  const Real yp = value(n - 1);
  return (yn - yp) * (Real)(c7.ELEV(o + n + 1) - c7.ELEV(o + n - 1)) / (Real)(c7.ELEV(o + n) - c7.ELEV(o + n - 1)) + yp;
}

}  // namespace korva::link7
