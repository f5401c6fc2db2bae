/*
 * Turns a PersistentDictData record into a checksummed byte string and back. Encoding runs the
 * maps through Section, which hands each value to the Value overload for its type, and Frame then
 * adds the header and CRC. Decode settles magic, version, length and checksum before Payload looks
 * at any section. The writing and reading overloads must mirror each other field for field, since
 * Reader just moves one position forward through the bytes.
 */
#include "store/PersistentDictCodec.h"

#include <array>
#include <bit>
#include <cstring>

namespace {
using Codec = PersistentDictCodec;
using Status = PersistentDictCodec::Status;

// Each entry is the remainder of one byte value worked out bit by bit, lowest bit first, so Crc32
// can take a whole byte per step. For i = 128 seven plain shifts leave 1, and the eighth step
// gives table[128] = 0xEDB88320.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto kCrcTable = MakeCrcTable();

// These values are written to disk and Payload expects them rising, so renumbering or reordering
// the names would change the format.
enum Tag : std::uint8_t { kInts = 1, kFloats, kStrings, kIntLists, kFloatLists, kStringLists };

// The smallest encoding of one item: a text is at least its length field,
// every fixed-width value and list count is four bytes.
constexpr std::size_t kMinItem = 4;
constexpr std::size_t kMinEntry = 2 * kMinItem;  // a key and a value

// --- encoding ---

void Value(Codec::Writer& w, int v) { w.I32(v); }
void Value(Codec::Writer& w, float v) { w.F32(v); }
void Value(Codec::Writer& w, const std::string& v) { w.Text(v); }
// Elements go through the overloads above, which must stay declared before this template to be
// found. Lists are written by content, so two keys sharing one list object decode to two separate
// lists.
template <class T>
void Value(Codec::Writer& w, const std::shared_ptr<std::vector<T>>& list) {
    if (!list) {
        w.U32(0);
        return;
    }
    w.U32(static_cast<std::uint32_t>(list->size()));
    for (const T& v : *list) Value(w, v);
}

template <class Map>
void Section(Codec::Writer& w, Tag tag, const Map& map) {
    w.U8(tag);
    w.U32(static_cast<std::uint32_t>(map.size()));
    for (const auto& [key, value] : map) {
        w.Text(key);
        Value(w, value);
    }
}

// --- decoding ---

bool Value(Codec::Reader& r, int& v) {
    std::int32_t x;
    if (!r.I32(x)) return false;
    v = x;
    return true;
}
bool Value(Codec::Reader& r, float& v) { return r.F32(v); }
bool Value(Codec::Reader& r, std::string& v) { return r.Text(v); }
template <class T>
bool Value(Codec::Reader& r, std::shared_ptr<std::vector<T>>& list) {
    std::uint32_t n;
    if (!r.Count(n, kMinItem)) return false;
    // Made even for n = 0, so a decoded list pointer is not null.
    list = std::make_shared<std::vector<T>>();
    list->reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        T v;
        if (!Value(r, v)) return false;
        list->push_back(std::move(v));
    }
    return true;
}

template <class Map>
bool Section(Codec::Reader& r, Map& map) {
    std::uint32_t n;
    if (!r.Count(n, kMinEntry)) return false;
    for (std::uint32_t i = 0; i < n; ++i) {
        std::string key;
        typename Map::mapped_type value{};
        if (!r.Text(key) || !Value(r, value)) return false;
        if (!map.emplace(std::move(key), std::move(value)).second) return false;  // duplicate key
    }
    return true;
}

bool Payload(std::string_view payload, PersistentDictData& out) {
    Codec::Reader r(payload);
    int lastTag = 0;
    while (r.remaining() > 0) {
        std::uint8_t tag;
        // Starting from 0, this one comparison rejects tag 0, a repeated tag and a section out of
        // order: 1 then 3 passes, 3 then 1 does not.
        if (!r.U8(tag) || tag <= lastTag) return false;
        lastTag = tag;
        bool ok = false;
        switch (tag) {
            case kInts: ok = Section(r, out.intDict); break;
            case kFloats: ok = Section(r, out.floatDict); break;
            case kStrings: ok = Section(r, out.stringDict); break;
            case kIntLists: ok = Section(r, out.intListDict); break;
            case kFloatLists: ok = Section(r, out.floatListDict); break;
            case kStringLists: ok = Section(r, out.stringListDict); break;
            default: return false;
        }
        if (!ok) return false;
    }
    return true;
}
}  // namespace

