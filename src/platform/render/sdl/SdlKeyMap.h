#pragma once
// The window library's key and mouse button numbers in the engine's names.
#include "platform/engine/KeyCode.h"

namespace platform {

// The engine keys a window key press stands for (the platform key stands for both of its names):
// how many were written to `out`, 0 for keys the engine does not name. `key` is the layout's key,
// `scancode` the physical one, used for letters and digits a layout does not give in ASCII.
int KeyCodesFromSdl(int key, int scancode, KeyCode out[2]);
// 0 left, 1 right, 2 middle, 3 and 4 the side buttons; -1 for others.
int MouseButtonFromSdl(int button);

}  // namespace platform
