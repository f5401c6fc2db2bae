// Feeds arbitrary bytes to the save-file decoder. It must never crash, read
// out of bounds or allocate beyond the input, and whatever it accepts must
// encode to a record that decodes to the same encoding again.
//
// Random changes almost never keep the checksum right, so each input is also
// decoded a second time with its payload bytes (all but the first 12 and the
// last 4) framed afresh with a correct header and checksum: that is what
// reaches the payload parser.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/PersistentDictCodec.h"

namespace {
using Codec = PersistentDictCodec;

void Check(std::string_view bytes) {
    PersistentDictData record;
    if (Codec::Decode(bytes, record) != Codec::Status::Ok) return;
    const std::string once = Codec::Encode(record);
    PersistentDictData again;
    if (Codec::Decode(once, again) != Codec::Status::Ok) __builtin_trap();
    if (Codec::Encode(again) != once) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes);
    constexpr std::size_t kFrame = Codec::kHeaderSize + Codec::kTrailerSize;
    if (size >= kFrame) Check(Codec::Frame(bytes.substr(Codec::kHeaderSize, size - kFrame)));
    return 0;
}
