// The save under a failing file system and with damaged values: what is on
// disk afterwards and what the player sees.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "state/SaveNotice.h"
#include "state/StateScene.h"
#include "store/NonFiles.h"
#include "store/PersistentDictCodec.h"

namespace {

constexpr float kFrame = 0.25f;
const std::string kFolder = "/persistent";
const std::string kMain = kFolder + "/persistentDict.sav";
const std::string kBackup = kFolder + "/persistentDictBackup.sav";

class SaveFaultsTest : public StateTest {
protected:
    engine::MemoryFileSystem& Files() { return host.files(); }

    // The money a save file holds; nothing when it is absent or does not decode.
    std::optional<std::string> MoneyIn(const std::string& path) {
        const auto bytes = Files().Peek(path);
        PersistentDictData record;
        if (!bytes || PersistentDictCodec::Decode(*bytes, record) != PersistentDictCodec::Status::Ok)
            return std::nullopt;
        return record.GetString("money");
    }

    // A saved game earning 3 a second: the main file holds money 1000, the
    // backup an older 900, so what loaded shows which file it came from.
    void SavedGame() {
        Start();
        EndTutorial();
        FullRig();
        Wallet().AddMoney(900, 0.0f);
        Player().SaveData();
        // Through the installed files, so the same game can be saved on the real disk.
        engine::FileSystem& files = engine::Storage::Files();
        const std::string older = *files.ReadAll(PersistentDict::MainFilePath());
        Wallet().AddMoney(100, 0.0f);
        Player().SaveData();
        files.Write(PersistentDict::BackupFilePath(), older);
        host.SetClock(host.clock() + 3);  // a quick relaunch: no offline pay
    }

    // Every file of the data folder, as bytes, whatever faults are on.
    std::vector<std::string> FolderBytes() {
        std::vector<std::string> out;
        for (const std::string& name : Files().List(kFolder)) out.push_back(*Files().Peek(kFolder + "/" + name));
        return out;
    }
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> out;
        for (auto& l : host.logLines())
            if (l.level == engine::LogLevel::Error) out.push_back(l.text);
        return out;
    }
};