// The register is inverted on entry and on exit, so a result can be passed back in as crc to
// continue: Crc32(b, Crc32(a)) is the CRC of a followed by b. Empty input returns crc unchanged.
std::uint32_t PersistentDictCodec::Crc32(std::string_view bytes, std::uint32_t crc) {
    crc = ~crc;
    for (unsigned char b : bytes) crc = kCrcTable[(crc ^ b) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

std::string PersistentDictCodec::Encode(const PersistentDictData& record) {
    std::string payload;
    Writer w(payload);
    Section(w, kInts, record.intDict);
    Section(w, kFloats, record.floatDict);
    Section(w, kStrings, record.stringDict);
    Section(w, kIntLists, record.intListDict);
    Section(w, kFloatLists, record.floatListDict);
    Section(w, kStringLists, record.stringListDict);
    return Frame(payload);
}

std::string PersistentDictCodec::Frame(std::string_view payload, std::uint32_t version) {
    std::string out;
    out.reserve(kHeaderSize + payload.size() + kTrailerSize);
    Writer w(out);
    out.append(kMagic, sizeof kMagic);
    w.U32(version);
    w.U32(static_cast<std::uint32_t>(payload.size()));
    out.append(payload);
    // The CRC is computed before U32 appends it, so it covers header and payload but not itself.
    w.U32(Crc32(out));
    return out;
}

PersistentDictCodec::Status PersistentDictCodec::Decode(std::string_view bytes, PersistentDictData& out) {
    // The size test comes first so that memcmp stays inside a short input. A short input that
    // matches the start of the magic, such as QH or no bytes at all, is Truncated; QX is
    // NotASaveFile.
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return bytes.size() < sizeof kMagic && bytes == std::string_view(kMagic, bytes.size()) ? Status::Truncated
                                                                                               : Status::NotASaveFile;
    Reader header(bytes.substr(sizeof kMagic));
    std::uint32_t version, length;
    if (!header.U32(version)) return Status::Truncated;
    if (version != kVersion) return Status::UnsupportedVersion;
    if (!header.U32(length)) return Status::Truncated;
    // Both header reads succeeded, so at least 12 bytes exist and this cannot wrap. For 30 bytes
    // that declare a length of 10, available is 18, and 18 - 4 = 14 exceeds 10, which gives
    // TrailingBytes.
    const std::size_t available = bytes.size() - kHeaderSize;
    if (available < kTrailerSize || available - kTrailerSize < length) return Status::Truncated;
    if (available - kTrailerSize > length) return Status::TrailingBytes;

    Reader trailer(bytes.substr(kHeaderSize + length));
    std::uint32_t stored = 0;
    trailer.U32(stored);  // the length checks above leave exactly four bytes
    if (Crc32(bytes.substr(0, kHeaderSize + length)) != stored) return Status::BadChecksum;

    // Payload fills the maps as it goes and may fail halfway, so it works on a local record that
    // replaces out only once complete.
    PersistentDictData record;
    if (!Payload(bytes.substr(kHeaderSize, length), record)) return Status::Malformed;
    out = std::move(record);
    return Status::Ok;
}

const char* PersistentDictCodec::ToString(Status status) {
    switch (status) {
        case Status::Ok: return "ok";
        case Status::Truncated: return "truncated";
        case Status::NotASaveFile: return "not a save file";
        case Status::UnsupportedVersion: return "unsupported version";
        case Status::TrailingBytes: return "trailing bytes";
        case Status::BadChecksum: return "bad checksum";
        case Status::Malformed: return "malformed";
    }
    return "?";
}

// --- Writer ---

void PersistentDictCodec::Writer::U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

void PersistentDictCodec::Writer::F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }

void PersistentDictCodec::Writer::Text(std::string_view s) {
    U32(static_cast<std::uint32_t>(s.size()));
    out_.append(s);
}

// --- Reader ---

bool PersistentDictCodec::Reader::U8(std::uint8_t& v) {
    if (remaining() < 1) return false;
    v = static_cast<std::uint8_t>(in_[pos_++]);
    return true;
}

bool PersistentDictCodec::Reader::U32(std::uint32_t& v) {
    if (remaining() < 4) return false;
    v = 0;
    // The cast to unsigned char keeps bytes of 0x80 and up from widening as negative values where
    // char is signed.
    for (int i = 0; i < 4; ++i) v |= std::uint32_t{static_cast<unsigned char>(in_[pos_ + i])} << (8 * i);
    pos_ += 4;
    return true;
}

bool PersistentDictCodec::Reader::I32(std::int32_t& v) {
    std::uint32_t u;
    if (!U32(u)) return false;
    v = static_cast<std::int32_t>(u);
    return true;
}

bool PersistentDictCodec::Reader::F32(float& v) {
    std::uint32_t u;
    if (!U32(u)) return false;
    v = std::bit_cast<float>(u);
    return true;
}

// Count with an item size of 1 makes sure n bytes are there. When they are not, it also steps back
// over the length field, so a failed Text leaves the position where it was.
bool PersistentDictCodec::Reader::Text(std::string& s) {
    std::uint32_t n;
    if (!Count(n, 1)) return false;
    s.assign(in_.substr(pos_, n));
    pos_ += n;
    return true;
}

bool PersistentDictCodec::Reader::Count(std::uint32_t& n, std::size_t minItemSize) {
    const std::size_t start = pos_;
    std::uint32_t v;
    if (!U32(v)) return false;
    // Dividing avoids the overflow that v * minItemSize could hit; minItemSize must not be 0. With
    // 10 bytes left and items of 4, 10 / 4 = 2, so a count of 3 fails.
    if (v > remaining() / minItemSize) {
        pos_ = start;
        return false;
    }
    n = v;
    return true;
}
