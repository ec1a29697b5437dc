#pragma once
// A copy of the shipped data with a fixture's table rows added: each fixture row either stands
// whole or names with "BasedOn" the shipped row whose cells it starts from, then changes some.
#include <filesystem>

namespace testing_support {

// Copies the data folder `data` into `into` and merges every table under `rows`/Config into the
// copy. Fails the running test on an unreadable fixture or an unknown base row.
void CopyDataWithRows(const std::filesystem::path& into, const std::filesystem::path& data,
                      const std::filesystem::path& rows);

}  // namespace testing_support
