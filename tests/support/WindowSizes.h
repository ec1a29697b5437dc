#pragma once
// A window size for looks tests that render at several sizes.

namespace testing_support {

struct WindowSize {
    int width, height;
};

}  // namespace testing_support
