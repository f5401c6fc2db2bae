/*
 * Checks the binary save format from both ends: records are encoded, damaged or built by hand,
 * then decoded for an exact status. FullRecord supplies the edge values that the round-trip,
 * truncation and bit-flip tests share. Payload writes raw sections through Codec::Writer and
 * Codec::Frame wraps them in a valid header and checksum, so a test can reach the payload parser
 * with bytes the encoder would not produce. The expected statuses also pin the order of the
 * decoder's checks: magic, version, length, checksum, then payload.
 */
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "store/PersistentDictCodec.h"
#include "store/SaveBytes.h"

using Codec = PersistentDictCodec;
using Status = PersistentDictCodec::Status;

namespace {
PersistentDictData FullRecord() {
    PersistentDictData d;
    d.SetInt("min", INT_MIN);
    d.SetInt("max", INT_MAX);
    d.SetInt("", -1);
    // The explicit length keeps the embedded zero byte: all 7 bytes become the key, where a plain
    // literal would stop after "nul".
    d.SetInt(std::string("nul\0key", 7), 3);
    d.SetFloat("negZero", -0.0f);
    d.SetFloat("inf", INFINITY);
    // A NaN with its own payload bits, and below it the smallest denormal, expose a codec that
    // converts floats instead of copying their bits.
    d.SetFloat("nan", std::bit_cast<float>(0x7FC12345u));
    d.SetFloat("tiny", std::bit_cast<float>(1u));
    d.SetString("utf8", "Привет, 世界 ✓");
    d.SetString("bytes", std::string("\xff\xfe\0x", 4));
    d.SetString("empty", "");
    d.SetIntList("levels", std::make_shared<std::vector<int>>(std::vector<int>{1, 0, -5, INT_MAX}));
    d.SetIntList("none", std::make_shared<std::vector<int>>());
    d.SetFloatList("rates", std::make_shared<std::vector<float>>(std::vector<float>{1.5f, -2.25f}));
    d.SetStringList("names", std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "", "ü"}));
    // The same key in several maps stays separate.
    d.SetString("max", "text");
    return d;
}

Status DecodeStatus(std::string_view bytes) {
    PersistentDictData out;
    return Codec::Decode(bytes, out);
}

// fill is a plain function pointer, so the lambdas passed in cannot capture; a payload has to be
// spelled out in constants.
std::string Payload(void (*fill)(Codec::Writer&)) {
    std::string p;
    Codec::Writer w(p);
    fill(w);
    return p;
}
}  // namespace

TEST(PersistentDictCodec, RoundTripKeepsEveryValueExactly) {
    const PersistentDictData in = FullRecord();
    PersistentDictData out;
    ASSERT_EQ(Codec::Decode(Codec::Encode(in), out), Status::Ok);

    EXPECT_EQ(out.intDict, in.intDict);
    EXPECT_EQ(out.stringDict, in.stringDict);
    ASSERT_EQ(out.floatDict.size(), in.floatDict.size());
    // Floats are compared by bit pattern because NaN is unequal to itself and -0.0f equals 0.0f:
    // comparing the maps with == would fail on the first and miss a lost sign on the second.
    for (auto& [key, v] : in.floatDict)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(out.GetFloat(key)), std::bit_cast<std::uint32_t>(v)) << key;
    // Lists sit behind shared pointers, so their contents are compared; a decoded list is a
    // different object from the one encoded.
    EXPECT_EQ(*out.GetIntList("levels"), *in.GetIntList("levels"));
    EXPECT_TRUE(out.intListDict.contains("none"));
    EXPECT_TRUE(out.GetIntList("none")->empty());
    EXPECT_EQ(*out.GetFloatList("rates"), *in.GetFloatList("rates"));
    EXPECT_EQ(*out.GetStringList("names"), *in.GetStringList("names"));
    EXPECT_EQ(out.GetString("max"), "text");
    EXPECT_EQ(out.GetInt("max"), INT_MAX);
    // Ordered maps make the encoding a function of the record.
    EXPECT_EQ(Codec::Encode(out), Codec::Encode(in));
}

