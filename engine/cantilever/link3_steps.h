// The steps of link 3 that its driver DC0300 calls, in the order it calls
// them. Each works on link 3's common data (link3_common.h) and the run
// control block and reports in the status word, whose meaning each step
// states.
#pragma once

#include <cstdint>

namespace korva::link3 {

// Control card 1-3, banner, identification card 2-3, run date and the head
// of the geometry tape, with the read-back of the arch part when digit 42
// is set. Status word: 1 go on, 2 error exit, 3 end of the problems.
void DC0301();
// The read-back of the arch part of the unit-load tape (inside DC0301):
// passes over the main job and the further job of every additional loading
// condition and fills the condition tables. False when the tape ends
// before a job's end-of-job trailer: the message is on the listing and the
// reason word is 31.
bool readBackArchPart();

// Analysis description, problem constants, ice and silt cards, rigid
// foundation and the control record of the cantilever part. Status word:
// 1 done, 2 error exit.
void DC0306();

// Next cantilever from the geometry tape and its elevation checks. Status
// word: 1 work it, 2 left out, 3 no more cantilevers, 4 error exit.
void DC0307();

// Table look-up: k is the first entry of B(1..n) not below x. Status word
// 1 equal, 2 between (or below the first), 3 beyond the table (k = n + 1),
// 4 n above 50 (k unchanged).
void DC0329(const float* B, int32_t n, float x, int32_t& k);

// Initial loads of the current cantilever. Status word: 0 done, 1 failed.
void DC0334();

// Summary sheet of a pass.
void DC0336();

}  // namespace korva::link3
