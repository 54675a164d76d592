// The steps of link 3 that its driver DC0300 calls, in the order it calls
// them. Each works on the driver's work value (link3_common.h), or the
// part of it that it takes, and the run control block, and reports in the
// status word, whose meaning each step states.
#pragma once

#include <cstdint>

#include "cantilever/link3_common.h"
#include "common/problem_tables.h"

namespace korva::link3 {

// The problems of one call of the driver DC0300 on the work value given.
void runCantileverLink(Work& w, ProblemTables& tables);

// Control card 1-3, banner, identification card 2-3, run date and the head
// of the geometry tape, with the read-back of the arch part when digit 42
// is set. Status word: 1 go on, 2 error exit, 3 end of the problems.
void DC0301(Work& w);
// The read-back of the arch part of the unit-load tape (inside DC0301):
// passes over the main job and the further job of every additional loading
// condition and fills the condition tables. False when the tape ends
// before a job's end-of-job trailer: the message is on the listing and the
// reason word is 31.
bool readBackArchPart(Work& w);

// Analysis control card 3-3 and elevation card 4-3. Status word 0, or 1
// after a card of the wrong format or link (message).
void DC0302(ProblemWords& prob);

// The cantilever geometry from cards: the card-mode geometry tape on unit
// 3 and the abutment and crown tables. Status word 1 done, 0 refused
// (deck-order diagnostic, reason 2; tables beyond their room, reason 33).
void DC0303(ProblemWords& prob);

// Cracked sections (cracking mode): DC0333 sets the full-depth (F) and
// part-depth (P) sets of crack.* from the current cantilever and works its
// cracks; status 0 done, 1 refused (a crack card off the arch elevations,
// or a crack leaving no thickness). DC0341 reads the cantilever's crack
// data cards from the crack-card file (status 0, or 1 with NCRACK unset);
// DC0342 removes the cracks from the F and P sets.
void DC0333(Work& w);
void DC0341(Work& w, int32_t& NCRACK);
void DC0342(Work& w);

// Analysis description, problem constants, ice and silt cards, rigid
// foundation (unless link 1's switch in shared makes the rock modulus vary
// by elevation) and the control record of the cantilever part. Status
// word: 1 done, 2 error exit.
void DC0306(Work& w, const SharedWords& shared);

// Next cantilever from the geometry tape and its elevation checks; the
// radii of its faces and axis go into crackSections for link 10. Status
// word: 1 work it, 2 left out, 3 no more cantilevers, 4 error exit.
void DC0307(Work& w, CrackSectionTables& crackSections);

// Face slopes UTAN, DTANG of the current cantilever, indexed from the top.
void DC0308(Cantilever& cant);
// Geometry record of an adjusted cantilever (sections at its real
// elevations, top first) and its summary listing; packs UTAN and DTANG so
// that entries 1..MREAL belong to the real elevations.
void DC0309(Work& w, const Points& XA, const Points& XT, const Elevations& XI1, const Elevations& XI2,
            const Points& XLG1, const Points& XLG2, const Points& XT2, const Points& XT3);

// Shears V and moments ZM of the unit load at elevation step J (the first
// load worked has no upper half), with BASEV and BASEM of the load; under
// concentrated unit loading the concentrated load (DC0343).
void DC0310(Work& w);
void DC0343(Work& w);
// Horizontal unit forces H of the current unit load, and BASEH.
void DC0313(Work& w);

// Radial deflections DR of the loads in V and ZM, from the base up to the
// top of the grouted part. Mode 0 (unit load) also keeps TOPDR and the
// load's column of TM, TV, TDR; mode 1 (initial loads) only DR.
void DC0311(Work& w, const CrackSectionTables& crackSections, int32_t mode, const Points& XA, const Elevations& XI);
// Listing of the radial deflections of the current unit load.
void DC0312(const Work& w);
// The foundation constant c (1 to 5) of the current cantilever: the crown
// cantilever's first group of CABUTL, another's group of its side.
float& foundationConstant(Work& w, int c);
// True when the crack ratios replace 1.0 for the current cantilever's base:
// the automatic cracking mode past its first cycle, with a cracked base.
bool crackedBase(const CrackedSections& crack);
// Bits of ProblemWords::constantsScaled: which constants the crack ratios
// have scaled in this link-3 call (once each).
inline constexpr int32_t kRadialScaled = 1, kTangentialScaled = 2, kTwistScaled = 4;
// The current cantilever's bits of them.
int32_t& constantsScaled(Work& w);
// Crack ratios of a cracked base (automatic cracking mode), by mode 1 to 4,
// from the face radii in crackSections.
void DC0345(const Work& w, const CrackSectionTables& crackSections, float& r1, float& r2, float& r3, int32_t mode);

// Tangential deflections SDEF of the forces UFOR; mode 0 stores the load's
// column of CDEF and CFOR, topmode 0 keeps TOPDTN.
void DC0314(Work& w, const CrackSectionTables& crackSections, int32_t mode, const Points& XA, const Elevations& XI,
            const Elevations& UFOR, Elevations& SDEF, Table& CDEF, Table& CFOR, int32_t topmode);
// Twists SDEF of the forces UFOR; mode 0 stores CDEF, topmode 0 keeps
// TOPDTS.
void DC0344(Work& w, const CrackSectionTables& crackSections, int32_t mode, const Points& XA, const Elevations& XI,
            const Elevations& UFOR, Elevations& SDEF, Table& CDEF, int32_t topmode);
// Moments due to the tangential eccentricity of the current unit load,
// TECC and its column of TTECC. Status word 1, or 2 (message) when the
// load's elevation lies outside the crown cantilever's elevations.
void DC0315(Work& w, int32_t mode, const Points& XUP, const Points& XLG, const Elevations& XT0);
// Listing of the unit forces and deflections of the current unit load.
void DC0316(const Work& w);

// The driver's working of the current cantilever's unit loads, with the
// one rework the top deflections may ask for, and its unit-load records
// when it is adjusted and records is set (an additional loading condition
// works them without records). False after a failed step (error exit).
bool workUnitLoads(Work& w, const CrackSectionTables& crackSections, bool records);

// Unit-load records of an adjusted cantilever, radial and tangential, and
// their listings.
void DC0317(Work& w);
void DC0318(Work& w);
// Top deflections of the unit loads: status 2 asks for the unit loads to
// be worked again with the diagnostics on; any other value goes on.
void DC0319(Work& w);

// Abutment record and base-thrust record of the current cantilever.
void DC0325(Work& w, const Points& area, const Points& thickness, const Elevations& inertia1,
            const Elevations& inertia2, const Points& lg1, const Points& lg2);
void DC0326(Work& w);

// Table look-up: k is the first entry of B(1..n) not below x. Status word
// 1 equal, 2 between (or below the first), 3 beyond the table (k = n + 1),
// 4 n above 50 (k unchanged).
void DC0329(const float* B, int32_t n, float x, int32_t& k);

// Initial loads of the current cantilever (in the cracking mode the weight
// moments go into crackSections). Status word: 0 done, 1 failed.
void DC0334(Work& w, CrackSectionTables& crackSections);

// Summary sheet of a pass.
void DC0336(const Work& w);

// The additional loading conditions, after the main loading's summary
// sheet. Status word 0 done, 1 error (the driver abandons the problem).
// On success the run control block holds the main loading's problem
// number, names, elevations, temperature words and digits again.
void DC0327(Work& w, CrackSectionTables& crackSections, const SharedWords& shared);
// The abutment and base-force record of the current cantilever with its
// own sections, or its cracked sections in the cracking mode.
void abutmentRecord(Work& w);
// The lead record of the current cantilever (or the closing lead record,
// number 99) on the unit-load tape.
void writeLead(const Work& w, int32_t number);
// Keeps the current cantilever's unit-load tables and scaled base forces
// for the conditions (after its abutment record in the main loading).
void keepUnitLoads(Work& w);
// Passes over the head of the geometry tape (arch section, cantilever
// identification, general and constants records) into scratch values,
// leaving the tape at the first cantilever. False after a missing, short
// or foreign record (message, reason 32 or 27).
bool passGeometryTapeHead(const ProblemWords& prob);

}  // namespace korva::link3
