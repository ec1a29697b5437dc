#pragma once
// Readable names of table-driven cases, so a listed case says what it tries.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

namespace testing_support {

// A test name from any text: letters and digits kept, a minus sign before a number spelt "minus",
// every other run of characters one '_'.
std::string CaseName(std::string_view text);
// The same of a formatted text.
template <class... Args>
std::string CaseNameOf(fmt::format_string<Args...> format, Args&&... args) {
    return CaseName(fmt::format(format, std::forward<Args>(args)...));
}

// Names each case after its `name` field.
struct ByName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return CaseName(info.param.name);
    }
};

}  // namespace testing_support
