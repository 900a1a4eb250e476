// The touching pairs of trigger boxes kept from one physics step to the next: an open-addressing hash table
// from a pair's key to a small number (where the pair's record lives). Keys are never 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hk {

class PairTable {
public:
    static constexpr uint32_t kAbsent = UINT32_MAX;

    // The value stored for the key, or kAbsent.
    uint32_t Find(uint64_t _key) const;
    // The key must not be in the table yet.
    void Insert(uint64_t _key, uint32_t _value);
    void Erase(uint64_t _key);
    void Clear();
    size_t Size() const { return size_; }

private:
    struct Entry {
        uint64_t key = 0;  // 0: empty
        uint32_t value = 0;
    };

    size_t Home(uint64_t _key) const {
        // Keys are two small ids side by side; a multiplicative mix spreads them over the whole table.
        const uint64_t mixed = _key * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(mixed >> 32) & (entries_.size() - 1);
    }
    void Grow();

    std::vector<Entry> entries_;  // a power of two long, never more than half full
    size_t size_ = 0;
};

}  // namespace hk
