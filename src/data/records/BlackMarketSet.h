#pragma once
// The black market's stock as the run save keeps it, so offers survive saving and loading.
#include <array>
#include <memory>
#include <string>
#include <vector>

class StringIntPair;

class BlackMarketSet {
public:
    std::vector<std::string> CardsOnTable;
    std::vector<std::string> TechesOnTable;
    int RandomArea1Index = 0;
    int RandomArea2Index = 0;
    std::string RandomArea1Card;
    std::string RandomArea2Card;
    int RandomAreaGetIndex = 0;
    // Element 0 the currency paid, element 1 the currency received.
    std::array<std::shared_ptr<StringIntPair>, 2> RandomArea1Exchange;
    std::array<std::shared_ptr<StringIntPair>, 2> RandomArea2Exchange;
};
