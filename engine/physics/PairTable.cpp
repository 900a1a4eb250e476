#include "engine/physics/PairTable.h"

#include <cassert>

namespace hk {

namespace {
constexpr size_t kFirstCapacity = 64;
}  // namespace

uint32_t PairTable::Find(uint64_t _key) const {
    if (entries_.empty()) return kAbsent;
    const size_t mask = entries_.size() - 1;
    for (size_t i = Home(_key);; i = (i + 1) & mask) {
        const Entry& e = entries_[i];
        if (e.key == _key) return e.value;
        if (e.key == 0) return kAbsent;
    }
}

void PairTable::Insert(uint64_t _key, uint32_t _value) {
    assert(_key != 0 && Find(_key) == kAbsent);
    if ((size_ + 1) * 2 > entries_.size()) Grow();
    const size_t mask = entries_.size() - 1;
    size_t i = Home(_key);
    while (entries_[i].key != 0) i = (i + 1) & mask;
    entries_[i] = {_key, _value};
    ++size_;
}

void PairTable::Erase(uint64_t _key) {
    if (entries_.empty()) return;
    const size_t mask = entries_.size() - 1;
    size_t hole = Home(_key);
    while (entries_[hole].key != _key) {
        if (entries_[hole].key == 0) return;
        hole = (hole + 1) & mask;
    }
    // Shifts back the entries that follow, so no search ever stops early at the hole.
    for (size_t i = (hole + 1) & mask; entries_[i].key != 0; i = (i + 1) & mask) {
        const size_t home = Home(entries_[i].key);
        // The entry may fill the hole if its home is not in (hole, i] going round the table.
        const bool movable = hole <= i ? (home <= hole || home > i) : (home <= hole && home > i);
        if (!movable) continue;
        entries_[hole] = entries_[i];
        hole = i;
    }
    entries_[hole] = {};
    --size_;
}

void PairTable::Clear() {
    entries_.clear();
    size_ = 0;
}

void PairTable::Grow() {
    std::vector<Entry> old = std::move(entries_);
    entries_.assign(old.empty() ? kFirstCapacity : old.size() * 2, Entry{});
    size_ = 0;
    for (const Entry& e : old)
        if (e.key != 0) Insert(e.key, e.value);
}

}  // namespace hk
