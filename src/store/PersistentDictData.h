#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

// The saved record: six typed maps, each keyed by text (compared exactly).
// The maps are independent: one key may sit in several of them at once.
//
// Lists are held by shared pointer: the store keeps the very list object a
// caller put in, and a read hands that same object back, so a change made
// through either side is part of the record at once and reaches the disk
// with the next write.
class PersistentDictData {
public:
    using IntList = std::shared_ptr<std::vector<int>>;
    using FloatList = std::shared_ptr<std::vector<float>>;
    using StringList = std::shared_ptr<std::vector<std::string>>;

    // Ordered maps, so that one record always encodes to the same bytes.
    std::map<std::string, int> intDict;
    std::map<std::string, float> floatDict;
    std::map<std::string, std::string> stringDict;
    std::map<std::string, IntList> intListDict;
    std::map<std::string, FloatList> floatListDict;
    std::map<std::string, StringList> stringListDict;

    // Replace the value when the key is present, add it otherwise.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void SetIntList(const std::string& key, IntList value);
    void SetFloatList(const std::string& key, FloatList value);
    void SetStringList(const std::string& key, StringList value);

    // The stored value, or 0, 0.0 and "" for a missing key. Reads never add keys.
    int GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    std::string GetString(const std::string& key) const;
    // The stored list object itself; for a missing key a new empty list that
    // the record does not keep.
    IntList GetIntList(const std::string& key) const;
    FloatList GetFloatList(const std::string& key) const;
    StringList GetStringList(const std::string& key) const;

    // True when any of the six maps holds `key`.
    bool ContainsKey(const std::string& key) const;
    // Removes `key` from every map that holds it.
    void RemoveKey(const std::string& key);
};
