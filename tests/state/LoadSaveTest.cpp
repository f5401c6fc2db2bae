#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Prefs.h"
#include "state/StateScene.h"
#include "store/PersistentDictCodec.h"

namespace {

constexpr float kFrame = 0.25f;  // a frame time that sums exactly

using LoadSaveTest = StateTest;

TEST_F(LoadSaveTest, NewGameGivesStartGoldAndTheClockMarkAndSavesFiveSecondsLater) {
    Start();
    EXPECT_EQ(PersistentDict::GetInt("gold"), PlayerData::START_GOLD);
    EXPECT_EQ(Mark(), host.clock());
    EXPECT_EQ(PersistentDict::GetInt("have_save"), 0);
    EXPECT_EQ(*Rig().PowerSupplyLevels(), (std::vector<int>{1, 0, 0, 0, 0, 0}));

    // Gold spent before the first save is written to the file, but the next
    // launch is a new game all the same and gives the start gold again.
    PersistentDict::SetInt("gold", 40, true);
    Relaunch();
    EXPECT_EQ(PersistentDict::GetInt("gold"), PlayerData::START_GOLD);
    EXPECT_EQ(builds, 2);

    host.Run(4.5f, kFrame);
    EXPECT_EQ(PersistentDict::GetInt("have_save"), 0);
    host.Run(1.0f, kFrame);
    EXPECT_EQ(PersistentDict::GetInt("have_save"), 1);
    Relaunch();
    EXPECT_EQ(PersistentDict::GetInt("have_save"), 1);
}

TEST_F(LoadSaveTest, SavedGameLoadsIntoTheManagersAsTheStoresOwnLists) {
    Start();
    EndTutorial();
    FullRig();
    Rig().GPULevels()->at(4) = 1;
    PersistentDict::SetInt("gold", 250, false);
    UpgradesManager::instance->SetUpgradeLevels(Ints({3, 0, 1}));
    Crafter().AddCraft(CraftingManager::CraftingEquipment::PowerSupply, 2, 900);
    Wallet().AddMoney(engine::BigInt::Parse("123456789012345678901234567890").value(), 0.0f);
    Player().SaveData();

    host.SetClock(host.clock() + 3);  // a quick relaunch: no offline pay
    Relaunch();
    EXPECT_EQ(Money(), "123456789012345678901234567890");
    EXPECT_EQ(PersistentDict::GetInt("gold"), 250);
    EXPECT_EQ(*UpgradesManager::instance->UpgradeLevels(), (std::vector<int>{3, 0, 1}));
    EXPECT_EQ(*Rig().GPULevels(), (std::vector<int>{1, 0, 0, 0, 1, 0}));
    EXPECT_EQ(*Crafter().CurrentCraftingEquipment(), (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(*Crafter().CurrentCraftingIndices(), (std::vector<int>{2, -1, -1, -1, -1}));
    EXPECT_EQ(Crafter().MaxCraftingTimes()->at(0), 900.0f);
    EXPECT_FALSE(WelcomeBack().activeSelf());

    // The managers hold the store's list objects: a change reaches the file
    // with whatever writes it next, before any save of this component.
    EXPECT_EQ(PersistentDict::GetIntList("gpu_levels"), Rig().GPULevels());
    EXPECT_EQ(PersistentDict::GetFloatList("crafting_times"), Crafter().CraftingTimes());
    Rig().GPULevels()->at(5) = 1;
    Player().preventSaving = true;
    PersistentDict::SetInt("unrelated", 1, true);
    Relaunch();
    EXPECT_EQ(*Rig().GPULevels(), (std::vector<int>{1, 0, 0, 0, 1, 1}));
}

TEST_F(LoadSaveTest, SavesEveryFiveSecondsUnlessSavingIsPrevented) {
    Start();
    host.Run(5.5f, kFrame);
    EXPECT_EQ(PersistentDict::GetString("money"), "0");

    // A purchase saves at once; the five-second rhythm goes on unchanged.
    Wallet().AddMoney(1000, 0.0f);
    Player().SaveData();
    EXPECT_EQ(PersistentDict::GetString("money"), "1000");
    Wallet().AddMoney(500, 0.0f);
    host.Run(5.0f, kFrame);
    EXPECT_EQ(PersistentDict::GetString("money"), "1500");

    Player().preventSaving = true;
    Wallet().AddMoney(500, 0.0f);
    host.Run(10.0f, kFrame);
    Player().SaveData();
    EXPECT_EQ(PersistentDict::GetString("money"), "1500");
}

TEST_F(LoadSaveTest, ShortAndMissingSavedListsAreFilledAndLongSlotListsCut) {
    Start();
    PersistentDict::SetInt("have_save", 1, false);
    PersistentDict::SetIntList("upgrade_levels", Ints({2}), false);
    PersistentDict::SetIntList("gpu_levels", Ints({1, 1}), false);
    PersistentDict::SetIntList("crafting_equipments", Ints({2, 0, 0, 0, 0, 0, 0}), false);
    PersistentDict::SetFloatList("crafting_times", std::make_shared<std::vector<float>>(std::vector<float>{4.0f}),
                                 false);
    PersistentDict::SaveData();  // no money, no power supply, cooling or crafting index list

    Relaunch();
    EXPECT_EQ(*UpgradesManager::instance->UpgradeLevels(), (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(*Rig().GPULevels(), (std::vector<int>{1, 1, 0, 0, 0, 0}));
    // A missing list fills with 0, so not even the starting supply and cooler are there.
    EXPECT_EQ(*Rig().PowerSupplyLevels(), (std::vector<int>(6, 0)));
    EXPECT_EQ(*Rig().CoolingLevels(), (std::vector<int>(6, 0)));
    // Five crafting slots: the two extra entries go (with a warning, tested with the other repairs).
    EXPECT_EQ(*Crafter().CurrentCraftingEquipment(), (std::vector<int>{2, 0, 0, 0, 0}));
    EXPECT_EQ(*Crafter().CurrentCraftingIndices(), (std::vector<int>(5, -1)));
    EXPECT_EQ(*Crafter().CraftingTimes(), (std::vector<float>{4.0f, 0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(*Crafter().MaxCraftingTimes(), (std::vector<float>(5, 0.0f)));
    EXPECT_EQ(Money(), "0");

    // A list that was missing joins the store at the next save.
    Player().SaveData();
    EXPECT_EQ(PersistentDict::GetIntList("crafting_indices"), Crafter().CurrentCraftingIndices());
}

TEST_F(LoadSaveTest, DebugResetStartsANewGameAfterTheReload) {
    Start();
    EndTutorial();
    FullRig();
    UpgradesManager::instance->SetUpgradeLevels(Ints({1, 1, 1}));
    Wallet().AddMoney(777, 0.0f);
    PersistentDict::SetInt("gold", 900, false);
    PersistentDict::SetInt("extra_batteries", 3, false);
    Player().SaveData();
    host.Run(10.0f, kFrame);

    Player().DebugResetAllData();
    // Until the reload, nothing copies the old state back over the reset store.
    Player().SaveData();
    EXPECT_EQ(PersistentDict::GetString("money"), "0");
    host.Step(kFrame, 2);  // the reload, then the new scene's start

    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(Player().preventSaving);
    EXPECT_EQ(PersistentDict::GetInt("have_save"), 0);
    EXPECT_EQ(PersistentDict::GetInt("gold"), PlayerData::START_GOLD);
    EXPECT_EQ(PersistentDict::GetInt("extra_batteries"), 0);
    EXPECT_EQ(PersistentDict::GetInt(Babysitter::STEP_KEY), 0);
    EXPECT_EQ(Mark(), host.clock());
    EXPECT_EQ(Money(), "0");
    EXPECT_EQ(*Rig().GPULevels(), (std::vector<int>(6, 0)));
    EXPECT_EQ(*Rig().PowerSupplyLevels(), (std::vector<int>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(*UpgradesManager::instance->UpgradeLevels(), (std::vector<int>{0, 0, 0}));
}

TEST_F(LoadSaveTest, DebugPanelDoublesMoneyAddsGoldAndSkipsTenHours) {
    Start();
    EndTutorial();
    FullRig();
    engine::World::Get().Find("Canvas/DebugPanel")->SetActive(true);
    Wallet().AddMoney(1234, 0.0f);
    ASSERT_TRUE(host.TapObject("Canvas/DebugPanel/DoubleMoney"));
    EXPECT_EQ(Money(), "2468");

    ASSERT_TRUE(host.TapObject("Canvas/DebugPanel/Gold"));
    EXPECT_EQ(PersistentDict::GetInt("gold"), PlayerData::START_GOLD + 1000);

    // Ten hours away are paid at the next time check, up to the cap of one battery.
    ASSERT_TRUE(host.TapObject("Canvas/DebugPanel/SkipHours"));
    host.Run(1.5f, kFrame);
    EXPECT_TRUE(WelcomeBack().activeSelf());
    EXPECT_EQ(engine::Prefs::GetString("offline_money"), "5400");
    EXPECT_EQ(Label(WelcomeBack(), "0/2"), "Idle time: 0h 30m / 0h 30m");
}

// What a kill at any moment would leave: the parts of the game a purchase
// touches, as the main save file holds them.
struct Held {
    std::string money;
    int gold = 0;
    std::vector<int> research, cards;
    bool operator==(const Held&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Held& h) {
    out << "money " << h.money << ", gold " << h.gold << ", research";
    for (int v : h.research) out << ' ' << v;
    out << ", cards";
    for (int v : h.cards) out << ' ' << v;
    return out;
}

class WholePurchaseTest : public StateTest {
protected:
    std::optional<Held> OnDisk() {
        const auto bytes = host.files().Peek(PersistentDict::MainFilePath());
        PersistentDictData record;
        if (!bytes || PersistentDictCodec::Decode(*bytes, record) != PersistentDictCodec::Status::Ok)
            return std::nullopt;
        return Held{record.GetString("money"), record.GetInt("gold"), *record.GetIntList("upgrade_levels"),
                    *record.GetIntList("gpu_levels")};
    }
    static Held InGame() {
        return Held{Money(), PersistentDict::GetInt("gold"), *UpgradesManager::instance->UpgradeLevels(),
                    *Rig().GPULevels()};
    }
};

TEST_F(WholePurchaseTest, APurchaseAndItsPriceReachTheFileInOneWrite) {
    struct Case {
        const char* what;
        std::function<void()> buy;
    };
    const Case cases[] = {
        {"cash for gold", [] { ShopManager::instance->BuyCash(0); }},
        {"research for gold", [] { UpgradesManager::instance->BuyUpgrade(2); }},
        {"research for money", [] { UpgradesManager::instance->BuyUpgrade(0); }},
        {"a graphics card for money",
         [] {
             Rig().currentEquipmentIndex = 1;
             Rig().UpgradeGPU(0);
         }},
    };
    catalogue->upgrades[2].useGold = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.Restart();
        host.files() = engine::MemoryFileSystem();
        // A saved game whose one card has no power: nothing earns, so the
        // money the game holds stays what the purchase left.
        Start();
        EndTutorial();
        Rig().SetGPULevels(Ints({1, 0, 0, 0, 0, 0}));
        Rig().SetPowerSupplyLevels(Ints(std::vector<int>(6, 0)));
        Wallet().AddMoney(5000, 0.0f);
        PersistentDict::SetInt("gold", 1000, false);
        Player().SaveData();
        host.SetClock(host.clock() + 3);
        Relaunch();
        host.Run(2.6f, kFrame);  // between two periodic saves, past a write of the free-gold timer
        ASSERT_EQ(Rig().GetMoneyRate(), 0.0);

        const Held before = InGame();
        ASSERT_EQ(OnDisk(), before);
        c.buy();
        const Held after = InGame();
        ASSERT_NE(after, before);
        // Frame by frame, through the next writes of the timer and the next save.
        for (int frame = 0; frame <= 24; ++frame) {
            SCOPED_TRACE(frame);
            const std::optional<Held> disk = OnDisk();
            ASSERT_TRUE(disk);
            EXPECT_TRUE(*disk == before || *disk == after) << *disk;
            EXPECT_EQ(InGame(), after);
            host.Step(kFrame);
        }
        EXPECT_EQ(OnDisk(), after);
    }
}

// The battery is bought in two writes, battery then gold: each must already
// hold the price, or a kill between them keeps a battery paid for by nothing.
TEST_F(LoadSaveTest, EachWriteOfABatteryPurchaseHoldsItsPrice) {
    Start();
    EndTutorial();
    PersistentDict::SetInt("gold", 1000, true);
    std::vector<std::pair<int, int>> written;  // batteries, gold
    host.files().onWritten = [&](const std::string& path, const std::string& bytes) {
        PersistentDictData record;
        if (path == PersistentDict::MainFilePath() &&
            PersistentDictCodec::Decode(bytes, record) == PersistentDictCodec::Status::Ok)
            written.emplace_back(record.GetInt("extra_batteries"), record.GetInt("gold"));
    };
    ShopManager::instance->BuyBattery();
    host.files().onWritten = nullptr;
    ASSERT_EQ(written.size(), 2u);
    for (const auto& w : written) EXPECT_EQ(w, std::make_pair(1, 900));
}

}  // namespace