// Each fault is switched on before a relaunch; then the game plays for six
// seconds (one periodic save, six writes of the free-gold timer).
TEST_F(SaveFaultsTest, EachFaultLeavesTheProgressOnDiskAndTellsThePlayer) {
    using engine::MemoryFileSystem;
    enum class Disk { Fresh, Old, Absent };  // a save file after the play: this play's state, as before, none
    struct Case {
        const char* what;
        std::function<void(MemoryFileSystem&)> fault;
        const char* loaded;  // the money the player starts with
        Disk main, backup;
        int damagedCopies;
        std::string notice;                        // the reason shown, or empty
        std::vector<std::string> unreadable = {};  // the files the game cannot read
    };
    const std::string full = SaveNotice::ReasonKey(PersistentDict::SaveProblem::DiskFull);
    const std::string readOnly = SaveNotice::ReasonKey(PersistentDict::SaveProblem::ReadOnly);
    const std::string inTheWay = SaveNotice::ReasonKey(PersistentDict::SaveProblem::InTheWay);
    const std::string stuck = SaveNotice::ReasonKey(PersistentDict::SaveProblem::DamagedKept);
    const std::string failed = SaveNotice::ReasonKey(PersistentDict::SaveProblem::Failed);
    // One row a fault reads better than one value a line.
    // clang-format off
    const Case cases[] = {
        {"no fault", [](MemoryFileSystem&) {}, "1000", Disk::Fresh, Disk::Fresh, 0, ""},
        {"main read fails once", [](MemoryFileSystem& f) { f.FailReads(kMain, EIO, 1); }, "1000", Disk::Fresh,
         Disk::Fresh, 0, ""},
        {"main read fails always", [](MemoryFileSystem& f) { f.FailReads(kMain, EIO); }, "900", Disk::Fresh,
         Disk::Fresh, 1, "", {kMain}},
        {"main has no read permission", [](MemoryFileSystem& f) { f.MakeUnreadable(kMain); }, "900", Disk::Fresh,
         Disk::Fresh, 1, "", {kMain}},
        {"both files unreadable",
         [](MemoryFileSystem& f) {
             f.FailReads(kMain, EMFILE);
             f.FailReads(kBackup, EACCES);
         },
         "0", Disk::Fresh, Disk::Fresh, 2, "", {kMain, kBackup}},
        {"main does not decode",
         [](MemoryFileSystem& f) {
             std::string bytes = *f.Peek(kMain);
             bytes[bytes.size() / 2] ^= 0x10;
             f.Write(kMain, bytes);
         },
         "900", Disk::Fresh, Disk::Fresh, 1, "", {kMain}},
        {"unreadable main cannot be moved aside",
         [](MemoryFileSystem& f) {
             f.FailReads(kMain, EIO);
             f.FailRenames(kMain, EACCES);
         },
         "900", Disk::Old, Disk::Old, 0, stuck, {kMain}},
        {"main write fails", [](MemoryFileSystem& f) { f.FailWrites(kMain, EIO); }, "1000", Disk::Old, Disk::Fresh, 0,
         failed},
        {"a folder in the main file's place", [](MemoryFileSystem& f) { f.FailWrites(kMain, EISDIR); }, "1000",
         Disk::Old, Disk::Fresh, 0, inTheWay},
        {"an immutable main file", [](MemoryFileSystem& f) { f.FailWrites(kMain, EPERM); }, "1000", Disk::Old,
         Disk::Fresh, 0, readOnly},
        {"read-only folder", [](MemoryFileSystem& f) { f.FailWrites(MemoryFileSystem::kAnyPath, EROFS); }, "1000",
         Disk::Old, Disk::Old, 0, readOnly},
        {"full disk", [](MemoryFileSystem& f) { f.SetCapacity(1); }, "1000", Disk::Old, Disk::Old, 0, full},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.Restart();
        Files() = engine::MemoryFileSystem();
        Files().CreateDirectories(kFolder);
        SavedGame();
        const auto mainBefore = MoneyIn(kMain), backupBefore = MoneyIn(kBackup);
        c.fault(Files());
        std::vector<std::string> unreadBytes;
        for (const std::string& path : c.unreadable) unreadBytes.push_back(*Files().Peek(path));
        // The one invariant of every sequence: a file the game could not read
        // is still in the data folder, byte for byte.
        auto keptWhole = [&] {
            const std::vector<std::string> now = FolderBytes();
            for (const std::string& bytes : unreadBytes)
                EXPECT_NE(std::find(now.begin(), now.end(), bytes), now.end());
        };
        host.ClearLog();

        Relaunch();
        EXPECT_EQ(Money(), c.loaded);
        host.Run(6.0f, kFrame);
        EXPECT_EQ(Notice(), c.notice);

        auto check = [&](const char* which, const std::string& path, Disk want,
                         const std::optional<std::string>& old) {
            SCOPED_TRACE(which);
            const auto now = MoneyIn(path);
            switch (want) {
                case Disk::Absent: EXPECT_FALSE(now); break;
                case Disk::Old: EXPECT_EQ(now, old); break;
                case Disk::Fresh: EXPECT_EQ(now, PersistentDict::GetString("money")); break;
            }
        };
        check("main", kMain, c.main, mainBefore);
        check("backup", kBackup, c.backup, backupBefore);
        int damaged = 0;
        for (const std::string& name : Files().List(kFolder)) damaged += name.find(".damaged-") != std::string::npos;
        EXPECT_EQ(damaged, c.damagedCopies);
        // A failure that repeats at every write is logged once, with its reason.
        const std::vector<std::string> errors = ErrorLines();
        for (std::size_t i = 0; i < errors.size(); ++i)
            EXPECT_EQ(std::count(errors.begin(), errors.end(), errors[i]), 1) << errors[i];
        if (!c.notice.empty()) {
            EXPECT_FALSE(errors.empty());
        }
        keptWhole();

        // Once the fault is gone the next save goes through and the notice goes.
        Files() = [&] {
            engine::MemoryFileSystem healed;
            healed.CreateDirectories(kFolder);
            for (const std::string& name : Files().List(kFolder))
                healed.Write(kFolder + "/" + name, *Files().Peek(kFolder + "/" + name));
            return healed;
        }();
        if (c.notice == stuck) Files().Rename(kMain, kMain + ".mine");  // the player moved the damaged file away
        host.Run(1.0f, kFrame);
        EXPECT_EQ(Notice(), "");
        EXPECT_EQ(MoneyIn(kBackup), PersistentDict::GetString("money"));
        keptWhole();
    }
}

