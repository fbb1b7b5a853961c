#include "framework/core/data/data_table.h"

#include <cstring>

namespace QarnFramework {
namespace {

/// Objects with more entries than this find keys through an index; smaller ones look at each entry.
constexpr std::size_t kIndexedFrom = 24;

std::uint64_t MixWord(std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * 0xFF51AFD7ED558CCDULL;
    return hash ^ (hash >> 32);
}

std::uint64_t LoadWord(const char* at) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, 8);
    return word;
}

/// The last one to seven bytes of a key, without a copy of unknown length.
std::uint64_t LoadTail(const char* at, std::size_t left) {
    std::uint64_t word = 0;
    if (left >= 4) {
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        std::memcpy(&low, at, 4);
        std::memcpy(&high, at + left - 4, 4);
        word = low | (std::uint64_t{high} << 32);
    } else {
        word = static_cast<unsigned char>(at[0]);
        word |= std::uint64_t{static_cast<unsigned char>(at[left / 2])} << 8;
        word |= std::uint64_t{static_cast<unsigned char>(at[left - 1])} << 16;
    }
    return word;
}

std::uint64_t FilterBit(std::uint32_t hash) {
    return std::uint64_t{1} << (hash >> 26);
}

std::size_t IndexSizeFor(std::size_t entries) {
    std::size_t size = 64;
    while (size < entries * 2) {
        size *= 2;
    }
    return size;
}

}  // namespace

/// Keys are read eight bytes at a time: hashing them is a good part of reading a project. The length is mixed in
/// first, so the overlapping reads of a short tail cannot make two keys of different lengths alike. The kind is mixed
/// in last, by `Hash`, so that one key's bytes are read once for all kinds.
DataKey::DataKey(std::string_view text) : text(text) {
    std::uint64_t hash = 0x9E3779B97F4A7C15ULL ^ text.size();
    const char* at = text.data();
    std::size_t left = text.size();
    for (; left > 8; at += 8, left -= 8) {
        hash = MixWord(hash, LoadWord(at));
    }
    if (left == 8) {
        hash = MixWord(hash, LoadWord(at));
    } else if (left > 0) {
        hash = MixWord(hash, LoadTail(at, left));
    }
    words = hash;
}

const DataTable::Entry* DataTable::FindHashed(DataKind kind, std::string_view key, std::uint32_t hash) const {
    if ((hashFilter & FilterBit(hash)) == 0) {
        return nullptr;
    }
    const auto matches = [&](const Entry& entry) {
        return entry.hash == hash && entry.kind == kind && Bytes(entry.key) == key;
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

void DataTable::Add(DataKind kind, std::string_view key, Range value) {
    const std::uint32_t hash = DataKey(key).Hash(kind);
    if (FindHashed(kind, key, hash)) {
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

void DataTable::Clear() {
    entries.clear();
    buffer.clear();
    index.clear();
    hashFilter = 0;
}

DataTable::Range DataTable::Keep(std::string_view bytes) {
    if (buffer.size() + bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw Error("A data object cannot hold more than 4 GB");
    }
    const Range range{static_cast<std::uint32_t>(buffer.size()), static_cast<std::uint32_t>(bytes.size())};
    buffer.Append(bytes.data(), bytes.size());
    return range;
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
