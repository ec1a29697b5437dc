/*
 * Keeps a stack of the cells being read, linked through the Scope objects themselves: the
 * constructor pushes, the destructor pops. Describe names the innermost cell, and ReportBadCell
 * puts that text before the reason it logs.
 */
#include "data/CellReadContext.h"

#include <filesystem>

#include "data/JsonStruct.h"
#include "platform/engine/Log.h"
#include "platform/engine/WorldState.h"
#include "platform/text/Format.h"

namespace {
const CellReadContext::Scope*& Current() {
    static auto& current = platform::WorldState::Static<const CellReadContext::Scope*>(nullptr);
    return current;
}
}  // namespace

CellReadContext::Scope::Scope(const std::string& path, const std::string& row, const std::string& column)
    : m_path(&path), m_row(&row), m_column(&column), m_previous(Current()) {
    // The initializer list has already saved the outer scope, which the destructor puts back.
    Current() = this;
}

CellReadContext::Scope::~Scope() {
    // Scopes must end in reverse order of creation, or this restores a pointer to a dead one.
    Current() = m_previous;
}

std::string CellReadContext::Describe() {
    const Scope* where = Current();
    if (!where) return {};
    // The file is named after its table.
    std::string table = std::filesystem::path(*where->m_path).stem().string();
    return fmt::format("{}, row \"{}\", column \"{}\"", table, *where->m_row, *where->m_column);
}

void CellReadContext::ReportBadCell(const std::string& reason) {
    std::string where = Describe();
    platform::Log::Error(where.empty() ? reason : fmt::format("{}: {}", where, reason));
}

bool CellReadContext::IsArrayOrReport(const JsonStruct& info) {
    if (info.IsArray()) return true;
    auto plain = info.PlainText();
    // Null and empty text also give false, but without an error line.
    if (!info.IsNull() && !(plain && plain->empty()))
        ReportBadCell(fmt::format("{} is neither empty nor an array", info.TextForm()));
    return false;
}
