// A greedy player on the shipped catalogue: no energy taps, no ads, no gold.
// It buys whatever pays for itself soonest while keeping power and cooling
// covered, collects every craft as soon as it finishes, and must reach every
// graphics card and every research tier without getting stuck. Time runs in
// whole-second steps from one event (a craft finishing, a price reached) to
// the next, through the real managers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "economy/RigFixture.h"
#include "platform/Resources.h"

namespace {

using Kind = CraftingManager::CraftingEquipment;
using engine::BigInt;

// One level per slot for each kind. Level 0 is an empty slot and level n holds catalogue entry n -
// 1, so a slot's level is also the index of the next entry it can buy. Of() returns a reference,
// so callers change the list in place.
struct Levels {
    std::vector<int> gpu, supply, cooler;
    std::vector<int>& Of(Kind k) { return k == Kind::GPU ? gpu : k == Kind::PowerSupply ? supply : cooler; }
};

// `entry` is the zero-based catalogue entry, equal to the slot's level before the purchase.
// `price` is fixed when the plan is made and later tells how much money to hold back.
struct Buy {
    Kind kind;
    int slot, entry;
    BigInt price;
};

// Either a list of equipment purchases, with `research` at -1, or a single research entry with
// `buys` empty. `cost` is the total price and `gain` the income per second it adds.
struct Plan {
    std::vector<Buy> buys;  // supplies and coolers first, the card last
    int research = -1;
    BigInt cost;
    double gain = 0.0;
};

std::string Clock(double seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "%5.2f days (%6.1f h)", seconds / 86400.0, seconds / 3600.0);
    return text;
}

}  // namespace

class ProgressionTest : public RigTest {
protected:
    void SetUp() override { Build(*engine::Resources::LoadText("catalogue")); }

    // Copies the lists, so the result stays as it was when purchases change the rig afterwards.
    // The purchase check in the test relies on that.
    Levels Current() const { return {*rig->GPULevels(), *rig->PowerSupplyLevels(), *rig->CoolingLevels()}; }

    // Runs `fn` with the rig set to `levels` and every craft treated as collected.
    template <class Fn>
    auto With(const Levels& levels, Fn fn) {
        // These keep the real lists while new ones take their place, and they go back once `fn`
        // has returned. `fn` should only ask questions and return a plain value, since the rig it
        // sees is gone afterwards.
        auto gpu = rig->GPULevels(), supply = rig->PowerSupplyLevels(), cooler = rig->CoolingLevels();
        auto crafts = crafter->CurrentCraftingIndices();
        rig->SetGPULevels(List(levels.gpu));
        rig->SetPowerSupplyLevels(List(levels.supply));
        rig->SetCoolingLevels(List(levels.cooler));
        // -1 marks a free crafter slot. Clearing them makes equipment still being built count as
        // working.
        crafter->SetCurrentCraftingIndices(List(std::vector<int>(crafts->size(), -1)));
        auto result = fn();
        rig->SetGPULevels(gpu);
        rig->SetPowerSupplyLevels(supply);
        rig->SetCoolingLevels(cooler);
        crafter->SetCurrentCraftingIndices(crafts);
        return result;
    }
    // Cards under construction count here, so a plan is not credited with income that an earlier
    // purchase will bring anyway.
    double Projected(const Levels& levels) {
        return With(levels, [&] { return rig->GetMoneyRate(); });
    }

    int Count(Kind k) const {
        return static_cast<int>(k == Kind::GPU           ? catalogue->gpuTypes.size()
                                : k == Kind::PowerSupply ? catalogue->powerSupplyTypes.size()
                                                         : catalogue->coolingTypes.size());
    }
    // Meant for supplies and coolers only: any kind but PowerSupply reads the cooling list.
    double Output(Kind k, int level) const {
        if (level <= 0) return 0.0;
        return k == Kind::PowerSupply ? catalogue->powerSupplyTypes[level - 1].GetPowerProvided()
                                      : catalogue->coolingTypes[level - 1].GetCoolingProvided();
    }

