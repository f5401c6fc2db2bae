/*
 * Stores and looks up values in six separate typed maps. The setters overwrite through
 * insert_or_assign, and the getters share ValueOr, which differs per type only in the map and the
 * fallback passed to it. A key set in one map leaves the other five alone; ContainsKey and
 * RemoveKey are the calls that span them all.
 */
#include "store/PersistentDictData.h"

namespace {
// The stored value, or what `fallback` makes when the key is missing (made
// only then, so a missing list key costs one fresh list and nothing else).
template <class Map, class Fallback>
typename Map::mapped_type ValueOr(const Map& map, const std::string& key, Fallback fallback) {
    // Uses find because the map is const and a lookup must not add the key. The result is returned
    // by value, which for a list copies the pointer and not the elements.
    auto it = map.find(key);
    return it == map.end() ? fallback() : it->second;
}

template <class List>
List NewList() {
    return std::make_shared<typename List::element_type>();
}
}  // namespace

void PersistentDictData::SetInt(const std::string& key, int value) { intDict.insert_or_assign(key, value); }
void PersistentDictData::SetFloat(const std::string& key, float value) { floatDict.insert_or_assign(key, value); }
void PersistentDictData::SetString(const std::string& key, const std::string& value) {
    stringDict.insert_or_assign(key, value);
}
// A null pointer is stored like any other value, and GetIntList then returns null, since the
// fallback runs only for a missing key.
void PersistentDictData::SetIntList(const std::string& key, IntList value) {
    intListDict.insert_or_assign(key, std::move(value));
}
void PersistentDictData::SetFloatList(const std::string& key, FloatList value) {
    floatListDict.insert_or_assign(key, std::move(value));
}
void PersistentDictData::SetStringList(const std::string& key, StringList value) {
    stringListDict.insert_or_assign(key, std::move(value));
}

// A stored 0 and a missing key look the same here. ContainsKey does not settle it either, as it is
// also true when the key sits in another map.
int PersistentDictData::GetInt(const std::string& key) const {
    return ValueOr(intDict, key, [] { return 0; });
}
float PersistentDictData::GetFloat(const std::string& key) const {
    return ValueOr(floatDict, key, [] { return 0.0f; });
}
std::string PersistentDictData::GetString(const std::string& key) const {
    return ValueOr(stringDict, key, [] { return std::string(); });
}
PersistentDictData::IntList PersistentDictData::GetIntList(const std::string& key) const {
    return ValueOr(intListDict, key, NewList<IntList>);
}
PersistentDictData::FloatList PersistentDictData::GetFloatList(const std::string& key) const {
    return ValueOr(floatListDict, key, NewList<FloatList>);
}
PersistentDictData::StringList PersistentDictData::GetStringList(const std::string& key) const {
    return ValueOr(stringListDict, key, NewList<StringList>);
}

bool PersistentDictData::ContainsKey(const std::string& key) const {
    return intDict.contains(key) || floatDict.contains(key) || stringDict.contains(key) ||
           intListDict.contains(key) || floatListDict.contains(key) || stringListDict.contains(key);
}

// Erasing an absent key does nothing. A list that a caller still holds stays alive and merely
// leaves the record.
void PersistentDictData::RemoveKey(const std::string& key) {
    intDict.erase(key);
    floatDict.erase(key);
    stringDict.erase(key);
    intListDict.erase(key);
    floatListDict.erase(key);
    stringListDict.erase(key);
}
