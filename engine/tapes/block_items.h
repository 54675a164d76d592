// The run control block's items on the records that carry them. Each
// record's mapping lists the items it shares with the block once, as pairs
// (record item, block member or run word), and runs that one list either
// way: toRecord when a link writes the record, fromRecord when a link
// takes it back into the block. A run word is read and set under the type
// its layout gives it; an item and its member must be of the same type, so
// that no value is converted on the way.
#pragma once

#include <type_traits>

#include "common/run_control.h"

namespace korva::tapes {

template <class M>
struct ValueOf {
  using type = M;
};
template <class T>
struct ValueOf<RunWord<T>> {
  using type = T;
};
template <class Item, class Member>
inline constexpr bool kSameValue =
    std::is_same_v<std::remove_cvref_t<Item>, typename ValueOf<std::remove_cvref_t<Member>>::type>;

// Block to record.
inline constexpr auto toRecord = [](auto& item, const auto& member) {
  static_assert(kSameValue<decltype(item), decltype(member)>);
  item = member;
};

// Record to block.
inline constexpr auto fromRecord = [](const auto& item, auto&& member) {
  static_assert(kSameValue<decltype(item), decltype(member)>);
  member = item;
};

// Dam name, study and case number, the identification of the dam and the
// study that every general record carries.
template <class F, class R>
void studyItems(F f, R& r) {
  f(r.damnam, rcb.damnam);
  f(r.study, rcb.study);
  f(r.caseNumber, rcb.caseNumber);
}

// The problem number, the identification of the dam and the study, and
// the run date.
template <class F, class R>
void problemItems(F f, R& r) {
  f(r.problem, rcb.problem);
  studyItems(f, r);
  f(r.runDate, rcb.runDate);
}

// ICOMM, then COMM(1..14) with the program version in the fifteenth place.
template <class F, class R>
void commentItems(F f, R& r) {
  f(r.icomm, rcb.icomm);
  for (int k = 1; k <= 14; ++k) f(r.comm(k), rcb.comm(k));
  f(r.comm(15), rcb.version);
}

}  // namespace korva::tapes
