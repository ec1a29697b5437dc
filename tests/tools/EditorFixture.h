#pragma once
// The editor scene in a clean world, with tables given as file texts: their parsed documents sit in
// the table registry as the start-up would leave them.
#include <memory>
#include <string>

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/JsonConfigObject.h"
#include "data/JsonStruct.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Canvas.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "tools/InGameEditorChangeValuePanel.h"
#include "tools/InGameEditorItemKeyValueLine.h"
#include "tools/InGameEditorKeyValueContent.h"
#include "tools/InGameEditorObjectTreeView.h"
#include "tools/InGameEditorScene.h"
#include "tools/ObjectDataItem.h"

namespace editor_testing {

class EditorFixture : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        canvas = InGameEditorScene::Build();
        Frame();
        tree = canvas->gameObject()->GetComponentInChildren<InGameEditorObjectTreeView>(true);
        lines = canvas->gameObject()->GetComponentInChildren<InGameEditorKeyValueContent>(true);
        panel = canvas->gameObject()->GetComponentInChildren<InGameEditorChangeValuePanel>(true);
    }

    static JsonConfigObject* AddTable(const std::string& name, const std::string& fileText) {
        auto doc = std::make_shared<JsonConfigObject>(JsonStruct::Parse(fileText));
        ConfigManager::Instance().ConfigJSONDict[name] = doc;
        return doc.get();
    }

    // The row of that member key as the tree would hand it to the key-value list.
    std::shared_ptr<ObjectDataItem> Row(JsonConfigObject* doc, const std::string& key) {
        auto item = std::make_shared<ObjectDataItem>(key, doc->Datas()[key], doc, key);
        kept.push_back(item);
        return item;
    }

    InGameEditorItemKeyValueLine* Line(const std::string& key) const {
        for (auto* l : lines->Lines())
            if (l->Key == key) return l;
        return nullptr;
    }

    platform::Canvas* canvas = nullptr;
    InGameEditorObjectTreeView* tree = nullptr;
    InGameEditorKeyValueContent* lines = nullptr;
    InGameEditorChangeValuePanel* panel = nullptr;
    std::vector<std::shared_ptr<ObjectDataItem>> kept;
    testing_support::UiDriver ui;
};

// A structure table: two live rows, a commented-out copy of the first with other cells, and a row
// without a Tier cell.
inline const char* kStructures = R"({
  "ConfigName": "ConfigStructure",
  "Heads": ["ID", "Name", "Desc", "Quote", "Tier", "IsGenerator", "Efficiency", "Icon"],
  "Comments": {"Tier": "Build tier, 1 to 3", "IsGenerator": "MyBool"},
  "Datas": {
    "main_structure_1": {"ID": "main_structure_1", "Name": "", "Desc": "", "Quote": "", "Tier": "1",
                         "IsGenerator": "True", "Efficiency": "1", "Icon": "ui/a.png"},
    "//main_structure_1": {"ID": "main_structure_1", "Name": "", "Desc": "", "Quote": "", "Tier": "9",
                           "IsGenerator": "Maybe", "Efficiency": "5", "Icon": ""},
    "main_structure_2": {"ID": "main_structure_2", "Name": "", "Desc": "", "Quote": "", "Tier": "2",
                         "IsGenerator": "", "Efficiency": "", "Icon": ""},
    "main_structure_3": {"ID": "main_structure_3", "Name": "", "Desc": "", "Quote": ""}
  }
})";

}  // namespace editor_testing
