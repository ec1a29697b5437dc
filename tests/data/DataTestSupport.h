#pragma once
// Helpers of the data tests: a data folder written on the fly, and the log lines of the test.
#include <filesystem>
#include <string>
#include <vector>

#include "support/WorldFixture.h"

namespace data_test {

// A temporary data folder ("Config" inside) that becomes the application's data folder.
class TempDataFolder {
public:
    TempDataFolder();
    const std::filesystem::path& path() const { return m_dir.path(); }
    // Writes Config/<name>.zqf.
    void WriteTable(const std::string& name, const std::string& text) const;
    // Copies a table file of the fixture folder.
    void CopyFixtureTable(const std::string& name) const;
    void Use() const;

private:
    testing_support::TempDir m_dir;
};

// A table file with the given rows text inside "Datas".
std::string TableText(const std::string& name, const std::string& rows);
// N rows "r0".."rN-1" with their ID cells (and `comments` comment rows first).
std::string RowsText(int count, int comments = 0);

// Lines of the engine log written while it lives, with their type.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    struct Line {
        platform::LogType type;
        std::string text;
    };
    std::vector<Line> lines;
    int Count(platform::LogType type) const;
    bool Contains(const std::string& fragment) const;

private:
    int m_handler = 0;
};

class DataFixture : public testing_support::WorldFixture {};

}  // namespace data_test
