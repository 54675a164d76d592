// The routines of link 14, by step. Each reports failure through the
// status word of the run control block after printing its own message.
// The steps work on the driver's work value, handed to them as w.
#pragma once

#include <cstdint>
#include <string>

#include "common/tape.h"
#include "dynamic/link14_common.h"

namespace korva::link14 {

// The driver's reading (dynamic_driver.cpp). The head of the mass tape:
// record 1 refreshes the run control block, record 2 is passed over,
// record 3 gives NEQUS; an empty text when it was read whole, else the
// message. Then the operational control card 10014 (the option digits) and
// the heading data card 20014 (the settings, after their defaults); false
// after the message of a wrong card.
std::string readMassHead(Work& w);
bool readCards(Work& w);

// The flexibility step (flexibility.cpp): F = A (C + A)^-1 C from link 6's
// cantilever blocks C and arch blocks A, its rows appended to the mass tape.
void DC1410(Work& w);
// Stores the next block record of the coefficient tape in COEF from row r0
// and column c0; record is its place on the tape (1..8), for the messages.
void DC1414(Work& w, int32_t r0, int32_t c0, int32_t n, int32_t m, int32_t record);
void DC1418(Work& w, int32_t m, int32_t pass);  // symmetry test of COEF; 1 C, 2 A
void DC1415(Work& w, int32_t m, int32_t pass);  // rows of COEF to the matrix tape
void DC1411(Work& w, int32_t m);                // adds the matrix tape's rows to COEF
void DC1412(Work& w, int32_t m);                // loads the matrix tape's rows into COEF
// In-place inversion of the matrix of order n held row after row in q (m
// further columns carried along, each row left with its m solutions and
// then its row of the inverse), from its factors in double precision; z,
// room for n + m + 1 values, is not used. A pivot that is zero or not a
// number: its console line and status 1.
void DC1416(int32_t n, int32_t m, float* q, float* z);
// Each row of the input tape times COEF, to the output tape.
void DC1413(Work& w, int32_t m, Tape& in, Tape& out, int32_t tag);

// The second part (mass_matrix.cpp): mass matrix, flexibility matrix, eigen
// analysis and response spectrum.
void DC1430(Work& w);
void DC1432(Work& w);  // mass matrix from the mass tape's records 2 and 3
void DC1433(Work& w);  // flexibility matrix from the rows after record 3

// One mode by matrix iteration with deflation (eigen_iteration.cpp). a is
// the 128 x 128 dynamic matrix stored column by column; the iteration's
// work vectors are its own.
void DC1431(int32_t NE, int32_t K, float& EIGVAL, float* EIGVEC, float ACC, int32_t MAXIT, int32_t& ITER1,
            int32_t& ITER2, float& RMS1, float& RMS2, const float* AMA, float* a);

// The eigen analysis (eigen_analysis.cpp).
void DC1434(Work& w);

// The modal listings (modal_listing.cpp).
void DC1439(Work& w, int32_t iflag);                                   // the table of modes
void DC1440(Work& w, int32_t mode, int32_t itype, const float* data);  // a nodal vector as two grids
void DC1435(Work& w, const float* zin);                                // the vector into RAD and TAN
void DC1437(const Work& w, int32_t itype);                             // headings and both grids
void DC1441(const Work& w, bool radial, int32_t itype);                // one grid
void DC1438(int32_t itype, int32_t mode);                              // does nothing

// The response spectrum and the load cards (seismic_loads.cpp).
void DC1450(Work& w);
void DC1451(const Work& w, float xv, float& yv);
void DC1436(Work& w, int32_t mode);

}  // namespace korva::link14
