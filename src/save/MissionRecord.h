#pragma once
// The summary of a finished run that the profile keeps (the last ten) and the collection screens show.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"

class OneCard;
class StringIntPair;

class MissionRecord {
public:
    int Level = 0;
    int XTimes = 0;
    std::vector<std::string> Professions;
    int DeckSize = 0;
    std::vector<std::shared_ptr<StringIntPair>> Money;
    int RoundCount = 0;
    int StructureCount = 0;
    double MinutesPlayed = 0;
    int DeathCount = 0;
    int SLCount = 0;
    int MAXSingleDamage = 0;
    bool IsMAXSingleDamageNewRecord = false;
    int MAXOneTurnDamages = 0;
    bool IsMAXOneTurnDamagesNewRecord = false;
    int GalaxySizeIndex = 0;
    std::string EnergyLevel;
    std::string MostCardsFrom;
    bool IsOpenDoomMode = false;
    platform::LocalDateTime FinishDate{1, 1, 1, 0, 0, 0, 0, 1};
    std::vector<std::string> Weapons;
    std::string RoleName;
    std::string RoleTitle;
    std::vector<std::shared_ptr<OneCard>> Deck;

    // A new record filled from the current run record and profile; changes neither.
    static std::shared_ptr<MissionRecord> Create();
};