    // Adds supplies and coolers to `plan` until the rig in `levels` runs unthrottled.
    bool Cover(Levels& levels, Plan& plan) {
        // Each round raises one slot by one level. `levels` and `plan` are changed even when the
        // result is false, so the caller passes copies it can throw away.
        for (int round = 0; round < 40; ++round) {
            const auto [power, cooling] = With(levels, [&] {
                // Cooling is measured against the heat at the present power usage, not at full
                // load. A rig that needs nothing counts as covered, which also avoids dividing by
                // zero.
                const double required = rig->GetRequiredPower(),
                             heat = rig->GetRequiredCooling() * rig->GetPowerUsage();
                return std::pair{required > 0 ? rig->GetPowerSupplyRate() / required : 1.0,
                                 heat > 0 ? rig->GetCoolingRate() / heat : 1.0};
            });
            if (std::min(power, cooling) >= 0.999) return true;
            // Power comes first: a cooler is chosen only once the power ratio has reached 1.
            const Kind kind = power < 1.0 ? Kind::PowerSupply : Kind::Cooler;
            auto& list = levels.Of(kind);
            int bestSlot = -1;
            double bestValue = 0.0;
            BigInt bestPrice;
            for (int s = 0; s < static_cast<int>(list.size()); ++s) {
                if (list[s] >= Count(kind)) continue;
                // Asked under the planned levels, because each slot holding an entry doubles its
                // price. A second supply of the same entry within one plan must cost twice the
                // first.
                const BigInt price = With(levels, [&] { return rig->GetPrice(kind, list[s]); });
                // Output gained per unit of money, since the new entry replaces the old one. Going
                // from 100 to 300 for a price of 50 gives 4. The floor of 1 keeps a free entry
                // from dividing by zero.
                const double value =
                    (Output(kind, list[s] + 1) - Output(kind, list[s])) / std::max(1.0, price.ToDouble());
                if (value > bestValue) bestValue = value, bestSlot = s, bestPrice = price;
            }
            if (bestSlot < 0) return false;
            // The entry is the level before the increment below, so the order of these lines
            // matters.
            plan.buys.push_back({kind, bestSlot, list[bestSlot], bestPrice});
            plan.cost += bestPrice;
            ++list[bestSlot];
        }
        return false;
    }

    std::optional<Plan> BestPlan() {
        const Levels now = Current();
        const double base = Projected(now);
        // The floor keeps the waiting time finite when there is no income yet.
        const double rate = std::max(wallet->CurrentRate(), 1e-9);
        std::optional<Plan> best;
        double bestScore = std::numeric_limits<double>::infinity();
        auto consider = [&](Plan plan, double projected) {
            plan.gain = projected - base;
            // Gains within a billionth of the present income are treated as rounding noise. What
            // passes is above zero, so the division below is sound.
            if (plan.gain <= base * 1e-9 || plan.gain <= 0) return;
            const double wait = std::max(0.0, (plan.cost - wallet->money).ToDouble()) / rate;
            // Seconds until the plan has paid for itself; the lowest wins. With 400 in hand and 10
            // per second, a plan costing 1000 that adds 5 per second waits 60 and pays back in
            // 200, so it scores 260.
            const double score = wait + plan.cost.ToDouble() / plan.gain;
            if (score < bestScore) bestScore = score, best = std::move(plan);
        };
        // Each GPU slot's next card, with what it needs to run unthrottled; or just the cover.
        for (int s = -1; s < static_cast<int>(now.gpu.size()); ++s) {
            if (s >= 0 && now.gpu[s] >= Count(Kind::GPU)) continue;
            Levels levels = now;
            Plan plan;
            BigInt card;
            if (s >= 0) {
                plan.cost = rig->GetPrice(Kind::GPU, now.gpu[s]);
                card = plan.cost;
                ++levels.gpu[s];
            }
            if (!Cover(levels, plan)) continue;
            // `card` holds the card's own price, as Cover() has added the supplies and coolers to
            // `plan.cost` since.
            if (s >= 0) plan.buys.push_back({Kind::GPU, s, now.gpu[s], card});
            if (plan.buys.empty()) continue;
            consider(plan, Projected(levels));
        }
        // Research bought with money that raises income.
        auto& levels = *research->UpgradeLevels();
        for (std::size_t i = 0; i < catalogue->upgrades.size(); ++i) {
            const UpgradeType& entry = catalogue->upgrades[i];
            if (entry.useGold || levels[i] >= entry.maxQuantity || research->UnlockedTier() < entry.tier) continue;
            // Tried out on the live research list, then undone. The modifiers must be recomputed
            // both times, or the trial bonus would leak into the next candidate and into the game.
            ++levels[i];
            research->UpdateUpgradeModifiers();
            const double projected = Projected(now);
            --levels[i];
            research->UpdateUpgradeModifiers();
            Plan plan;
            plan.research = static_cast<int>(i);
            // Asked after the trial level is taken back, so it is the price of the next level and
            // not of the one after it.
            plan.cost = research->GetUpgradeCost(static_cast<int>(i));
            consider(plan, projected);
        }
        return best;
    }

