/*
 * Runs the PersistentDict store inside a headless host whose files live in memory, and checks what
 * it loads, writes and logs. The fixture installs WatchedFiles as the storage; tests seed files
 * with Put, build the scene with StartStore, call the static accessors and then compare the write
 * order, the decoded files and the log. Seeding and inspection go straight to the inner file
 * system, so the list of writes holds what the store did. World::Reset stands for a process
 * restart and has to come before another StartStore that is meant to load afresh.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "platform/Storage.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "store/PersistentDict.h"
#include "store/PersistentDictCodec.h"
#include "store/SaveBytes.h"

using namespace engine;
using Codec = PersistentDictCodec;

namespace {
// The in-memory files of the headless host, with a record of every write in
// order and the option to make writes to one path fail.
class WatchedFiles final : public FileSystem {
public:
    MemoryFileSystem inner;
    // Holds failed attempts as well as successful ones. Renames and removals are not listed, so
    // moving a damaged file aside does not count as a write.
    std::vector<std::string> writes;
    std::string failWritesTo;

    bool Exists(const std::string& p) const override { return inner.Exists(p); }
    FileRead Read(const std::string& p) const override { return inner.Read(p); }
    FileError Write(const std::string& p, std::string_view bytes) override {
        writes.push_back(p);
        // The failure comes before the inner write, so the path keeps its old content, as a device
        // error before any byte is written would leave it.
        if (p == failWritesTo) return FileError::FromCode(EIO);
        return inner.Write(p, bytes);
    }
    FileError Rename(const std::string& from, const std::string& to) override { return inner.Rename(from, to); }
    bool Remove(const std::string& p) override { return inner.Remove(p); }
    bool CreateDirectories(const std::string& p) override { return inner.CreateDirectories(p); }
    bool IsDirectory(const std::string& p) const override { return inner.IsDirectory(p); }
    std::vector<std::string> List(const std::string& folder) const override { return inner.List(folder); }
};

std::string Line(LogLevel level, const std::string& text) { return std::string(ToString(level)) + ": " + text; }

PersistentDictData RecordWith(const std::string& key, int value) {
    PersistentDictData d;
    d.SetInt(key, value);
    return d;
}

// Storage is installed anew for each test, and host gives the log, the clock and the frames. The
// two paths are written out here instead of asked from PersistentDict, so a renamed save file
// breaks tests.
struct PersistentDictTest : ::testing::Test {
    HeadlessHost host;
    // Not owned: Storage takes the object in SetUp, and this pointer is valid while that storage
    // stays installed.
    WatchedFiles* files = nullptr;
    const std::string mainPath = "/persistent/persistentDict.sav";
    const std::string backupPath = "/persistent/persistentDictBackup.sav";

    void SetUp() override {
        auto watched = std::make_unique<WatchedFiles>();
        // Taken before the move, which leaves watched null.
        files = watched.get();
        Storage::Install(std::move(watched), "/persistent", "/appdata");
    }

    // Builds a scene whose one object carries the store, as the game's does.
    void StartStore() {
        // Cleared first so that Log() afterwards shows this start alone.
        host.ClearLog();
        host.Load([] { GameObject::Create("PersistentDict")->AddComponent<PersistentDict>(); });
    }

    void Put(const std::string& path, const std::string& bytes) {
        // Writes past the watcher, then forgets earlier writes, so a check after the next start
        // sees just what that start wrote.
        files->inner.WriteAll(path, bytes);
        files->writes.clear();
    }
    std::optional<std::string> Bytes(const std::string& path) const { return files->inner.ReadAll(path); }
    // The record a save file holds now.
    PersistentDictData OnDisk(const std::string& path) const {
        PersistentDictData d;
        auto bytes = Bytes(path);
        // EXPECT and not ASSERT, because ASSERT needs a function returning void. A missing file
        // goes on as an empty string, which fails the decode below instead of dereferencing an
        // empty optional.
        EXPECT_TRUE(bytes) << path;
        EXPECT_EQ(Codec::Decode(bytes.value_or(""), d), Codec::Status::Ok) << path;
        return d;
    }
    int Writes(const std::string& path) const { return files->inner.WriteCount(path); }
    std::vector<std::string> Log() const {
        std::vector<std::string> out;
        for (auto& l : host.logLines()) out.push_back(Line(l.level, l.text));
        return out;
    }
};
}  // namespace

TEST_F(PersistentDictTest, MissingKeysReadAsDefaultsAndAddNothing) {
    StartStore();
    EXPECT_EQ(PersistentDict::GetInt("k"), 0);
    EXPECT_EQ(PersistentDict::GetFloat("k"), 0.0f);
    EXPECT_EQ(PersistentDict::GetString("k"), "");

    auto first = PersistentDict::GetIntList("k");
    // Changing the list handed out for a missing key must not reach the store: the next call gives
    // a different, empty list.
    first->push_back(4);
    auto second = PersistentDict::GetIntList("k");
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->empty());
    PersistentDict::GetFloatList("k")->push_back(1.0f);
    EXPECT_TRUE(PersistentDict::GetFloatList("k")->empty());
    PersistentDict::GetStringList("k")->push_back("x");
    EXPECT_TRUE(PersistentDict::GetStringList("k")->empty());

    // Saving shows that none of the reads above slipped an entry into the file, and the last check
    // shows the same for memory.
    PersistentDict::SaveData();
    EXPECT_FALSE(OnDisk(mainPath).ContainsKey("k"));
    EXPECT_FALSE(PersistentDict::instance->data->ContainsKey("k"));
}

TEST_F(PersistentDictTest, StoredListsAreTheCallersObjects) {
    StartStore();
    auto levels = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    auto rates = std::make_shared<std::vector<float>>();
    auto names = std::make_shared<std::vector<std::string>>();
    PersistentDict::SetIntList("levels", levels, false);
    PersistentDict::SetFloatList("rates", rates, false);
    PersistentDict::SetStringList("names", names, false);
    // The lists change after they were stored and without another Set call; the store sees it
    // because it holds the same shared objects.
    levels->push_back(3);
    rates->push_back(0.5f);
    names->push_back("n");

    // Compares pointers, not contents: the getter must return the very object passed in.
    EXPECT_EQ(PersistentDict::GetIntList("levels"), levels);
    EXPECT_EQ(PersistentDict::GetFloatList("rates"), rates);
    EXPECT_EQ(PersistentDict::GetStringList("names"), names);
    // A change through the store's side is the caller's change too.
    PersistentDict::GetIntList("levels")->at(0) = 9;
    EXPECT_EQ(levels->at(0), 9);

    PersistentDict::SetInt("tick", 1, true);  // any write carries the list changes along
    const PersistentDictData disk = OnDisk(mainPath);
    EXPECT_EQ(*disk.GetIntList("levels"), (std::vector<int>{9, 2, 3}));
    EXPECT_EQ(*disk.GetFloatList("rates"), (std::vector<float>{0.5f}));
    EXPECT_EQ(*disk.GetStringList("names"), (std::vector<std::string>{"n"}));
}

TEST_F(PersistentDictTest, TheSixMapsAreSeparate) {
    StartStore();
    PersistentDict::SetInt("k", 1, false);
    PersistentDict::SetFloat("k", 2.0f, false);
    PersistentDict::SetInt("k", 5, false);  // replaces
    EXPECT_EQ(PersistentDict::GetInt("k"), 5);
    EXPECT_EQ(PersistentDict::GetFloat("k"), 2.0f);
    EXPECT_EQ(PersistentDict::GetString("k"), "");
    EXPECT_TRUE(PersistentDict::GetIntList("k")->empty());
    // The GetIntList call just above must not have added an entry for the missing key.
    EXPECT_EQ(PersistentDict::instance->data->intListDict.size(), 0u);
    PersistentDict::SetString("Key", "other", false);  // keys are case-sensitive
    EXPECT_EQ(PersistentDict::GetString("k"), "");
}

TEST_F(PersistentDictTest, EveryWriteSavesBothFilesOnlyWhenAskedMainFirst) {
    StartStore();
    using Write = void (*)(bool);
    // One write for each of the six maps. The parentheses in make_shared pass a count and a value,
    // so (1, 3) is a list holding a single 3.
    const Write writes[] = {
        [](bool now) { PersistentDict::SetInt("i", 7, now); },
        [](bool now) { PersistentDict::SetFloat("f", 1.25f, now); },
        [](bool now) { PersistentDict::SetString("s", "t", now); },
        [](bool now) { PersistentDict::SetIntList("il", std::make_shared<std::vector<int>>(1, 3), now); },
        [](bool now) { PersistentDict::SetFloatList("fl", std::make_shared<std::vector<float>>(1, 3.0f), now); },
        [](bool now) {
            PersistentDict::SetStringList("sl", std::make_shared<std::vector<std::string>>(1, "z"), now);
        },
    };
    std::size_t keys = 0;
    // Every pass first changes memory alone, then repeats the write with saving on. Since each
    // entry adds one key to a map of its own, the map sizes on disk must add up to the number of
    // passes so far.
    for (Write write : writes) {
        files->writes.clear();
        write(false);
        EXPECT_TRUE(files->writes.empty());
        write(true);
        EXPECT_EQ(files->writes, (std::vector<std::string>{mainPath, backupPath}));
        ++keys;
        // Both files hold the whole record, this write's value included.
        EXPECT_EQ(Bytes(mainPath), Bytes(backupPath));
        const PersistentDictData disk = OnDisk(mainPath);
        EXPECT_EQ(disk.intDict.size() + disk.floatDict.size() + disk.stringDict.size() + disk.intListDict.size() +
                      disk.floatListDict.size() + disk.stringListDict.size(),
                  keys);
    }
    const PersistentDictData disk = OnDisk(backupPath);
    EXPECT_EQ(disk.GetInt("i"), 7);
    EXPECT_EQ(disk.GetFloat("f"), 1.25f);
    EXPECT_EQ(*disk.GetStringList("sl"), (std::vector<std::string>{"z"}));

    // An explicit save writes both files even though nothing changed since the last one.
    files->writes.clear();
    PersistentDict::SaveData();
    EXPECT_EQ(files->writes, (std::vector<std::string>{mainPath, backupPath}));
}

TEST_F(PersistentDictTest, StartupFallbackChain) {
    const std::string good1 = Codec::Encode(RecordWith("from", 1));
    const std::string good2 = Codec::Encode(RecordWith("from", 2));
    // Three bytes short, so it decodes as truncated.
    const std::string bad = good1.substr(0, good1.size() - 3);
    struct Case {
        const char* what;
        std::optional<std::string> main, backup;
        bool mainUnreadable;
        std::vector<std::string> log;
        int from;  // the record the store ends up with: 1 main, 2 backup, 0 empty
    };
    const std::string W = "warning: ", I = "info: ", E = "error: ";
    // A main file that exists but cannot be used gives a warning before the backup is tried, while
    // a missing one gives an info line. The backup's own failure is an error if the file is there
    // and unusable; if both files are missing it is simply a new save.
    const Case cases[] = {
        {"good main, differing backup", good1, good2, false, {}, 1},
        {"good main, no backup", good1, std::nullopt, false, {}, 1},
        {"bad main, good backup", bad, good2, false, {W + "Cannot parse old data so trying backup now"}, 2},
        {"bad main, no backup",
         bad,
         std::nullopt,
         false,
         {W + "Cannot parse old data so trying backup now", W + "Backup not found"},
         0},
        {"bad main, bad backup",
         bad,
         "junk",
         false,
         {W + "Cannot parse old data so trying backup now", E + "Cannot parse backup -- data corrupted!"},
         0},
        {"no main, good backup", std::nullopt, good2, false, {I + "Trying backup"}, 2},
        {"no main, bad backup",
         std::nullopt,
         bad,
         false,
         {I + "Trying backup", E + "Cannot parse backup -- data corrupted!"},
         0},
        {"no files", std::nullopt, std::nullopt, false, {I + "New persistent save"}, 0},
        {"unopenable main, good backup", good1, good2, true, {W + "Cannot parse old data so trying backup now"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World::Get().Reset();  // a fresh process on the same device
        // A new file system drops the damaged copies of the case before, so their numbering starts
        // at 1 again.
        files->inner = MemoryFileSystem();
        if (c.main) Put(mainPath, *c.main);
        if (c.backup) Put(backupPath, *c.backup);
        if (c.mainUnreadable) files->inner.MakeUnreadable(mainPath);
        StartStore();

        // Beside the load chain's own lines, one line names each damaged file kept.
        std::vector<std::string> chain;
        int kept = 0;
        for (const std::string& line : Log()) {
            if (line.find("; it is kept as ") != std::string::npos) ++kept;
            else chain.push_back(line);
        }
        EXPECT_EQ(chain, c.log);
        // A main file that cannot be opened is treated like one that cannot be decoded, even
        // though its bytes are good.
        const bool badMain = c.main && (c.mainUnreadable || *c.main == bad);
        // A damaged backup is noticed only if the store gets as far as reading it, that is, when
        // the main file is missing or bad. With both files bad, two copies are kept.
        const bool badBackup = c.backup && (*c.backup == bad || *c.backup == "junk") && (badMain || !c.main);
        EXPECT_EQ(kept, int(badMain) + int(badBackup));
        ASSERT_NE(PersistentDict::instance, nullptr);
        EXPECT_EQ(PersistentDict::GetInt("from"), c.from);
        if (c.from == 0) {
            EXPECT_FALSE(PersistentDict::instance->data->ContainsKey("from"));
        }
        // A good main file replaces whatever the backup held, even a valid but different record:
        // good2 gives way to good1 in the first case.
        if (c.from == 1) {
            // After a good start the backup equals the main file; the main file is only read.
            EXPECT_EQ(files->writes, (std::vector<std::string>{backupPath}));
            EXPECT_EQ(OnDisk(backupPath).GetInt("from"), 1);
        } else {
            // Loading from the backup or starting empty writes nothing.
            EXPECT_TRUE(files->writes.empty());
        }
        // A main file that could not be used is moved aside whole, never dropped.
        const std::string stamp = ".damaged-20270115-080000.1";
        if (c.main) {
            EXPECT_EQ(files->inner.Peek(badMain ? mainPath + stamp : mainPath), c.main);
            EXPECT_EQ(files->inner.Exists(mainPath), !badMain);
        }
        if (badBackup) {
            EXPECT_EQ(files->inner.Peek(backupPath + stamp), c.backup);
        }
    }
}

TEST_F(PersistentDictTest, RecordWithoutTheListMapsLoadsFromEitherFile) {
    // The old record is tried once as the main file and once as the backup with no main file.
    // Either way the next save produces a main file holding the old value together with the new
    // list.
    for (const std::string& path : {mainPath, backupPath}) {
        SCOPED_TRACE(path);
        World::Get().Reset();
        files->inner = MemoryFileSystem();
        Put(path, OldFormSave("gold", 40));
        StartStore();
        EXPECT_EQ(PersistentDict::GetInt("gold"), 40);
        EXPECT_TRUE(PersistentDict::GetIntList("gpuLevels")->empty());
        PersistentDict::SetIntList("gpuLevels", std::make_shared<std::vector<int>>(6, 1), true);
        const PersistentDictData disk = OnDisk(mainPath);
        EXPECT_EQ(disk.GetInt("gold"), 40);
        EXPECT_EQ(disk.GetIntList("gpuLevels")->size(), 6u);
    }
}

TEST_F(PersistentDictTest, StoreSurvivesSceneReloadAndItsLaterCopyRemovesItself) {
    StartStore();
    PersistentDict* first = PersistentDict::instance;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject()->IsPersistent());
    PersistentDict::SetInt("unsaved", 3, false);
    // Put also clears the list of writes, so the last check of this test covers the reload.
    Put(mainPath, Codec::Encode(RecordWith("unsaved", 99)));  // were the files read again, this would show

    World::Get().RequestReload();
    host.Step();  // the scene is built again with a second store
    host.Step();  // which has gone by the end of the next frame
    EXPECT_EQ(PersistentDict::instance, first);
    EXPECT_EQ(PersistentDict::GetInt("unsaved"), 3);
    int stores = 0;
    // Counts components instead of objects, so a surplus store would be found on whatever root
    // carries it.
    for (auto& root : World::Get().roots()) stores += static_cast<int>(root->GetComponents<PersistentDict>().size());
    EXPECT_EQ(stores, 1);
    // The single line comes from the first start; a second load would have added its own.
    EXPECT_EQ(Log(), (std::vector<std::string>{"info: New persistent save"}));
    EXPECT_TRUE(files->writes.empty());
}

TEST_F(PersistentDictTest, RuntimeResetClearsTheInstance) {
    StartStore();
    ASSERT_NE(PersistentDict::instance, nullptr);
    World::Get().Reset();
    EXPECT_EQ(PersistentDict::instance, nullptr);
}

TEST_F(PersistentDictTest, DeleteKeyRemovesFromEveryMapAndAlwaysSaves) {
    StartStore();
    PersistentDict::SetInt("k", 1, false);
    PersistentDict::SetStringList("k", std::make_shared<std::vector<std::string>>(1, "a"), false);
    // Saving here puts both "k" entries on disk as well, so their absence later is the work of
    // DeleteKey.
    PersistentDict::SetFloat("other", 2.0f, true);
    files->writes.clear();

    PersistentDict::DeleteKey("k");
    EXPECT_EQ(files->writes, (std::vector<std::string>{mainPath, backupPath}));
    EXPECT_FALSE(PersistentDict::instance->data->ContainsKey("k"));
    EXPECT_FALSE(OnDisk(mainPath).ContainsKey("k"));
    EXPECT_EQ(OnDisk(backupPath).GetFloat("other"), 2.0f);

    // Deleting a key that no map holds still writes both files.
    files->writes.clear();
    PersistentDict::DeleteKey("never");
    EXPECT_EQ(files->writes, (std::vector<std::string>{mainPath, backupPath}));
}

TEST_F(PersistentDictTest, HasKeyAnswersFromTheFilesNotFromMemory) {
    StartStore();
    // An empty list counts as a present key, since the entry itself is what HasKey looks for.
    PersistentDict::SetIntList("saved", std::make_shared<std::vector<int>>(), true);
    PersistentDict::SetInt("fresh", 1, false);
    files->writes.clear();
    host.ClearLog();
    EXPECT_TRUE(PersistentDict::HasKey("saved"));
    EXPECT_FALSE(PersistentDict::HasKey("fresh"));
    EXPECT_EQ(PersistentDict::GetInt("fresh"), 1);  // memory untouched
    // Each look reads the files the way a start does, backup rewrite included.
    EXPECT_EQ(files->writes, (std::vector<std::string>{backupPath, backupPath}));

    // Memory still holds "saved" at this point, yet the answer is false because the files are
    // gone.
    files->inner = MemoryFileSystem();
    EXPECT_FALSE(PersistentDict::HasKey("saved"));
    EXPECT_EQ(Log().back(), "info: New persistent save");
}

TEST_F(PersistentDictTest, RecordAccessOverrideAndMissingRecord) {
    StartStore();
    auto replacement = std::make_shared<PersistentDictData>(RecordWith("gold", 8));
    // The store adopts the given object itself, not a copy, and saves it to both files at once.
    PersistentDict::instance->OverrideData(replacement);
    EXPECT_EQ(PersistentDict::instance->GetData(), replacement);
    EXPECT_EQ(PersistentDict::GetInt("gold"), 8);
    EXPECT_EQ(OnDisk(mainPath).GetInt("gold"), 8);
    EXPECT_EQ(OnDisk(backupPath).GetInt("gold"), 8);

    // A given record is written instead of the one in memory, which stays.
    PersistentDict::instance->SaveData(std::make_shared<PersistentDictData>(RecordWith("gold", 1)));
    EXPECT_EQ(OnDisk(mainPath).GetInt("gold"), 1);
    EXPECT_EQ(OnDisk(backupPath).GetInt("gold"), 1);
    EXPECT_EQ(PersistentDict::GetInt("gold"), 8);

    // A store that never loaded has no record.
    PersistentDict loose;
    host.ClearLog();
    files->writes.clear();
    auto fallback = loose.GetData();
    ASSERT_NE(fallback, nullptr);
    EXPECT_TRUE(fallback->intDict.empty());
    // The fallback record is handed out but not kept: the store still has no data afterwards.
    EXPECT_EQ(loose.data, nullptr);
    // A null argument means the store's own record. That is null too, so the save stops before
    // touching a file.
    loose.SaveData(nullptr);
    EXPECT_TRUE(files->writes.empty());
    EXPECT_EQ(Log(), (std::vector<std::string>{"warning: Export data not found; returning default",
                                               "warning: Current data not present! Aborted save"}));
}

TEST_F(PersistentDictTest, FailedMainWriteStillWritesTheBackupAndIsLoggedOnce) {
    StartStore();
    PersistentDict::SetInt("gold", 5, true);
    EXPECT_EQ(PersistentDict::LastSaveProblem(), PersistentDict::SaveProblem::None);
    // From here writes to the main file fail while the backup still accepts them.
    files->failWritesTo = mainPath;
    host.ClearLog();
    PersistentDict::SetInt("gold", 6, true);
    PersistentDict::SetInt("gold", 7, true);
    // The main file keeps the last value that reached it, 5, while the backup follows to 7. Two
    // failed saves in a row give one log line.
    EXPECT_EQ(OnDisk(mainPath).GetInt("gold"), 5);
    EXPECT_EQ(OnDisk(backupPath).GetInt("gold"), 7);
    EXPECT_EQ(Log(), (std::vector<std::string>{"error: Cannot write " + mainPath + ": Input/output error"}));
    // One failed file is enough for the save to count as failed, even with the backup written.
    EXPECT_EQ(PersistentDict::LastSaveProblem(), PersistentDict::SaveProblem::Failed);

    files->failWritesTo.clear();
    PersistentDict::SetInt("gold", 8, true);
    EXPECT_EQ(OnDisk(mainPath).GetInt("gold"), 8);
    EXPECT_EQ(PersistentDict::LastSaveProblem(), PersistentDict::SaveProblem::None);
    // The first good save after a failure is announced, so the log shows both ends of the trouble.
    EXPECT_EQ(Log().back(), "info: Saving works again");
}

// No store is started: the paths come from the installed storage folder alone and can be asked for
// at any time after Install.
TEST_F(PersistentDictTest, DataPathIsThePersistentFolder) {
    EXPECT_EQ(PersistentDict::GetDataPath(), "/persistent");
    EXPECT_EQ(PersistentDict::MainFilePath(), mainPath);
    EXPECT_EQ(PersistentDict::BackupFilePath(), backupPath);
}

TEST_F(PersistentDictTest, OnlyTheNewestDamagedCopiesAreKept) {
    std::vector<std::string> names;
    // With three copies kept this makes five launches, two more than the limit, so the oldest two
    // must go.
    for (int launch = 0; launch < PersistentDict::kDamagedCopiesKept + 2; ++launch) {
        World::Get().Reset();
        // Each launch is a minute later than the last. Launch 4 is stamped 08:04:00 and makes copy
        // number 5, since numbers go on rising after older copies are removed.
        host.SetClock(1'800'000'000 + 60 * launch);
        Put(mainPath, "damaged " + std::to_string(launch));
        StartStore();
        names = files->inner.List("/persistent");
    }
    // The last three of five, oldest first, each holding what it held.
    const std::vector<std::string> expected = {
        "persistentDict.sav.damaged-20270115-080200.3",
        "persistentDict.sav.damaged-20270115-080300.4",
        "persistentDict.sav.damaged-20270115-080400.5",
    };
    std::vector<std::string> copies;
    for (const std::string& n : names)
        if (n.find(".damaged-") != std::string::npos) copies.push_back(n);
    EXPECT_EQ(copies, expected);
    EXPECT_EQ(files->inner.Peek("/persistent/" + expected[2]), "damaged 4");
}

TEST_F(PersistentDictTest, TheCopyJustMadeIsKeptWhenTheClockWentBack) {
    // A copy from before the copies were numbered, stamped far ahead, counts as the oldest.
    Put("/persistent/persistentDict.sav.damaged-20301231-000000", "unnumbered");
    // Four damaged starts a minute apart, the last with the clock a day behind.
    const std::int64_t t = 1'800'000'000;
    // The stamps read 08:00, 08:01 and 08:02, then 08:02 of the previous day. Ordered by stamp,
    // the last copy would look older than the other three and be dropped first; the running number
    // has to decide.
    const std::int64_t clocks[] = {t, t + 60, t + 120, t + 120 - 86'400};
    std::string keptAs;
    for (int launch = 0; launch < 4; ++launch) {
        World::Get().Reset();
        host.SetClock(clocks[launch]);
        Put(mainPath, "damaged " + std::to_string(launch));
        StartStore();
        // The copy's name is taken from the log line itself, so the test holds the message to what
        // is on disk. Later launches overwrite it, which leaves the name from the fourth.
        for (const std::string& line : Log())
            if (const auto at = line.find("; it is kept as "); at != std::string::npos)
                keptAs = line.substr(at + std::string("; it is kept as ").size());
    }
    // The log's word holds: the fourth copy is there, beside the two made before it.
    EXPECT_EQ(files->inner.Peek("/persistent/" + keptAs), "damaged 3");
    // Contents are collected without regard to names, because the set-back clock changes the
    // listing order. A multiset also shows a copy that was stored twice. Of five copies, the
    // unnumbered one and "damaged 0" have gone.
    std::multiset<std::string> held;
    for (const std::string& n : files->inner.List("/persistent"))
        if (n.find(".damaged-") != std::string::npos) held.insert(*files->inner.Peek("/persistent/" + n));
    EXPECT_EQ(held, (std::multiset<std::string>{"damaged 1", "damaged 2", "damaged 3"}));
}

TEST_F(PersistentDictTest, OfTwoGoodFilesTheOneSavedLaterIsLoadedAndNeverWrittenOver) {
    // "from" tells which file a record came from, and "saved" stands in for the time of saving
    // that the rule compares.
    auto record = [](int from, int saved) {
        PersistentDictData d = RecordWith("from", from);
        d.SetInt("saved", saved);
        return Codec::Encode(d);
    };
    const auto bySaved = [](const PersistentDictData& a, const PersistentDictData& b) {
        // Strictly greater, so a tie is not "later" and the main file wins: 2 > 2 is false in the
        // second case.
        return a.GetInt("saved") > b.GetInt("saved");
    };
    struct Case {
        const char* what;
        int mainSaved, backupSaved;
        bool rule;
        int from;  // 1 main, 2 backup
    };
    const Case cases[] = {
        {"backup saved later", 1, 2, true, 2},
        {"saved at the same time", 2, 2, true, 1},
        {"backup saved earlier", 2, 1, true, 1},
        {"no rule given", 1, 2, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World::Get().Reset();
        files->inner = MemoryFileSystem();
        const std::string main = record(1, c.mainSaved), backup = record(2, c.backupSaved);
        Put(mainPath, main);
        Put(backupPath, backup);
        host.ClearLog();
        host.Load([&] {
            auto* store = GameObject::Create("PersistentDict")->AddComponent<PersistentDict>();
            // The rule is set after AddComponent has returned and still governs the choice, so the
            // store must not load its files inside AddComponent.
            if (c.rule) store->savedAfter = bySaved;
        });

        EXPECT_EQ(PersistentDict::GetInt("from"), c.from);
        // Whichever file is chosen, the start leaves the main file's bytes as they were.
        EXPECT_EQ(Bytes(mainPath), main);
        if (c.from == 2) {
            // Nothing is copied at the start: the older main file waits for the next save.
            EXPECT_TRUE(files->writes.empty());
            EXPECT_EQ(Log(),
                      (std::vector<std::string>{"info: Loading the backup: it was saved after the main file"}));
            // The next save is what brings the main file up to the record loaded from the backup.
            PersistentDict::SaveData();
            EXPECT_EQ(OnDisk(mainPath).GetInt("from"), 2);
        } else {
            // With the main file chosen, the backup is overwritten with the same bytes as at any
            // good start, and nothing is logged.
            EXPECT_EQ(files->writes, (std::vector<std::string>{backupPath}));
            EXPECT_EQ(Bytes(backupPath), main);
            EXPECT_TRUE(Log().empty());
        }
    }
}
