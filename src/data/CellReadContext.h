#pragma once
// The table cell being read, so that a cell reader that refuses a cell can say where it stands
// without ending the load.
#include <string>

class JsonStruct;

class CellReadContext {
public:
    // Marks the cell for as long as it lives; the strings must outlive it.
    class Scope {
    public:
        Scope(const std::string& path, const std::string& row, const std::string& column);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const std::string* m_path;
        const std::string* m_row;
        const std::string* m_column;
        const Scope* m_previous;
        friend class CellReadContext;
    };

    // "table, row "r", column "c"" of the cell being read; empty outside a table load.
    static std::string Describe();
    // One error line: where the cell is, then why it was refused.
    static void ReportBadCell(const std::string& reason);
    // Whether the cell is an array; a cell that is neither empty nor an array is reported.
    static bool IsArrayOrReport(const JsonStruct& info);
};