    // Research that costs less than a minute of income is bought on the spot,
    // from money the plan under way does not need.
    void BuyCheapResearch(const BigInt& reserved) {
        const double minute = wallet->CurrentRate() * 60.0;
        // A pass buys at most one level of each entry, so passes repeat until one buys nothing.
        // The one-minute limit keeps the income from before the first purchase.
        for (bool bought = true; bought;) {
            bought = false;
            for (std::size_t i = 0; i < catalogue->upgrades.size(); ++i) {
                const UpgradeType& entry = catalogue->upgrades[i];
                if (entry.useGold || (*research->UpgradeLevels())[i] >= entry.maxQuantity ||
                    research->UnlockedTier() < entry.tier)
                    continue;
                const BigInt price = research->GetUpgradeCost(static_cast<int>(i));
                // With 940 in hand and 900 reserved, a price of 50 is refused although the money
                // is there.
                if (price.ToDouble() > minute || price + reserved > wallet->money) continue;
                research->BuyUpgrade(static_cast<int>(i));
                bought = true;
            }
        }
    }

    void CollectFinished() {
        for (int i = 0; i < 5; ++i) {
            const bool occupied = (*crafter->CurrentCraftingIndices())[i] != -1;
            if (occupied && (*crafter->CraftingTimes())[i] >= (*crafter->MaxCraftingTimes())[i]) {
                // CollectCraft() takes no index, so the craft has to be selected first.
                crafter->GoToCraft(i, true);
                crafter->CollectCraft();
            }
        }
    }

    // A slot's level rises at the purchase, so slots still in the crafter are skipped. The result
    // is 0 when no card works.
    int HighestWorkingCard() const {
        int best = 0;
        for (int s = 0; s < 6; ++s)
            if (!crafter->GetEquipmentInCrafting(Kind::GPU, s)) best = std::max(best, (*rig->GPULevels())[s]);
        return best;
    }

    // Seconds until the earliest craft is done, or infinity when the crafter is empty. Callers use
    // infinity to recognise that nothing is under way.
    double NextFinish() const {
        double next = std::numeric_limits<double>::infinity();
        for (int i = 0; i < 5; ++i)
            if ((*crafter->CurrentCraftingIndices())[i] != -1)
                next = std::min(next, static_cast<double>((*crafter->MaxCraftingTimes())[i] -
                                                          (*crafter->CraftingTimes())[i]));
        return next;
    }
};

