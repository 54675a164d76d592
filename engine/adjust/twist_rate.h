// The effects of the rate of change of twist moments (DM0713), step by step:
// the tables the step works on and the stages of its computation, so that
// each stage can be checked on its own.
#pragma once

#include "adjust/link7_common.h"
#include "common/node_tables.h"

namespace korva::link7 {

struct TwistRateTables {
  FArray<float, kMaxPoints> ZI;          // moment of inertia at each point
  FArray<float, kMaxColumns> RXRAS;      // factor of each cantilever's base twist moment
  FArray2<float, 5, kMaxColumns> CABUT;  // cantilever abutment constants
  FArray<float, kMaxPoints> TTWM;        // total twist moments (block 1)
  FArray<float, kMaxPoints> CWDTLD;      // twist deflections of the tangential loads (block 2)
  FArray<float, kMaxPoints> AZLT, BZLT;  // weights of the derivative along the arches
  FArray<float, kMaxPoints> DELZO2;      // half the height of the segment below each point
  FArray<float, kMaxPoints> CBM;         // rate of change of twist moment along the arch
  FArray<float, kMaxPoints> BM;          // radial bending moment (block 4)
  FArray<float, kMaxPoints> ZRDFT;       // radial deflection (block 3)
  float crownBaseDeflection = 0.0f;
};

// Each stage takes the points and crossings from the node tables it is given.
// Weights of the three-point derivative along every arch below the top,
// from the arch lengths of c7.
void derivativeWeights(const Link7Common& c7, const NodeTables& nodes, TwistRateTables& tr);
// Half heights of the cantilever segments, from the elevations of c7.
void halfHeights(const Link7Common& c7, const NodeTables& nodes, TwistRateTables& tr);
// CBM at the crossings, the abutment ends and the free bases.
void rateAlongArches(const Link7Common& c7, const NodeTables& nodes, TwistRateTables& tr);
// BM of column j, by the trapezoid rule from the top down.
void rateBendingMoments(const NodeTables& nodes, int j, TwistRateTables& tr);
// ZRDFT of column j, integrated twice from its base up.
void rateDeflections(const NodeTables& nodes, int j, TwistRateTables& tr);

}  // namespace korva::link7