TEST(PersistentDictCodec, LayoutOfASmallRecordIsFixed) {
    // Saves on players' devices depend on these bytes; a change here needs a new version.
    PersistentDictData d;
    d.SetInt("a", 1);
    d.SetFloatList("f", std::make_shared<std::vector<float>>(std::vector<float>{1.0f}));
    // Six sections in id order, each an id byte and a little-endian entry count, present even when
    // empty. The literals are split around "a" and "f" because both are hex digits and would
    // otherwise be swallowed by the \x escape before them.
    constexpr char kPayload[] =
        "\x01"
        "\x01\x00\x00\x00"
        "\x01\x00\x00\x00"
        "a"
        "\x01\x00\x00\x00"
        "\x02"
        "\x00\x00\x00\x00"
        "\x03"
        "\x00\x00\x00\x00"
        "\x04"
        "\x00\x00\x00\x00"
        "\x05"
        "\x01\x00\x00\x00"
        "\x01\x00\x00\x00"
        "f"
        "\x01\x00\x00\x00"
        "\x00\x00\x80\x3f"
        "\x06"
        "\x00\x00\x00\x00";
    // The 12 header bytes are magic, version 1 and payload length 0x34 = 52: 14 for the int
    // section, 3 * 5 for the empty ones, 18 for the float list section and 5 for the last. The -1
    // drops the literal's closing zero.
    const std::string expected =
        std::string("QHPD\x01\x00\x00\x00\x34\x00\x00\x00", 12) + std::string(kPayload, sizeof kPayload - 1);
    const std::string bytes = Codec::Encode(d);
    // The four extra bytes are the trailing checksum, so the file is 12 + 52 + 4 = 68 bytes long.
    ASSERT_EQ(bytes.size(), expected.size() + 4);
    EXPECT_EQ(bytes.substr(0, expected.size()), expected);
    // The check value of the standard CRC-32.
    EXPECT_EQ(Codec::Crc32("123456789"), 0xCBF43926u);
}

TEST(PersistentDictCodec, NullListIsWrittenAsEmpty) {
    PersistentDictData d;
    d.SetIntList("n", nullptr);
    d.SetStringList("s", nullptr);
    PersistentDictData out;
    ASSERT_EQ(Codec::Decode(Codec::Encode(d), out), Status::Ok);
    ASSERT_TRUE(out.GetIntList("n"));
    EXPECT_TRUE(out.intListDict.at("n")->empty());
    EXPECT_TRUE(out.stringListDict.at("s")->empty());
}

TEST(PersistentDictCodec, RecordLackingLaterMapsDecodesWithThemEmpty) {
    PersistentDictData out;
    ASSERT_EQ(Codec::Decode(OldFormSave("gold", 12), out), Status::Ok);
    EXPECT_EQ(out.GetInt("gold"), 12);
    EXPECT_TRUE(out.intListDict.empty() && out.floatListDict.empty() && out.stringListDict.empty());
    // No section at all is an empty record; so is a record with only some middle maps.
    EXPECT_EQ(DecodeStatus(Codec::Frame("")), Status::Ok);
    EXPECT_EQ(DecodeStatus(Codec::Frame(Payload([](Codec::Writer& w) {
                  w.U8(4);
                  w.U32(0);
              }))),
              Status::Ok);
}

TEST(PersistentDictCodec, EveryCutShortFileIsTruncated) {
    const std::string bytes = Codec::Encode(FullRecord());
    // Starts at length 0, so an empty file counts as truncated too. Cuts inside the payload must
    // be noticed from the length field, before the checksum is judged.
    for (std::size_t n = 0; n < bytes.size(); ++n)
        EXPECT_EQ(DecodeStatus(bytes.substr(0, n)), Status::Truncated) << "length " << n;
    EXPECT_EQ(DecodeStatus(bytes + '\0'), Status::TrailingBytes);
}

TEST(PersistentDictCodec, EveryFlippedBitIsRejected) {
    const std::string bytes = Codec::Encode(FullRecord());
    // Bit i lives in byte i / 8 at position i % 8. Bit 64, for example, is the lowest bit of the
    // length field: flipping it lowers an odd length by one, leaving a byte over, and raises an
    // even one, leaving a byte short.
    for (std::size_t i = 0; i < bytes.size() * 8; ++i) {
        std::string damaged = bytes;
        damaged[i / 8] = static_cast<char>(damaged[i / 8] ^ (1 << (i % 8)));
        const Status s = DecodeStatus(damaged);
        const std::size_t at = i / 8;
        const Status expected = at < 4   ? Status::NotASaveFile
                                : at < 8 ? Status::UnsupportedVersion
                                // the length: a set bit cleared shortens it, a clear bit set lengthens it
                                : at < 12 ? (bytes[at] >> (i % 8) & 1 ? Status::TrailingBytes : Status::Truncated)
                                          : Status::BadChecksum;
        EXPECT_EQ(s, expected) << "bit " << i;
    }
}

TEST(PersistentDictCodec, OtherFilesAndGarbageAreNotSaveFiles) {
    // Explicit lengths are needed where the sample contains zero bytes. "QHP" is a proper prefix
    // of the magic, which is why it alone expects Truncated.
    const std::string others[] = {
        "{\"gold\": 5}",
        "language=English\n",
        std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
        std::string("\0\1\0\0\0\0\0\0\xff\xff\xff\xff\x01\0\0\0", 16),  // a serializer's header
        "QHP",                                                          // too short to tell: a cut-off save
    };
    for (const auto& f : others)
        EXPECT_EQ(DecodeStatus(f), f == "QHP" ? Status::Truncated : Status::NotASaveFile) << f;

    // The fixed seed makes a failing iteration repeatable.
    std::mt19937 rng(7);
    for (int i = 0; i < 500; ++i) {
        std::string junk(rng() % 200, '\0');
        for (char& c : junk) c = static_cast<char>(rng());
        // Every second sample gets the magic so that the later checks see junk as well. A sample
        // shorter than four bytes grows to hold the whole magic.
        if (i % 2) junk.replace(0, std::min<std::size_t>(4, junk.size()), "QHPD", 4);  // right magic, junk after
        EXPECT_NE(DecodeStatus(junk), Status::Ok);
    }
    EXPECT_EQ(DecodeStatus(Codec::Frame("", 2)), Status::UnsupportedVersion);
    EXPECT_EQ(DecodeStatus(Codec::Frame("", 0)), Status::UnsupportedVersion);
}

