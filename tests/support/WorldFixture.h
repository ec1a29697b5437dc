#pragma once
// The clean world every test starts from: the engine reset, a headless backend with a fixed delta,
// a temporary save root, and the data folder pointed at a fixture folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/headless/HeadlessBackend.h"

namespace testing_support {

// A temporary directory removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    std::string str() const { return m_path.string(); }

private:
    std::filesystem::path m_path;
};

void ResetWorldForTest(platform::HeadlessBackend* backend, const std::string& saveRoot);
void TearDownWorldForTest();

class WorldFixture : public ::testing::Test {
protected:
    // Inline so that each test executable's own fixture folder is used.
    void SetUp() override {
        ResetWorldForTest(&m_backend, m_saveRoot.str());
#ifdef TEST_FIXTURE_DIR
        platform::Application::SetDataPath(TEST_FIXTURE_DIR);
#endif
    }
    void TearDown() override { TearDownWorldForTest(); }

    // Steps frames with the fixed delta.
    void Frames(int n) { platform::Engine::Get().RunFrames(n); }
    void Frame() { platform::Engine::Get().Step(); }
    bool RunUntil(const std::function<bool()>& cond, int maxFrames = 600) {
        return platform::Engine::Get().RunUntil(cond, maxFrames);
    }
    void SetDelta(float delta) { m_backend.SetDelta(delta); }
    // Points the data folder at a fixture folder (relative to the test's fixtures/).
    void UseDataFolder(const std::string& path) {
#ifdef TEST_FIXTURE_DIR
        platform::Application::SetDataPath(std::string(TEST_FIXTURE_DIR) + "/" + path);
#else
        platform::Application::SetDataPath(path);
#endif
    }

    int Errors() const;  // error and exception lines since SetUp

    platform::HeadlessBackend m_backend;
    TempDir m_saveRoot;
};

}  // namespace testing_support
