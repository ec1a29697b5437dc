#pragma once
// The calls the game made into the store SDK stand-in, in order ("TavoLogin.Init", ...). Nothing
// leaves the machine, so this journal is the only trace; a world reset empties it.
#include <cstddef>
#include <string>
#include <vector>

namespace platform::store {

class StoreJournal {
public:
    static constexpr std::size_t kMaxCalls = 1024;
    static void Record(std::string call);
    static const std::vector<std::string>& Calls();
    static int Count(const std::string& call);
    static void Reset();
};

}  // namespace platform::store