TEST(PersistentDictCodec, MalformedPayloadsBehindAGoodChecksumAreRejected) {
    struct Case {
        const char* what;
        void (*fill)(Codec::Writer&);
    };
    // Section ids must rise strictly within 1 to 6, and counts must fit the bytes that remain. In
    // the one-beyond entry case the final U32(0) reads as the second entry's empty key, which
    // leaves no bytes for its value. A list count of 0x40000000 four-byte items makes 2^32 bytes,
    // a product that wraps to 0 in 32 bits.
    const Case cases[] = {
        {"huge entry count", [](Codec::Writer& w) { w.U8(1), w.U32(0xFFFFFFFFu); }},
        {"entry count one beyond the bytes",
         [](Codec::Writer& w) { w.U8(1), w.U32(2), w.Text("a"), w.I32(1), w.U32(0); }},
        {"huge key length", [](Codec::Writer& w) { w.U8(3), w.U32(1), w.U32(0xFFFFFFF0u), w.U32(0); }},
        {"huge text length", [](Codec::Writer& w) { w.U8(3), w.U32(1), w.Text("k"), w.U32(0x7FFFFFFFu); }},
        {"huge list count", [](Codec::Writer& w) { w.U8(4), w.U32(1), w.Text("k"), w.U32(0x40000000u); }},
        {"list count one beyond the bytes",
         [](Codec::Writer& w) { w.U8(5), w.U32(1), w.Text("k"), w.U32(3), w.F32(1), w.F32(2); }},
        {"text list count beyond the bytes",
         [](Codec::Writer& w) { w.U8(6), w.U32(1), w.Text("k"), w.U32(2), w.Text("x"); }},
        {"unknown map", [](Codec::Writer& w) { w.U8(7), w.U32(0); }},
        {"map zero", [](Codec::Writer& w) { w.U8(0), w.U32(0); }},
        {"map repeated", [](Codec::Writer& w) { w.U8(1), w.U32(0), w.U8(1), w.U32(0); }},
        {"maps out of order", [](Codec::Writer& w) { w.U8(2), w.U32(0), w.U8(1), w.U32(0); }},
        {"duplicate key", [](Codec::Writer& w) { w.U8(1), w.U32(2), w.Text("a"), w.I32(1), w.Text("a"), w.I32(2); }},
        {"section cut inside its count", [](Codec::Writer& w) { w.U8(1), w.U8(0); }},
        {"value cut short", [](Codec::Writer& w) { w.U8(2), w.U32(1), w.Text("key"), w.U8(0), w.U8(0); }},
    };
    for (const Case& c : cases) {
        PersistentDictData out;
        out.SetInt("kept", 1);
        EXPECT_EQ(Codec::Decode(Codec::Frame(Payload(c.fill)), out), Status::Malformed) << c.what;
        EXPECT_EQ(out.GetInt("kept"), 1) << c.what;  // a failed decode leaves the target alone
    }
    // The exact fit next to the one-beyond cases above decodes.
    EXPECT_EQ(DecodeStatus(Codec::Frame(
                  Payload([](Codec::Writer& w) { w.U8(5), w.U32(1), w.Text("k"), w.U32(2), w.F32(1), w.F32(2); }))),
              Status::Ok);
    // A header claiming a payload far beyond the file.
    std::string bytes = Codec::Encode(PersistentDictData{});
    // Bytes 8 to 11 are the length field, which now claims 4294967295 payload bytes.
    bytes[8] = bytes[9] = bytes[10] = bytes[11] = '\xff';
    EXPECT_EQ(DecodeStatus(bytes), Status::Truncated);
}

TEST(PersistentDictCodec, SeedCorpusFilesAreValidRecords) {
    // The fuzzer's seeds must stay decodable as the format evolves.
    const auto dir = std::filesystem::path(__FILE__).parent_path() / "../fuzz/corpus/store";
    // Counted so that an emptied corpus folder fails the test instead of passing with nothing
    // decoded.
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        // Binary mode matters: text mode may translate line-end bytes on some platforms and so
        // alter the record.
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(DecodeStatus(bytes), Status::Ok) << entry.path().filename();
        ++count;
    }
    EXPECT_GE(count, 3);
}
