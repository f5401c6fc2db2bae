/*
 * Turns the catalogue's JSON text into a filled AllUpgrades, or throws AllUpgrades::Error at the
 * first fault it meets. FromJson wraps each JSON object in an Entry, whose typed reads check one
 * field and note its key, so that RejectUnknown can afterwards refuse the keys nobody asked for.
 * Each field must therefore be read or marked Known before that call. Order also matters between
 * the lists: the tier thresholds are read before the research entries, which are checked against
 * them, and the model identities are compared once the three equipment lists are complete.
 */
#include "economy/AllUpgrades.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <map>
#include <set>

#include "economy/CatalogueIcon.h"
#include "economy/CatalogueNumber.h"
#include "platform/Resources.h"

using nlohmann::json;

namespace {

// Being noreturn, it lets callers go straight on after a failed check, for instance to dereference
// a pointer they have just tested.
[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
    throw AllUpgrades::Error("catalogue: " + where + ": " + problem);
}

// Read as signed, an integer above 2^63 would wrap round into range.
bool IsInt32(const json& v) {
    // The parser stores a whole number without a minus sign as unsigned, so that form needs its
    // own upper check: 3000000000 stops here. A number written as 3.0 is stored as floating point
    // and is refused by both lines.
    if (v.is_number_unsigned()) return v.get<unsigned long long>() <= INT_MAX;
    return v.is_number_integer() && v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX;
}

// Whether an entry must have a field.
enum class Presence { Required, Optional };

// Reads one JSON object field by field; every read names its place for the error.
class Entry {
public:
    // Keeps only a reference to the JSON object, so the parsed document must outlive the Entry.
    Entry(const json& j, std::string where) : j_(j), where_(std::move(where)) {
        if (!j_.is_object()) Fail(where_.empty() ? "file" : where_, "expected an object");
    }

    // Fields not read by the end are typos or leftovers: reject them.
    void RejectUnknown() const {
        // Works on the keys noted by Find, so calling it before the last read would report a valid
        // field as unknown.
        for (const auto& [key, value] : j_.items())
            if (!read_.count(key)) Fail(Field(key), "unknown field");
    }

