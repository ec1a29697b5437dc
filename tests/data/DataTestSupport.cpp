/*
 * Builds data folders and table texts for the data tests and records what the engine logs. A test
 * writes or copies tables into a TempDataFolder and then calls Use, which makes it the
 * application's data folder; the tables must be there before the tested code reads them. TableText
 * wraps rows, written by hand or made by RowsText, into a whole table file. LogCapture is
 * independent of the folders and listens from its construction to its destruction.
 */
#include "DataTestSupport.h"

#include <fmt/format.h>

#include <fstream>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace data_test {

TempDataFolder::TempDataFolder() {
    std::filesystem::create_directories(m_dir.path() / "Config");
}

void TempDataFolder::WriteTable(const std::string& name, const std::string& text) const {
    std::ofstream out(m_dir.path() / "Config" / (name + ".zqf"), std::ios::binary);
    out << text;
}

void TempDataFolder::CopyFixtureTable(const std::string& name) const {
    std::filesystem::copy_file(std::filesystem::path(TEST_FIXTURE_DIR) / "Config" / (name + ".zqf"),
                               m_dir.path() / "Config" / (name + ".zqf"),
                               std::filesystem::copy_options::overwrite_existing);
}

void TempDataFolder::Use() const {
    platform::Application::SetDataPath(m_dir.str());
}

std::string TableText(const std::string& name, const std::string& rows) {
    // In a fmt format string a doubled brace prints one brace, so "{{{}}}}}" gives the opening
    // brace, the rows, and the closing braces of "Datas" and of the file.
    return fmt::format(R"({{"ConfigName": "{}", "Heads": ["ID"], "Comments": {{}}, "Datas": {{{}}}}})", name,
                       rows);
}

// A comma is put before a row only if text is already there, so comments and rows join correctly
// and zero rows give empty text. RowsText(2, 1) yields "//c0", "r0" and "r1", the last two with
// Cost "0" and "1".
std::string RowsText(int count, int comments) {
    std::string rows;
    for (int i = 0; i < comments; ++i)
        rows += fmt::format(R"({}"//c{}": {{"ID": "c{}"}})", rows.empty() ? "" : ",", i, i);
    for (int i = 0; i < count; ++i)
        rows += fmt::format(R"({}"r{}": {{"ID": "r{}", "Cost": "{}"}})", rows.empty() ? "" : ",", i, i, i);
    return rows;
}

LogCapture::LogCapture() {
    // The handler keeps a pointer to this object, so the destructor has to remove it; a later log
    // line would otherwise write to a destroyed vector.
    m_handler = platform::Log::AddHandler(
        [this](const std::string& condition, const std::string&, platform::LogType type) {
            lines.push_back({type, condition});
        });
}

LogCapture::~LogCapture() {
    platform::Log::RemoveHandler(m_handler);
}

int LogCapture::Count(platform::LogType type) const {
    int n = 0;
    for (const auto& l : lines)
        if (l.type == type) ++n;
    return n;
}

bool LogCapture::Contains(const std::string& fragment) const {
    for (const auto& l : lines)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace data_test
