// The history tapes (units 8 and 9, fort.8 and fort.9 in the working
// folder). File 1 is link 10's history record: the crack state that one
// cracking cycle leaves for the next. A cycle n writes it as the first
// record of tape 9 - MOD(n, 2), closed by an end-of-file mark, and cycle
// n + 1 reads it there. The automatic cracking mode, when a run stops at its
// cycle limit, adds file 2 (the crack cards, one record of 60 characters
// each) and file 3 (the completion record), so that a later run continues.
//
// One record of 2 + 6N words, N the number of cantilever points: the cycle
// number, the crack depths of both cycle slots, the stresses of the
// cycle's own slot and the largest radial deflection of the uncracked dam
// (cycle 1), the measure of the later cycles. A record of 1 + 6N words,
// the layout before the deflection was kept, reads with the deflection 0
// (not known).
#pragma once

#include <cstdint>

#include "common/farray.h"
#include "common/tape.h"
#include "tapes/record_items.h"

namespace korva::history {

inline constexpr int kMaxPoints = 190;

struct HistoryRecord {
  int32_t cycle = 0;
  FArray3<float, kMaxPoints, 2, 2> depths;  // (point, face, slot): slot 1, 2 outer, face, points 1..N inner
  FArray2<float, kMaxPoints, 2> stresses;   // (point, face): face outer, points 1..N inner
  float uncrackedDeflection = 0.0f;         // feet, with its sign; 0 not known
};

// Words of the record for N points.
inline int32_t recordWords(int32_t n) { return 2 + 6 * n; }

// False (nothing written) when n is outside 0..190.
bool writeHistoryRecord(Tape& t, const HistoryRecord& r, int32_t n);
// The next record whole: Missing at an end-of-file mark or the end of the
// tape, Short when it holds fewer than 1 + 6n words, Foreign when it holds
// more than 2 + 6n (the record of a dam of more points).
TapeStatus readHistoryRecord(Tape& t, HistoryRecord& r, int32_t n);

// File 2: one crack card, its first 60 columns.
inline constexpr int kCardColumns = 60;
struct CardImage {
  FText<kCardColumns> columns;
};
void writeCardImage(Tape& t, const CardImage& c);
// Missing at the end-of-file mark that closes file 2; Short for a record of
// fewer than 60 characters.
TapeStatus readCardImage(Tape& t, CardImage& c);

// File 3: the completion record, the cracking state of the last cycle.
inline constexpr int32_t kCompletionMark = 989898;
inline constexpr int kCantilevers = 33;
struct CompletionRecord {
  int32_t mark = kCompletionMark;
  float cycleTimeTotal = 0.0f;   // seconds of the cycles counted so far
  float cycleTimeSecond = 0.0f;  // the time budget's second word, carried unchanged
  int32_t failedCycles = 0;
  int32_t oscillations = 0;
  FText<144> LOASHA;  // 36 words of 4 characters
  float cumulativeChange = 0.0f;
  FArray2<float, kCantilevers, 2> POINT;
  FArray<int32_t, kCantilevers> ICNTADJ;
  FArray2<int32_t, kMaxPoints, 2> IPNTADJ;
};
void writeCompletionRecord(Tape& t, const CompletionRecord& r);
// The record whole: Missing at an end-of-file mark or the end of the tape,
// Short when it ends before its last item, Foreign when its first word is
// not the completion mark.
TapeStatus readCompletionRecord(Tape& t, CompletionRecord& r);

}  // namespace korva::history