TEST_F(SaveFaultsTest, LeavingTheGameSavesAtOnceAndAKillAfterwardsLosesNothing) {
    struct Case {
        const char* what;
        std::function<void(engine::HeadlessHost&)> leave;
    };
    const Case cases[] = {
        {"focus lost", [](engine::HeadlessHost& h) { h.SetFocus(false); }},
        {"to the background", [](engine::HeadlessHost&) { engine::World::Get().SetPaused(true); }},
        {"quit", [](engine::HeadlessHost&) { engine::World::Get().NotifyQuit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.Restart();
        Files() = engine::MemoryFileSystem();
        SavedGame();
        Relaunch();
        host.Run(3.0f, kFrame);  // between two periodic saves
        Wallet().AddMoney(50, 0.0f);
        const std::string atLeave = Money();
        ASSERT_NE(MoneyIn(kMain), atLeave);
        c.leave(host);
        EXPECT_EQ(MoneyIn(kMain), atLeave);
        EXPECT_EQ(MoneyIn(kBackup), atLeave);

        host.SetClock(host.clock() + 2);
        Relaunch();  // the process was killed right after: no further word
        EXPECT_EQ(Money(), atLeave);
    }
}

TEST_F(SaveFaultsTest, AMinimizeWritesOnceAndALaterLeaveWritesAgain) {
    SavedGame();
    Relaunch();
    host.Run(3.0f, kFrame);
    const int before = Files().WriteCount(kMain);
    // A minimize loses the focus and goes to the background; a quit may follow
    // with nothing run in between.
    host.SetFocus(false);
    engine::World::Get().SetPaused(true);
    engine::World::Get().NotifyQuit();
    EXPECT_EQ(Files().WriteCount(kMain), before + 1);

    engine::World::Get().SetPaused(false);
    host.SetFocus(true);
    host.Run(kFrame, kFrame);
    Wallet().AddMoney(50, 0.0f);
    const std::string atLeave = Money();
    host.SetFocus(false);
    EXPECT_EQ(Files().WriteCount(kMain), before + 2);
    EXPECT_EQ(MoneyIn(kMain), atLeave);
}

TEST_F(SaveFaultsTest, LeavingBeforeTheGameHasLoadedSavesNothingOverIt) {
    SavedGame();
    const auto bytes = Files().Peek(kMain);
    host.Restart();
    host.Load([this] { BuildScene(); });  // created, not yet started
    host.SetFocus(false);
    engine::World::Get().SetPaused(true);
    engine::World::Get().NotifyQuit();
    EXPECT_EQ(Files().Peek(kMain), bytes);
    host.Restart();
    Start();
    EXPECT_EQ(Money(), "1000");
}

TEST_F(SaveFaultsTest, TheOfflinePaymentSurvivesAKillOneSecondAfterTheReturn) {
    SavedGame();
    const engine::BigInt before = engine::BigInt::Parse(*MoneyIn(kMain)).value();
    host.SetClock(host.clock() + 1000);  // 1000 s away at 3 a second
    Relaunch();
    host.Run(1.0f, kFrame);
    ASSERT_TRUE(WelcomeBack().activeSelf());
    const engine::BigInt paid = Wallet().GetMoney() - before;
    EXPECT_GE(paid, engine::BigInt(3000));

    host.SetClock(host.clock() + 2);
    Relaunch();  // killed: nothing ran between the payment and the end
    EXPECT_GE(Wallet().GetMoney(), before + engine::BigInt(3000));
    // The mark went with the money, so the same absence is not paid again.
    EXPECT_LT(Wallet().GetMoney(), before + engine::BigInt(6000));
    host.Run(1.0f, kFrame);
    EXPECT_FALSE(WelcomeBack().activeSelf());
}

TEST_F(SaveFaultsTest, DamagedValuesAreRepairedAtLoadAndIncomeIsNeverNegative) {
    using Ints = std::vector<int>;
    struct Case {
        const char* field;               // empty: nothing to repair, and no warning
        std::function<void()> store;     // writes the damaged value into the saved game
        std::function<bool()> repaired;  // the value it is repaired to
    };
    auto levels = [](const char* key, Ints v) {
        PersistentDict::SetIntList(key, StateTest::Ints(std::move(v)), false);
    };
    auto research = [] { return *UpgradesManager::instance->UpgradeLevels(); };
    auto step = [] { return PersistentDict::GetInt(Babysitter::STEP_KEY); };
    // clang-format off
    const Case cases[] = {
        {"gpu_levels", [&] { levels("gpu_levels", Ints(12, 1)); },
         [] { return *Rig().GPULevels() == Ints(6, 1); }},
        {"gpu_levels", [&] { levels("gpu_levels", Ints(30000, 1)); },
         [] { return *Rig().GPULevels() == Ints(6, 1); }},
        {"gpu_levels", [&] { levels("gpu_levels", {1000000, -3, 1, 0, 0, 0}); },
         [] { return *Rig().GPULevels() == Ints{1, 0, 1, 0, 0, 0}; }},
        {"power_supply_levels", [&] { levels("power_supply_levels", {7, 1, 1, 1, 1, 1, 1, 1}); },
         [] { return *Rig().PowerSupplyLevels() == Ints(6, 1); }},
        {"cooling_levels", [&] { levels("cooling_levels", {-1, 1, 0, 0, 0, 0}); },
         [] { return *Rig().CoolingLevels() == Ints{0, 1, 0, 0, 0, 0}; }},
        {"upgrade_levels", [&] { levels("upgrade_levels", {-5, 2, -1}); },
         [] { return *UpgradesManager::instance->UpgradeLevels() == Ints{0, 2, 0}; }},
        {"money", [] { PersistentDict::SetString("money", "-100", false); }, [] { return Money() == "0"; }},
        {"money", [] { PersistentDict::SetString("money", "\xe2\x88\x92" "100", false); }, [] { return Money() == "0"; }},
        {"extra_batteries", [] { PersistentDict::SetInt("extra_batteries", 9, false); },
         [] { return PersistentDict::GetInt("extra_batteries") == 5; }},
        {"extra_batteries", [] { PersistentDict::SetInt("extra_batteries", -2, false); },
         [] { return PersistentDict::GetInt("extra_batteries") == 0; }},
        {"crafting_indices", [&] { levels("crafting_indices", {17, -9, 2, -1, -1}); },
         [] { return *Crafter().CurrentCraftingIndices() == Ints{-1, -1, 2, -1, -1}; }},
        {"crafting_times",
         [] {
             PersistentDict::SetFloatList("crafting_times",
                                          std::make_shared<std::vector<float>>(std::vector<float>{
                                              std::numeric_limits<float>::quiet_NaN(), -4.0f, 1.0f, 0.0f, 0.0f}),
                                          false);
         },
         [] { return *Crafter().CraftingTimes() == std::vector<float>{0.0f, 0.0f, 1.0f, 0.0f, 0.0f}; }},
        // Every entry of the test catalogue goes up to level 10.
        {"upgrade_levels", [&] { levels("upgrade_levels", {1000000, 3, INT_MAX}); },
         [&] { return research() == Ints{10, 3, 10} &&
                      UpgradesManager::instance->upgradeModifiers.gpuMoneyMultiplier == 2.0; }},
        {"upgrade_levels", [&] { levels("upgrade_levels", {11, 0, 0}); }, [&] { return research() == Ints{10, 0, 0}; }},
        {"tutorial_step", [] { PersistentDict::SetInt("tutorial_step", 1000, false); },
         [&] { return step() == kHints && !Babysitter::instance->InTutorial(); }},
        {"tutorial_step", [] { PersistentDict::SetInt("tutorial_step", 9, false); }, [&] { return step() == kHints; }},
        {"tutorial_step", [] { PersistentDict::SetInt("tutorial_step", -1, false); }, [&] { return step() == 0; }},
        {"gold", [] { PersistentDict::SetInt("gold", -5, false); }, [] { return PersistentDict::GetInt("gold") == 0; }},
        // One past the last of the six rack slots names no slot: the crafting slot is freed.
        {"crafting_indices", [&] { levels("crafting_indices", {6, 5, -1, -1, -1}); },
         [] { return *Crafter().CurrentCraftingIndices() == Ints{-1, 5, -1, -1, -1}; }},
        // Values at the edges of their ranges load as they are.
        {"", [&] {
             levels("upgrade_levels", {10, 0, 10});
             levels("crafting_indices", {5, 0, -1, -1, -1});
             PersistentDict::SetInt("tutorial_step", kHints, false);
             PersistentDict::SetInt("gold", 0, false);
         },
         [&] { return research() == Ints{10, 0, 10} && step() == kHints && PersistentDict::GetInt("gold") == 0 &&
                      *Crafter().CurrentCraftingIndices() == Ints{5, 0, -1, -1, -1}; }},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field[0] ? c.field : "values at their edges");
        host.Restart();
        Files() = engine::MemoryFileSystem();
        SavedGame();
        c.store();
        PersistentDict::SaveData();
        host.ClearLog();
        Relaunch();

        EXPECT_TRUE(c.repaired());
        // One warning names the repaired field.
        std::vector<std::string> warnings;
        for (auto& l : host.logLines())
            if (l.level == engine::LogLevel::Warning) warnings.push_back(l.text);
        ASSERT_EQ(warnings.size(), c.field[0] ? 1u : 0u);
        for (const std::string& w : warnings) EXPECT_NE(w.find(c.field), std::string::npos) << w;

        // Whatever the save held, income never takes money away, and the
        // price of the next card never overflows into a gift.
        const engine::BigInt start = Wallet().GetMoney();
        EXPECT_GE(Rig().GetMoneyRate(), 0.0);
        host.Run(2.0f, kFrame);
        EXPECT_GE(Wallet().GetMoney(), start);
        EXPECT_GE(Rig().GetPrice(CraftingManager::CraftingEquipment::GPU, 0, EquipmentManager::FirstCard::AtCost),
                  engine::BigInt(0));
    }
}

TEST_F(SaveFaultsTest, APriceFactorStaysInRangeForAnyListLength) {
    Start();
    for (int slots : {6, 31, 32, 40, 30000}) {
        SCOPED_TRACE(slots);
        Rig().SetGPULevels(Ints(std::vector<int>(slots, 1)));
        const int factor = Rig().GetExistingEquipmentMultiplier(CraftingManager::CraftingEquipment::GPU, 0);
        EXPECT_EQ(factor, slots < 31 ? 1 << slots : INT_MAX);
    }
}

TEST_F(SaveFaultsTest, TheClockMarkWorksAcrossThe2038Wrap) {
    constexpr std::int64_t kLastBeforeWrap = INT32_MAX;  // 2038-01-19 03:14:07 UTC
    struct Case {
        const char* what;
        std::int64_t mark, now;
        bool pays, rollback;
    };
    const Case cases[] = {
        {"20 s away, both before", kLastBeforeWrap - 30, kLastBeforeWrap - 10, true, false},
        {"20 s away, across", kLastBeforeWrap - 5, kLastBeforeWrap + 15, true, false},
        {"20 s away, both after", kLastBeforeWrap + 5, kLastBeforeWrap + 25, true, false},
        {"5 s away, across", kLastBeforeWrap - 2, kLastBeforeWrap + 3, false, false},
        {"clock an hour back, across", kLastBeforeWrap + 1800, kLastBeforeWrap - 1800, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.Restart();
        Files() = engine::MemoryFileSystem();
        SavedGame();
        host.SetClock(c.mark);
        PersistentDict::SetInt("last_system_time", engine::Clock::UtcNow(), false);
        Player().SaveData();
        host.SetClock(c.now);
        Relaunch();
        const engine::BigInt start = Wallet().GetMoney();
        host.advanceClockWithFrames = false;
        host.Step(kFrame, 2);

        EXPECT_EQ(WelcomeBack().activeSelf(), c.pays);
        EXPECT_EQ(Rollback().activeSelf(), c.rollback);
        // 20 s at 3 a second, beside the two frames' own income.
        const std::string gained = (Wallet().GetMoney() - start).ToString();
        if (c.pays) {
            EXPECT_TRUE(gained == "60" || gained == "61") << gained;
        } else {
            EXPECT_TRUE(gained == "0" || gained == "1") << gained;
        }
        if (c.rollback) {
            EXPECT_EQ(Label(Rollback(), "0/2"), "1h 0m 0s");
        } else {
            // The mark follows the clock, stored as the wrapped 32-bit value.
            EXPECT_EQ(Mark(), static_cast<std::int32_t>(c.now));
        }
        host.advanceClockWithFrames = true;
    }
}

const char* const kBackupLater = "Loading the backup: it was saved after the main file";

TEST_F(SaveFaultsTest, WhileTheMainFileRefusesWritesTheBackupsProgressIsWhatTheNextStartLoads) {
    SavedGame();
    Relaunch();
    Files().FailWrites(kMain, EPERM);  // made immutable for a session
    Wallet().AddMoney(5000, 0.0f);
    host.Run(6.0f, kFrame);
    ASSERT_EQ(Notice(), SaveNotice::ReasonKey(PersistentDict::SaveProblem::ReadOnly));
    const std::optional<std::string> session = MoneyIn(kBackup);
    ASSERT_EQ(MoneyIn(kMain), "1000");
    ASSERT_NE(session, "1000");

    Files().FailWrites(kMain, 0);  // the player lifts it and starts again
    host.SetClock(host.clock() + 3);
    host.ClearLog();
    Relaunch();
    EXPECT_EQ(Money(), *session);
    EXPECT_EQ(std::count_if(host.logLines().begin(), host.logLines().end(),
                            [](auto& l) { return l.text == kBackupLater; }),
              1);
    host.Run(6.0f, kFrame);
    EXPECT_EQ(Notice(), "");
    EXPECT_EQ(MoneyIn(kMain), PersistentDict::GetString("money"));
    EXPECT_EQ(MoneyIn(kBackup), PersistentDict::GetString("money"));
}

TEST_F(SaveFaultsTest, OfTwoGoodFilesTheLaterClockMarkWinsAndAnEqualOneKeepsTheMainFile) {
    struct Case {
        const char* what;
        std::int64_t mainSaved;    // the clock when the main file was written
        std::int64_t backupLater;  // seconds from the main file's mark to the backup's
        const char* loaded;
    };
    constexpr std::int64_t kLastBeforeWrap = INT32_MAX;
    const Case cases[] = {
        {"backup a minute later", 1'800'000'000, 60, "6000"},
        {"backup later, across the 2038 wrap", kLastBeforeWrap - 5, 60, "6000"},
        {"the same mark", 1'800'000'000, 0, "1000"},
        {"backup a minute earlier", 1'800'000'000, -60, "1000"},
        {"backup earlier, across the 2038 wrap", kLastBeforeWrap + 30, -60, "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.Restart();
        Files() = engine::MemoryFileSystem();
        Start();
        EndTutorial();
        Wallet().AddMoney(1000, 0.0f);
        host.SetClock(c.mainSaved);
        const std::int32_t mark = engine::Clock::UtcNow();
        PersistentDict::SetInt("last_system_time", mark, false);
        Player().SaveData();
        PersistentDictData backup;
        ASSERT_EQ(PersistentDictCodec::Decode(*Files().Peek(kMain), backup), PersistentDictCodec::Status::Ok);
        backup.SetString("money", "6000");
        backup.SetInt("last_system_time", engine::Clock::Advance(mark, c.backupLater));
        Files().Write(kBackup, PersistentDictCodec::Encode(backup));

        // Started a few seconds after the later of the two marks: no offline pay, no rollback.
        const std::int64_t later = std::max<std::int64_t>(0, c.backupLater);
        host.SetClock(c.mainSaved + later + 3);
        host.ClearLog();
        Relaunch();
        EXPECT_EQ(Money(), c.loaded);
        const bool fromBackup = std::string(c.loaded) == "6000";
        EXPECT_EQ(host.Logged(engine::LogLevel::Info, kBackupLater), fromBackup);
        // The newer record is never written over by the older one; an older backup is replaced at once.
        EXPECT_EQ(MoneyIn(kBackup), fromBackup ? "6000" : "1000");
        if (!fromBackup) {
            EXPECT_EQ(MoneyIn(kMain), "1000");
        }
        host.Step(kFrame, 2);
        EXPECT_FALSE(Rollback().activeSelf());
    }
}

TEST_F(SaveFaultsTest, APipeSocketOrFolderAtASavePathNeitherHangsTheStartNorStopsSaving) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("qh-save-paths-" + std::to_string(::getpid()));
    ::alarm(60);  // a watchdog: a start that blocks ends the run instead of stalling it
    struct Case {
        const char* what;
        bool atMain;
        NonFile thing;
        const char* loaded;
    };
    const Case cases[] = {
        {"pipe at the main path", true, NonFile::Pipe, "900"},
        {"socket at the main path", true, NonFile::Socket, "900"},
        {"folder at the main path", true, NonFile::Folder, "900"},
        {"pipe at the backup path", false, NonFile::Pipe, "1000"},
        {"socket at the backup path", false, NonFile::Socket, "1000"},
        {"folder at the backup path", false, NonFile::Folder, "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.Restart();
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::Storage::Install(std::make_unique<engine::DiskFileSystem>(), dir.string(),
                                 (dir / "AppData").string());
        SavedGame();
        const std::string path = c.atMain ? PersistentDict::MainFilePath() : PersistentDict::BackupFilePath();
        PutNonFile(path, c.thing);
        const fs::file_type type = fs::status(path).type();
        host.ClearLog();

        Relaunch();  // returns: nothing at either path blocks the first read
        EXPECT_EQ(Money(), c.loaded);
        EXPECT_EQ(host.Logged(engine::LogLevel::Warning, "Cannot parse old data so trying backup now"), c.atMain);
        host.Run(6.0f, kFrame);
        EXPECT_EQ(Notice(), "");

        // The thing is kept aside, and both saves are files again with the game as it is.
        int keptAside = 0;
        for (const fs::directory_entry& e : fs::directory_iterator(dir))
            keptAside += e.path().filename().string().find(".damaged-") != std::string::npos &&
                         fs::symlink_status(e.path()).type() == type;
        EXPECT_EQ(keptAside, 1);
        for (const std::string& save : {PersistentDict::MainFilePath(), PersistentDict::BackupFilePath()}) {
            SCOPED_TRACE(save);
            PersistentDictData record;
            const auto bytes = engine::Storage::Files().ReadAll(save);
            ASSERT_TRUE(bytes);
            ASSERT_EQ(PersistentDictCodec::Decode(*bytes, record), PersistentDictCodec::Status::Ok);
            EXPECT_EQ(record.GetString("money"), PersistentDict::GetString("money"));
        }
    }
    ::alarm(0);
    fs::remove_all(dir);
}

}  // namespace
