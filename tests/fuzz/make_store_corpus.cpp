// Writes a few small, valid save records into the folder given as argument:
// the fuzzer's starting points for the save-file decoder.
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "store/PersistentDictCodec.h"

namespace {
void WriteBytes(const std::string& dir, const char* name, const std::string& bytes) {
    // Binary mode keeps newline bytes in the record from being translated, and trunc replaces the
    // file of an earlier run. The folder must already exist, as ofstream doesn't create one.
    std::ofstream out(dir + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
void Write(const std::string& dir, const char* name, const PersistentDictData& record) {
    WriteBytes(dir, name, PersistentDictCodec::Encode(record));
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];

    Write(dir, "empty.sav", PersistentDictData{});

    PersistentDictData scalars;
    scalars.SetInt("gold", 120);
    scalars.SetInt("tutorial", -1);
    scalars.SetFloat("energy", 0.75f);
    scalars.SetString("lastLogin", "1800000000");
    Write(dir, "scalars.sav", scalars);

    // Copies the scalars, so this seed mixes single values and lists in one record.
    PersistentDictData game = scalars;
    game.SetIntList("gpuLevels", std::make_shared<std::vector<int>>(std::vector<int>{3, 2, 1, 0, 0, 0}));
    // An empty list next to filled ones gives the fuzzer a zero-length case to start from.
    game.SetIntList("crafting", std::make_shared<std::vector<int>>());
    game.SetFloatList("craftTimes", std::make_shared<std::vector<float>>(std::vector<float>{1.5f, 0.0f}));
    // In UTF-8 "ü" takes two bytes, so its length in bytes differs from its length in characters;
    // the last name has no bytes at all.
    game.SetStringList("names", std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "ü", ""}));
    game.SetString("gold", "the same key in another map");
    Write(dir, "game.sav", game);

    // A record of an older form: only the int map.
    std::string payload;
    // The writer puts its bytes into payload, so Frame, which adds the header and checksum, has to
    // come after the last write.
    PersistentDictCodec::Writer w(payload);
    w.U8(1);
    w.U32(1);
    w.Text("gold");
    w.I32(7);
    WriteBytes(dir, "oldform.sav", PersistentDictCodec::Frame(payload));
    return 0;
}
