/*
 * Binds the shared search field to the search-tab event and adds no behaviour of its own.
 */
#pragma once
// The tab list's search field.
#include "core/CommonValue.h"
#include "tools/InGameEditorSearchField.h"

class InGameEditorSearchTab : public InGameEditorSearchField {
public:
    InGameEditorSearchTab() : InGameEditorSearchField(CommonValue::GameEvent_InGameEditor_SearchTab.name) {}
};
