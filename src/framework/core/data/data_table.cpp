#include "framework/core/data/data_table.h"

#include <cstring>

namespace QarnFramework {
namespace {

/// Objects with more entries than this find keys through an index; smaller ones look at each entry.
constexpr std::size_t kIndexedFrom = 24;

std::size_t IndexSizeFor(std::size_t entries) {
    std::size_t size = 64;
    while (size < entries * 2) {
        size *= 2;
    }
    return size;
}

}  // namespace

const DataTable::Entry* DataTable::FindHashed(DataKind kind, std::string_view key, std::uint32_t hash) const {
    const auto matches = [&](const Entry& entry) {
        return entry.hash == hash && entry.kind == kind && entry.key.length == key.size() &&
               Detail::SameBytes(buffer.data() + entry.key.start, key.data(), key.size());
    };
    if (index.empty()) {
        for (const Entry& entry : entries) {
            if (matches(entry)) {
                return &entry;
            }
        }
        return nullptr;
    }
    const std::size_t mask = index.size() - 1;
    for (std::size_t slot = hash & mask; index[slot] != 0; slot = (slot + 1) & mask) {
        const Entry& entry = entries[index[slot] - 1];
        if (matches(entry)) {
            return &entry;
        }
    }
    return nullptr;
}

const DataTable::Entry* DataTable::FindElsewhere(DataKind kind, const DataKey& key) const {
    const std::uint32_t hash = key.Hash(kind);
    const Entry* found = MayHold(hash) ? FindHashed(kind, key.Text(), hash) : nullptr;
    if (found) {
        key.lastPosition = static_cast<std::uint32_t>(found - entries.data());
    }
    return found;
}

void DataTable::Add(DataKind kind, std::string_view key, Range value) {
    const std::uint32_t hash = DataKey(key).Hash(kind);
    if (MayHold(hash) && FindHashed(kind, key, hash)) {
        throw Error("An item with the same key has already been added. Key: " + std::string(key));
    }
    const Range keyRange = Keep(key);
    entries.push_back({hash, kind, keyRange, value});
    hashFilter |= FilterBit(entries.back().hash);
    if (!index.empty() && index.size() < entries.size() * 2) {
        RebuildIndex();
    } else if (!index.empty()) {
        AddToIndex(static_cast<std::uint32_t>(entries.size() - 1));
    } else if (entries.size() > kIndexedFrom) {
        RebuildIndex();
    }
}

bool DataTable::Remove(DataKind kind, std::string_view key) {
    const Entry* found = Find(kind, key);
    if (!found) {
        return false;
    }
    entries.Erase(static_cast<std::size_t>(found - entries.data()));
    hashFilter = 0;
    for (const Entry& entry : entries) {
        hashFilter |= FilterBit(entry.hash);
    }
    if (!index.empty()) {
        RebuildIndex();
    }
    return true;
}

void DataTable::CopyFrom(const DataTable& other) {
    entries.Assign(other.entries.data(), other.entries.size());
    buffer.Assign(other.buffer.data(), other.buffer.size());
    index = other.index;
    hashFilter = other.hashFilter;
}

void DataTable::Clear() {
    entries.clear();
    buffer.clear();
    index.clear();
    hashFilter = 0;
}

void DataTable::ThrowTooLarge() {
    throw Error("A data object cannot hold more than 4 GB");
}

void DataTable::AddToIndex(std::uint32_t position) {
    const std::size_t mask = index.size() - 1;
    std::size_t slot = entries[position].hash & mask;
    while (index[slot] != 0) {
        slot = (slot + 1) & mask;
    }
    index[slot] = position + 1;
}

void DataTable::RebuildIndex() {
    index.assign(IndexSizeFor(entries.size()), 0);
    for (std::uint32_t position = 0; position < entries.size(); ++position) {
        AddToIndex(position);
    }
}

}  // namespace QarnFramework
