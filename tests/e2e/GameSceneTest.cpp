#include <gtest/gtest.h>

#include "backend/headless/HeadlessHost.h"
#include "content/GameScene.h"
#include "store/PersistentDict.h"

namespace {

TEST(GameScene, BuildsAndRuns) {
    engine::HeadlessHost host;
    host.Load(BuildGameScene);
    host.Step(1.0f / 60.0f, 600);
    for (const auto& line : host.logLines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