    std::string Text(const char* key, const std::string* fallback = nullptr) {
        // A null fallback makes the field required, and Find then throws instead of returning
        // null. So v is null only when there is a fallback to return.
        const json* v = Find(key, fallback ? Presence::Optional : Presence::Required);
        if (!v) return *fallback;
        if (!v->is_string()) Fail(Field(key), "expected text");
        return v->get<std::string>();
    }
    // An optional name that is absent, null or "" comes back as empty text, which later code takes
    // as "none". A required one must hold at least one character.
    std::string Name(const char* key, Presence presence = Presence::Required) {
        static const std::string empty;
        const bool optional = presence == Presence::Optional;
        std::string s = Text(key, optional ? &empty : nullptr);
        if (!optional && s.empty()) Fail(Field(key), "empty");
        return s;
    }
    // Integer or scientific text; blank is allowed (and reads as 0) only where a default exists.
    // A price is a big integer; a stat (`Kind::Rate`) is used as a double and must fit one.
    enum class Kind { Price, Rate };
    std::string Number(const char* key, Presence presence = Presence::Required, Kind kind = Kind::Price) {
        static const std::string empty;
        const bool optional = presence == Presence::Optional;
        std::string s = Text(key, optional ? &empty : nullptr);
        bool blank = s.find_first_not_of(" \t\r\n") == std::string::npos;
        // Optional blank text is returned as written, ahead of the form check, so the caller has
        // to cope with an empty string or one of spaces.
        if (blank && optional) return s;
        if (!CatalogueNumber::IsWellFormed(s)) Fail(Field(key), "not a number");
        // The digit limit depends on the use: a rate has to fit a double, while a price may grow
        // to the larger type's own limit.
        const int digits = kind == Kind::Rate ? CatalogueNumber::kMaxDoubleDigits : CatalogueNumber::kMaxDigits;
        if (const std::string problem = CatalogueNumber::Problem(s, digits); !problem.empty())
            Fail(Field(key), problem);
        return s;
    }
    std::string Rate(const char* key) { return Number(key, Presence::Required, Kind::Rate); }
    int Int(const char* key, const int* fallback = nullptr) {
        const json* v = Find(key, fallback ? Presence::Optional : Presence::Required);
        if (!v) return *fallback;
        if (!IsInt32(*v)) Fail(Field(key), "expected a whole number");
        return v->get<int>();
    }
    // The sign check also covers the fallback, so a negative default would fail as if the file had
    // held it.
    int NonNegativeInt(const char* key, const int* fallback = nullptr) {
        const int value = Int(key, fallback);
        if (value < 0) Fail(Field(key), "negative");
        return value;
    }
    double Real(const char* key, double fallback) {
        const json* v = Find(key, Presence::Optional);
        if (!v) return fallback;
        // Whole numbers are accepted too: 2 reads as 2.0. Text such as "2" is not converted and
        // fails.
        if (!v->is_number() || !std::isfinite(v->get<double>())) Fail(Field(key), "expected a number");
        return v->get<double>();
    }
    double NonNegativeReal(const char* key, double fallback) {
        const double value = Real(key, fallback);
        if (value < 0.0) Fail(Field(key), "negative");
        return value;
    }
    bool Bool(const char* key, bool fallback) {
        const json* v = Find(key, Presence::Optional);
        if (!v) return fallback;
        if (!v->is_boolean()) Fail(Field(key), "expected true or false");
        return v->get<bool>();
    }
    UpgradeCategory Category(const char* key) {
        static const std::map<std::string, int> names = {
            {"GPUMoneyRate", 0},
            {"GPUPowerEfficiency", 1},
            {"GPUHeatingEfficiency", 2},
            {"PowerSupplyRate", 3},
            {"PowerSupplyHeatingEfficiency", 4},
            {"CoolingRate", 5},
            {"CoolingPowerEfficiency", 6},
            {"MaxEnergyBoost", 7},
            {"EnergyRegenBoost", 8},
            {"MaxMultiplier", 9},
        };
        const json* v = Find(key, Presence::Optional);
        // Absent and null both give a valid category, so the category alone doesn't tell whether a
        // second effect is wanted; useSecondary is read separately for that.
        if (!v) return UpgradeCategory::GPUMoneyRate;
        if (v->is_string()) {
            auto it = names.find(v->get<std::string>());
            if (it == names.end()) Fail(Field(key), "unknown category \"" + v->get<std::string>() + "\"");
            return static_cast<UpgradeCategory>(it->second);
        }
        // A number outside the ten categories is allowed: such an effect changes nothing.
        const int zero = 0;
        // The field is known to be present here, so the fallback is never returned. Int is called
        // for its checks: 12 passes, 2.5 fails.
        return static_cast<UpgradeCategory>(Int(key, &zero));
    }
    std::string Field(const std::string& key) const { return where_.empty() ? key : where_ + "." + key; }
    // Marks a field that is read elsewhere.
    void Known(const char* key) { read_.insert(key); }

private:
    const json* Find(const char* key, Presence presence) {
        // The key is noted before the lookup, so a field written as null counts as read and
        // RejectUnknown doesn't complain about it, although its value is treated as absent.
        read_.insert(key);
        auto it = j_.find(key);
        if (it == j_.end() || it->is_null()) {
            if (presence == Presence::Required) Fail(Field(key), "missing");
            return nullptr;
        }
        return &*it;
    }

