#pragma once
// The table editor's memory: every applied cell edit in order, with an undo and redo cursor, and
// the current text of a cell (the file's text with the applied edits replayed over it). A row is
// addressed by its member key in the file's "Datas", so a commented-out copy of a row is a row of
// its own. Nothing here writes a file, a parsed document or a table row.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Singleton.h"

class WorkFlow {
public:
    WorkFlow(std::string tab, std::string object, std::string key, std::string lastValue, std::string newValue)
        : Tab(std::move(tab)),
          Object(std::move(object)),
          Key(std::move(key)),
          LastValue(std::move(lastValue)),
          NewValue(std::move(newValue)) {}

    std::string Tab;     // table name, "ConfigCard"
    std::string Object;  // the row's member key in "Datas"
    std::string Key;     // field name
    std::string LastValue;
    std::string NewValue;

    bool IsTab(const std::string& tab) const { return Tab == tab; }
    bool IsObj(const std::string& obj) const { return Object == obj; }
    bool IsKey(const std::string& key) const { return Key == key; }
    // The record's new text for its own cell; the value passed in for any other.
    const std::string& Work(const std::string& tab, const std::string& obj, const std::string& key,
                            const std::string& value) const;
    void Undo();
    void Redo();
};

class InGameEditorWorkFlowManager : public Singleton<InGameEditorWorkFlowManager> {
public:
    std::vector<WorkFlow> AllWorkFlow;
    int Index = -1;
    // Table name -> row key -> count of that row's fields whose text differs from the file.
    std::map<std::string, std::map<std::string, int>> DirtyObjects;
    // Carried for the record; the list is not capped.
    int MaxWorkFlowCount = 34;

    // The file's text of the cell; no text when the document lacks the table, row or field.
    static std::string GetMetaValue(const std::string& tab, const std::string& obj, const std::string& key);
    std::string GetValue(const std::string& tab, const std::string& obj, const std::string& key) const;
    void AddWorkFlow(const std::string& tab, const std::string& obj, const std::string& key,
                     const std::string& last, const std::string& now);
    bool IsCanUndo() const { return Index >= 0; }
    bool IsCanRedo() const { return Index < static_cast<int>(AllWorkFlow.size()) - 1; }
    void Undo();
    void Redo();
    // The row's count of changed fields; 0 when it has none.
    int DirtyCount(const std::string& tab, const std::string& obj) const;

private:
    friend class Singleton<InGameEditorWorkFlowManager>;
    InGameEditorWorkFlowManager() = default;
    // Brings the row's count up to date for one cell after the applied records changed.
    void UpdateDirty(const WorkFlow& record);
    std::map<std::string, std::map<std::string, std::set<std::string>>> m_dirtyKeys;
};