TEST_F(ProgressionTest, GreedyPlayerReachesEveryCardAndTierWithinAMonth) {
    const int cards = static_cast<int>(catalogue->gpuTypes.size());
    const int tiers = static_cast<int>(catalogue->upgradesPerTier.size());
    // Indexed from 1 like the levels; -1 means not reached yet.
    std::vector<double> cardTime(cards + 1, -1.0), tierTime(tiers + 1, -1.0);
    double t = 0.0;
    const double limit = 60.0 * 86400.0;
    std::optional<Plan> plan;
    std::size_t nextBuy = 0;
    bool stuck = false;
    while (t < limit && (HighestWorkingCard() < cards || research->UnlockedTier() < tiers)) {
        CollectFinished();
        // A card that was passed over counts as reached together with the better one: going from
        // card 1 straight to card 3 gives 2 and 3 the same time.
        for (int c = 1; c <= HighestWorkingCard(); ++c)
            if (cardTime[c] < 0) cardTime[c] = t;
        for (int k = 1; k <= research->UnlockedTier(); ++k)
            if (tierTime[k] < 0) tierTime[k] = t;
        BigInt reserved;
        if (plan) {
            // What the plan still has to pay: the whole cost for research, or the purchases from
            // `nextBuy` on for equipment.
            reserved = plan->research >= 0 ? plan->cost : BigInt();
            for (std::size_t b = nextBuy; b < plan->buys.size(); ++b) reserved += plan->buys[b].price;
        }
        BuyCheapResearch(reserved);
        if (!plan) {
            plan = BestPlan();
            nextBuy = 0;
            // No plan is not yet the end while a craft is running, because time can still move on
            // to its finish.
            if (!plan && NextFinish() == std::numeric_limits<double>::infinity()) {
                stuck = true;
                break;
            }
        }
        // Only a plan not yet begun waits for its full cost. After the first purchase the balance
        // may well be below `cost`, yet the rest is still covered by the reserve.
        if (plan && nextBuy == 0 && plan->research < 0 && wallet->money < plan->cost) {
            // Saving up for the whole plan.
        } else if (plan && plan->research >= 0) {
            if (wallet->money >= plan->cost) {
                research->BuyUpgrade(plan->research);
                plan.reset();
                continue;
            }
        } else if (plan) {
            // A full crafter interrupts the plan; `nextBuy` keeps the place until a later turn has
            // room again.
            while (nextBuy < plan->buys.size() && crafter->CanCraft()) {
                const Buy& b = plan->buys[nextBuy];
                // The upgrade calls buy for this slot, so it is set before each one.
                rig->currentEquipmentIndex = b.slot;
                auto before = Current();
                if (b.kind == Kind::GPU) rig->UpgradeGPU(b.entry);
                if (b.kind == Kind::PowerSupply) rig->UpgradePowerSupply(b.entry);
                if (b.kind == Kind::Cooler) rig->UpgradeCooling(b.entry);
                auto after = Current();
                // The calls' own results are not used here, so a changed level list is the proof
                // that the purchase went through.
                ASSERT_NE(after.Of(b.kind), before.Of(b.kind)) << "a planned purchase failed at " << t;
                ++nextBuy;
            }
            if (nextBuy == plan->buys.size()) {
                plan.reset();
                continue;
            }
        }
        // Advance to the next event: a craft finishing or the plan becoming affordable.
        double dt = NextFinish();
        const double rate = wallet->CurrentRate();
        if (plan && wallet->money < plan->cost && rate > 0)
            dt = std::min(dt, std::ceil((plan->cost - wallet->money).ToDouble() / rate));
        // Neither a craft nor income will ever bring the next event.
        if (!std::isfinite(dt)) {
            stuck = true;
            break;
        }
        // Rounding up makes sure the event has happened by the end of the step. At least one
        // second passes, so the loop cannot stand still.
        dt = std::clamp(std::ceil(dt), 1.0, 86400.0);
        // Crafts are collected at the top of the loop, so this step earns at the rate from before
        // they join in.
        wallet->MakeMoney(static_cast<float>(dt));
        crafter->SimulateTimePassedUnlimited(static_cast<float>(dt));
        t += dt;
    }
    // The last step may have finished a craft just as the time limit ended the loop.
    CollectFinished();
    for (int c = 1; c <= HighestWorkingCard(); ++c)
        if (cardTime[c] < 0) cardTime[c] = t;

    // Printed ahead of the checks, so the timetable is there for a failed run as well.
    for (int c = 1; c <= cards; ++c)
        std::printf("card %2d %-22s %s\n", c, catalogue->gpuTypes[c - 1].gpuName.c_str(), Clock(cardTime[c]).c_str());
    for (int k = 1; k <= tiers; ++k) std::printf("research tier %d          %s\n", k, Clock(tierTime[k]).c_str());
    std::printf("income at the end: %.3g per second\n", wallet->CurrentRate());

    ASSERT_FALSE(stuck) << "no purchase left at " << Clock(t);
    for (int c = 1; c <= cards; ++c) EXPECT_GE(cardTime[c], 0.0) << "card " << c << " never reached";
    for (int k = 1; k <= tiers; ++k) EXPECT_GE(tierTime[k], 0.0) << "tier " << k << " never opened";
    // The pace is held from both sides: the last card may come neither before day 3 nor after day
    // 30.
    EXPECT_GE(cardTime[cards], 3.0 * 86400.0);
    EXPECT_LE(cardTime[cards], 30.0 * 86400.0);
}
