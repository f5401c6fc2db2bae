#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "store/PersistentDictData.h"

// The byte form of a PersistentDictData record, as kept in the save files.
//
// All integers are little-endian and of fixed width; u8/u32 are unsigned.
//
//   offset  size  field
//   0       4     magic: the bytes 'Q' 'H' 'P' 'D'
//   4       4     format version, u32 (currently 1)
//   8       4     payload length N, u32
//   12      N     payload (below)
//   12+N    4     CRC-32 of bytes [0, 12+N): magic, version, length and payload
//                 (the IEEE 802.3 / zlib polynomial, reflected, 0xEDB88320)
//
// The file is exactly 16+N bytes long.
//
// The payload is a run of map sections, one per map, in increasing tag order;
// each tag appears at most once and the sections fill the payload exactly:
//
//   tag    u8    which map: 1 intDict, 2 floatDict, 3 stringDict,
//                4 intListDict, 5 floatListDict, 6 stringListDict
//   count  u32   number of entries
//   count entries, each a key (a text) followed by its value:
//     int           i32, two's complement
//     float         u32, the IEEE-754 binary32 bits (NaN payloads kept)
//     text          u32 byte length, then the bytes (UTF-8; stored as given)
//     int list      u32 element count, then that many i32
//     float list    u32 element count, then that many binary32 bits
//     text list     u32 element count, then that many texts
//
// The encoder writes all six sections. A section that is missing (a record
// written before that map existed) decodes as an empty map. Keys within one
// map are unique; a duplicate makes the record malformed. A null list pointer
// is written as an empty list.
//
// Decoding never trusts a count or length: each is checked against the bytes
// that remain before anything is allocated for it.
class PersistentDictCodec {
public:
    static constexpr char kMagic[4] = {'Q', 'H', 'P', 'D'};
    static constexpr std::uint32_t kVersion = 1;
    static constexpr std::size_t kHeaderSize = 12;
    static constexpr std::size_t kTrailerSize = 4;

    enum class Status {
        Ok,
        Truncated,           // shorter than its header or than the length it declares
        NotASaveFile,        // no magic: another kind of file, or garbage
        UnsupportedVersion,  // a format version this build does not know
        TrailingBytes,       // longer than the length it declares
        BadChecksum,         // damaged: the CRC does not match
        Malformed,           // the checksum holds but the payload is not a record
    };

    static std::string Encode(const PersistentDictData& record);
    // Wraps payload bytes in the header and checksum (tests and the fuzzer
    // use it to build payloads of their own behind a correct frame).
    static std::string Frame(std::string_view payload, std::uint32_t version = kVersion);
    // Fills `out` only on Ok; `out` is left untouched otherwise.
    static Status Decode(std::string_view bytes, PersistentDictData& out);
    static const char* ToString(Status status);

    static std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0);

    // Appends fixed-width little-endian values to a byte string.
    class Writer {
    public:
        explicit Writer(std::string& out) : out_(out) {}
        void U8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
        void U32(std::uint32_t v);
        void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
        void F32(float v);
        // u32 byte length, then the bytes.
        void Text(std::string_view s);
        std::size_t size() const { return out_.size(); }

    private:
        std::string& out_;
    };

    // Reads the same values back; every read fails (returns false) rather
    // than run past the end, and leaves the position unchanged when it does.
    class Reader {
    public:
        explicit Reader(std::string_view in) : in_(in) {}
        bool U8(std::uint8_t& v);
        bool U32(std::uint32_t& v);
        bool I32(std::int32_t& v);
        bool F32(float& v);
        bool Text(std::string& s);
        // A count of items that each take at least `minItemSize` bytes: false
        // when the remaining bytes could not hold that many.
        bool Count(std::uint32_t& n, std::size_t minItemSize);
        std::size_t remaining() const { return in_.size() - pos_; }

    private:
        std::string_view in_;
        std::size_t pos_ = 0;
    };
};
