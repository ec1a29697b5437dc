/*
 * Builds and clears the world around each test. The reset drops the old world before the log echo,
 * backend and save path are set, and the teardown resets again before it detaches the backend,
 * which its owner destroys later.
 */
#include "support/WorldFixture.h"

#include <atomic>
#include <random>

#include "platform/engine/Application.h"

namespace testing_support {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The random device only names the folder; game randomness never comes from here.
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto p = base / ("startactics-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
        std::error_code ec;
        // The call returns false when the folder already exists, so a name in use leads to another
        // try.
        if (std::filesystem::create_directories(p, ec)) {
            m_path = p;
            break;
        }
    }
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

void ResetWorldForTest(platform::HeadlessBackend* backend, const std::string& saveRoot) {
    platform::ResetWorld();
    platform::Log::SetEcho(std::getenv("TEST_LOG") != nullptr);
    platform::Engine::Get().SetBackend(backend);
    platform::Application::SetPersistentDataPath(saveRoot);
}

void TearDownWorldForTest() {
    platform::ResetWorld();
    platform::Engine::Get().SetBackend(nullptr);
}

int WorldFixture::Errors() const {
    return platform::Log::Count(platform::LogType::Error) + platform::Log::Count(platform::LogType::Exception);
}

}  // namespace testing_support
