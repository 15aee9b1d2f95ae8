#pragma once

#include <algorithm>
#include <vector>

#include "platform/world/ref.h"

namespace windup {

// Referables in the order in which they were added. The destroyed ones drop out by themselves, and the list may be
// changed from inside `ForEach`; members added meanwhile wait for the next pass.
template <class T>
class Roster {
 public:
  void Add(T& member) { members.emplace_back(member); }

  void Remove(const T& member) {
    if (auto found = std::find(members.begin(), members.end(), &member); found != members.end()) *found = nullptr;
    if (passes == 0) Compact();
  }

  template <class Visit>
  void ForEach(Visit&& visit) {
    const Pass pass(*this);
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
      if (T* member = members[i].Get()) visit(*member);
    }
  }

 private:
  struct Pass {
    explicit Pass(Roster& roster) : roster(roster) { ++roster.passes; }
    ~Pass() {
      if (--roster.passes == 0) roster.Compact();
    }
    Roster& roster;
  };

  void Compact() {
    std::erase_if(members, [](const Ref<T>& member) { return !member; });
  }

  std::vector<Ref<T>> members;
  int passes = 0;
};

}  // namespace windup
