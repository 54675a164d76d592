// The maximum and minimum stress tables: arch stresses by arch, cantilever
// stresses by cantilever (psi, from link 8's lb/ft²) and the principal
// stresses of the whole dam with their places (in link 8's print unit).
// Every search starts from the first value it scans, so a section in
// tension everywhere lists its largest stress with its sign.
#pragma once

#include <cstdint>

#include "common/node_tables.h"
#include "crack/crack_state.h"

namespace korva::link10 {

// The three tables in order: arches (only with digit 16), cantilevers,
// principal stresses.
void DC1010(const Work& w, const NodeTables& nodes, const StressTables& st);
// The arch table; prints only when digit 16 is set.
void DC1008(const OptionDigits& IOC, const NodeTables& nodes, const StressTables& st);
// Largest and smallest arch stress of arch i, psi: every station of the
// arch, upstream then downstream; a value replaces when not below (not
// above) the one held.
void DC1009(const NodeTables& nodes, const StressTables& st, int32_t i, float& smax, float& smin);
// The cantilever table.
void DC1012(const NodeTables& nodes, const StressTables& st);
// Largest and smallest cantilever stress of cantilever index k, psi: its
// nodes from the base up to the second, the top node left out; a value
// replaces only when strictly greater (smaller).
void DC1013(const NodeTables& nodes, const StressTables& st, int32_t k, float& smax, float& smin);
// The principal-stress table: the extremes over every arch node of every
// cantilever (from the highest index down) and every free base; not
// listed when this run's tables came from the stress reload file.
void DC1011(const RunWords& thisRun, const NodeTables& nodes, const StressTables& st);

}  // namespace korva::link10
