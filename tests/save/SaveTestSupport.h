#pragma once
// Helpers of the save tests: a world on the save fixture's data folder, raw file access under the
// save root, and the warning and error lines of a test.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/kvstore/KvStore.h"
#include "support/WorldFixture.h"

namespace save_test {

// The player profile's file under the save root.
constexpr const char* kProfile = "MyGame/DemoSaves/TestPlayer.sv";

class SaveFixture : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        UseDataFolder("Data");
        m_handler = platform::Log::AddHandler(
            [this](const std::string& text, const std::string&, platform::LogType type) {
                if (type == platform::LogType::Warning || type == platform::LogType::Error)
                    lines.push_back(text);
            });
    }
    void TearDown() override {
        platform::Log::RemoveHandler(m_handler);
        WorldFixture::TearDown();
    }

    std::filesystem::path SavePath(const std::string& relative) const { return m_saveRoot.path() / relative; }
    void WriteRaw(const std::string& relative, const std::string& bytes) const {
        std::filesystem::create_directories(SavePath(relative).parent_path());
        std::ofstream(SavePath(relative), std::ios::binary) << bytes;
    }
    std::string ReadRaw(const std::string& relative) const {
        std::ifstream in(SavePath(relative), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    bool Logged(const std::string& fragment) const {
        for (const auto& l : lines)
            if (l.find(fragment) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;

private:
    int m_handler = 0;
};

// Damaged forms of a file that held `good`.
struct BadFile {
    const char* name;
    std::string bytes;
};
inline std::vector<BadFile> BadFormsOf(const std::string& good) {
    return {{"truncated", good.substr(0, good.size() / 2)},
            {"empty", ""},
            {"mangled", "{\"SaveFileName\": \"not a record\"}"}};
}

}  // namespace save_test
