#pragma once
// The headless host with the store, for the services tests: helpers to read
// what the save file holds and to count its writes.
#include <gtest/gtest.h>

#include <string>

#include "backend/headless/HeadlessHost.h"
#include "platform/scene/GameObject.h"
#include "store/PersistentDict.h"
#include "store/PersistentDictCodec.h"

namespace services_test {

// The value of `key` in the main save file as it is on disk now.
inline int SavedInt(engine::HeadlessHost& host, const std::string& key) {
    PersistentDictData d;
    const auto bytes = host.files().ReadAll(PersistentDict::MainFilePath());
    EXPECT_TRUE(bytes);
    EXPECT_EQ(PersistentDictCodec::Decode(bytes.value_or(""), d), PersistentDictCodec::Status::Ok);
    return d.GetInt(key);
}

inline int MainFileWrites(engine::HeadlessHost& host) {
    return host.files().WriteCount(PersistentDict::MainFilePath());
}

inline PersistentDict* AddStore() {
    return engine::GameObject::Create("PersistentDict")->AddComponent<PersistentDict>();
}

}  // namespace services_test
