// The factors of one diagonal block of the adjustment equations, and the
// solution of the block with them: the node equations of one adjustment
// type (radial, tangential or twist) solved for the trial loads.
//
// The blocks of a double-curvature dam have condition numbers of several
// thousand. An explicit inverse multiplied into the right-hand members
// leaves residuals that grow with the condition number, far above the
// deflection comparison's limits; elimination with row interchanges is
// backward stable, and held in double precision it solves the single-
// precision equations as closely as the loads can be stored.
#pragma once

#include <cstdint>

namespace korva {

// How the elimination ended: 0 when every step was made, else the step
// whose pivot was zero (the block is singular) or not a finite number.
struct Factoring {
  int32_t failedAt = 0;
  bool zeroPivot = false;
};

// Factors the n x n block A (rows one after the other) as P A = L U by
// Gaussian elimination with row interchanges: at step k the row of the
// largest |a(i,k)|, i >= k, comes up to row k. lu receives n x n values in
// double precision, rows in their interchanged order: U on and above the
// diagonal, the multipliers of L (unit diagonal) below it. pivot[k - 1] is
// the row (1..n) brought up at step k; lu may be a itself. After a failed
// step lu and pivot hold the steps before it.
Factoring factorEquations(const double* a, int32_t n, double* lu, int32_t* pivot);

// x := A^-1 b with the factors of A: the interchanges applied to b, then
// forward substitution with L and back substitution with U, in double
// precision.
void solveWithFactors(const double* lu, const int32_t* pivot, int32_t n, const double* b, double* x);

// True when every pivot row lies within steps k..n, as the factors need.
bool pivotsInRange(const int32_t* pivot, int32_t n);

}  // namespace korva
