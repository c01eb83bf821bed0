/*
 * A flat hash table with linear probing: SlotOf starts at the hash's low bits and steps one slot
 * on, wrapping round, until it meets the hash or a free slot. Insert doubles the table before less
 * than a fourth of it would be left free, and Rehash re-places each used slot.
 */
#include "project_file/HashIndex.h"

size_t HashIndex::SlotOf(uint64_t hash) const {
    const size_t mask = slots_.size() - 1;
    size_t slot = static_cast<size_t>(hash) & mask;
    while (slots_[slot].used && slots_[slot].hash != hash) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

std::pair<uint32_t&, bool> HashIndex::Insert(uint64_t hash, uint32_t number) {
    // At most three slots in four used, so that a search ends soon.
    if (4 * (used_ + 1) > 3 * slots_.size()) {
        Grow();
    }
    // The reference returned points into slots_, so it holds only until an insert grows the table.
    Slot& slot = slots_[SlotOf(hash)];
    if (slot.used) {
        return {slot.number, false};
    }
    slot = {hash, number, true};
    ++used_;
    return {slot.number, true};
}

bool HashIndex::Contains(uint64_t hash) const {
    return !slots_.empty() && slots_[SlotOf(hash)].used;
}

std::optional<uint32_t> HashIndex::Find(uint64_t hash) const {
    if (slots_.empty()) {
        return std::nullopt;
    }
    const Slot& slot = slots_[SlotOf(hash)];
    return slot.used ? std::optional<uint32_t>(slot.number) : std::nullopt;
}

void HashIndex::Reserve(size_t count) {
    size_t size = 16;
    // A count of 12 keeps 16 slots, since 48 is not over 48; a count of 13 takes 32.
    while (4 * count > 3 * size) {
        size *= 2;
    }
    if (size > slots_.size()) {
        Rehash(size);
    }
}

void HashIndex::Grow() {
    Rehash(slots_.empty() ? 16 : 2 * slots_.size());
}

void HashIndex::Rehash(size_t size) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(size, Slot());
    for (const Slot& slot : old) {
        if (slot.used) {
            slots_[SlotOf(slot.hash)] = slot;
        }
    }
}