    const json& j_;
    std::string where_;
    std::set<std::string> read_;
};

// Looks in the root directly and not through an Entry, so the key isn't noted as read; FromJson
// marks the list keys as Known for that reason. Unlike an optional field, a list given as null is
// an error, while an empty list passes here.
const json& List(const json& root, const char* key) {
    auto it = root.find(key);
    if (it == root.end()) Fail(key, "missing");
    if (!it->is_array()) Fail(key, "expected a list");
    return *it;
}

// The drawn picture of an "icon" text; none for an empty text.
std::shared_ptr<engine::Sprite> Picture(const Entry& e, const std::string& iconName) {
    // Null means "no picture asked for" and nothing else. Paint returns null both for an unknown
    // shape and for a colour it can't parse, and either one stops the load here.
    if (iconName.empty()) return nullptr;
    auto sprite = CatalogueIcon::Paint(iconName);
    if (!sprite) Fail(e.Field("icon"), "unknown picture \"" + iconName + "\"");
    return sprite;
}

// The fields every rack item has; ends the entry, so anything not read is unknown.
void ReadCommon(Entry& e, EquipmentType& item) {
    // Call it after the fields peculiar to the item's kind have been read, or they would be
    // rejected at the end.
    item.cost = e.Number("cost");
    item.craftingTime = e.NonNegativeInt("craftingTime");
    item.iconName = e.Name("icon", Presence::Optional);
    item.icon = Picture(e, item.iconName);
    item.prefabId = e.Name("prefab", Presence::Optional);
    e.RejectUnknown();
}

// Builds the place named in errors, counted from zero: Item("gpuTypes", 3) gives gpuTypes[3], and
// Field then adds the field name after a dot.
std::string Item(const char* list, std::size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

}  // namespace

// The catalogue is handed out only at the end, so a caller never receives a partly filled one: an
// exception on the way drops it.
std::shared_ptr<AllUpgrades> AllUpgrades::FromJson(std::string_view text) {
    json root;
    try {
        root = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        // Only the byte position is passed on, so a syntax fault reaches the caller as the same
        // Error type as a wrong field.
        Fail("file", "not valid JSON (byte " + std::to_string(e.byte) + ")");
    }
    auto catalogue = std::make_shared<AllUpgrades>();
    Entry top(root, "");
    // These keys are read through List, past the Entry. The battery model's key is missing here
    // because top.Name notes it further down.
    for (const char* key : {"gpuTypes", "powerSupplyTypes", "coolingTypes", "upgradesPerTier", "upgrades"})
        top.Known(key);

    const json& gpus = List(root, "gpuTypes");
    for (std::size_t i = 0; i < gpus.size(); ++i) {
        Entry e(gpus[i], Item("gpuTypes", i));
        GPUType g;
        g.gpuName = e.Name("gpuName");
        g.moneyPerSecond = e.Rate("moneyPerSecond");
        g.powerUsage = e.Rate("powerUsage");
        g.heatingGenerated = e.Rate("heatingGenerated");
        ReadCommon(e, g);
        catalogue->gpuTypes.push_back(std::move(g));
    }
    const json& supplies = List(root, "powerSupplyTypes");
    for (std::size_t i = 0; i < supplies.size(); ++i) {
        Entry e(supplies[i], Item("powerSupplyTypes", i));
        PowerSupplyType p;
        p.powerSupplyName = e.Name("powerSupplyName");
        p.powerProvided = e.Rate("powerProvided");
        p.heatingGenerated = e.Rate("heatingGenerated");
        ReadCommon(e, p);
        catalogue->powerSupplyTypes.push_back(std::move(p));
    }
    const json& coolers = List(root, "coolingTypes");
    for (std::size_t i = 0; i < coolers.size(); ++i) {
        Entry e(coolers[i], Item("coolingTypes", i));
        CoolingType c;
        c.coolingName = e.Name("coolingName");
        c.coolingProvided = e.Rate("coolingProvided");
        c.powerUsage = e.Rate("powerUsage");
        ReadCommon(e, c);
        catalogue->coolingTypes.push_back(std::move(c));
    }
    // A new game stands on the first power supply and the first cooler.
    if (catalogue->gpuTypes.empty()) Fail("gpuTypes", "needs at least one entry");
    if (catalogue->powerSupplyTypes.empty()) Fail("powerSupplyTypes", "needs at least one entry");
    if (catalogue->coolingTypes.empty()) Fail("coolingTypes", "needs at least one entry");

    catalogue->batteryPrefabId = top.Name("batteryPrefab", Presence::Optional);

    const json& thresholds = List(root, "upgradesPerTier");
    for (std::size_t j = 0; j < thresholds.size(); ++j) {
        const json& v = thresholds[j];
        // The thresholds are bare numbers in a list, not objects, so no Entry checks them and the
        // range test is made by hand.
        if (!IsInt32(v)) Fail(Item("upgradesPerTier", j), "expected a whole number");
        catalogue->upgradesPerTier.push_back(v.get<int>());
    }

    const json& research = List(root, "upgrades");
    // Defaults for an absent maxQuantity and tier. They are variables because Int takes its
    // fallback by pointer.
    const int one = 1, ten = 10;
    for (std::size_t i = 0; i < research.size(); ++i) {
        Entry e(research[i], Item("upgrades", i));
        UpgradeType u;
        u.useGold = e.Bool("useGold", false);
        u.upgradeCategory = e.Category("upgradeCategory");
        u.useSecondary = e.Bool("useSecondary", false);
        u.secondCategory = e.Category("secondCategory");
        // A negative effect can take a factor below zero, and income with it.
        u.effectPerLevel = e.NonNegativeReal("effectPerLevel", 0.0);
        u.secondaryEffectPerLevel = e.NonNegativeReal("secondaryEffectPerLevel", 0.0);
        u.baseCost = e.Number("baseCost", Presence::Optional);
        u.costLevelExponent = e.NonNegativeReal("costLevelExponent", 0.0);
        u.maxQuantity = e.NonNegativeInt("maxQuantity", &ten);
        u.tier = e.Int("tier", &one);
        u.iconName = e.Name("icon", Presence::Optional);
        u.icon = Picture(e, u.iconName);
        u.title = e.Name("title", Presence::Optional);
        u.description = e.Name("description", Presence::Optional);
        e.RejectUnknown();
        // The list shows one header per tier above that tier's entries.
        if (u.tier < 1) Fail(e.Field("tier"), "below 1");
        // Equal tiers may follow each other: 1, 1, 2 passes, while 1, 2, 1 fails at the third
        // entry. The empty test comes first because back() needs an element.
        if (!catalogue->upgrades.empty() && u.tier < catalogue->upgrades.back().tier)
            Fail(e.Field("tier"), "lower than the entry before it");
        // Tier t needs threshold entry t-1, so three thresholds allow tiers 1 to 3. The unsigned
        // cast relies on tiers below 1 having been refused already.
        if (static_cast<std::size_t>(u.tier) > catalogue->upgradesPerTier.size())
            Fail(e.Field("tier"), "no upgradesPerTier entry for tier " + std::to_string(u.tier));
        // The price shown at the highest level is the largest one.
        const double topDigits = CatalogueNumber::Log10(CatalogueNumber::ToBigInt(u.baseCost)) +
                                 u.maxQuantity * std::log10(u.costLevelExponent);
        // The check adds logarithms, so the huge price is never built. With baseCost 1000,
        // costLevelExponent 10 and maxQuantity 5, topDigits is 3 + 5 * 1 = 8, a price of 10^8. The
        // exponent thus counts as a factor per level.
        if (topDigits >= CatalogueNumber::kMaxDigits)
            Fail(e.Field("costLevelExponent"), "makes the price at level " + std::to_string(u.maxQuantity) +
                                                   " larger than 10^" + std::to_string(CatalogueNumber::kMaxDigits));
        catalogue->upgrades.push_back(std::move(u));
    }
    // Has to follow the battery model read above, the one root field that top reads itself.
    top.RejectUnknown();

    // Rack models are told apart by their identity.
    std::map<std::string, std::string> models;
    // emplace leaves an existing entry alone, so `it` points to the first owner of the identity
    // and the error can name both. One map serves the three lists, so a cooler can't share a model
    // with a GPU either. Items without a model are skipped, and there may be many of them.
    auto claim = [&](const std::string& id, const std::string& where) {
        if (id.empty()) return;
        auto [it, fresh] = models.emplace(id, where);
        if (!fresh) Fail(where + ".prefab", "\"" + id + "\" is also the model of " + it->second);
    };
    for (std::size_t i = 0; i < catalogue->gpuTypes.size(); ++i)
        claim(catalogue->gpuTypes[i].prefabId, Item("gpuTypes", i));
    for (std::size_t i = 0; i < catalogue->powerSupplyTypes.size(); ++i)
        claim(catalogue->powerSupplyTypes[i].prefabId, Item("powerSupplyTypes", i));
    for (std::size_t i = 0; i < catalogue->coolingTypes.size(); ++i)
        claim(catalogue->coolingTypes[i].prefabId, Item("coolingTypes", i));
    return catalogue;
}

// Adds only the resource lookup to FromJson; a missing resource throws the same Error as a broken
// one.
std::shared_ptr<AllUpgrades> AllUpgrades::Load() {
    auto text = engine::Resources::LoadText("catalogue");
    if (!text) Fail("resource \"catalogue\"", "not found");
    return FromJson(*text);
}
