#include "tools/InGameEditorManager.h"
