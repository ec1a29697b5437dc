/*
 * Passes the search-object event's name to the shared field class, which supplies the remaining
 * behaviour.
 */
#pragma once
// The object tree's search field.
#include "core/CommonValue.h"
#include "tools/InGameEditorSearchField.h"

class InGameEditorSearchObject : public InGameEditorSearchField {
public:
    InGameEditorSearchObject() : InGameEditorSearchField(CommonValue::GameEvent_InGameEditor_SearchObject.name) {}
};
