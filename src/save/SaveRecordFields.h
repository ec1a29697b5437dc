/*
 * Gives each record type the list of members that go into a save. The generic KvSerializer in
 * SaveRecords.h calls Visit with a callable that takes a stored name and a reference to the
 * member. On writing the callable puts each member into a JSON object, and on reading it fills the
 * member from one. A specialisation must be visible before its type is first serialised, because
 * the HasSaveFields check depends on it.
 */
#pragma once
// The stored fields of the records of other subsystems that the run save and the profile hold.
// Member names are the stored names; adding a field here is all a new stored field needs.
#include "data/records/DynamicBattleTier.h"
#include "data/records/BlackMarketSet.h"
#include "data/records/ItemData.h"
#include "data/records/OneCard.h"
#include "data/StringIntPair.h"
#include "data/records/CustomRoleSet.h"
#include "save/SaveRecords.h"
#include "data/records/StarNodeData.h"

// Stored form of a card. SaveDataStruct holds its deck as shared pointers to these, so an empty
// pointer in the deck is written as null and read back as empty.
template <>
struct SaveFields<OneCard> {
    // HasSaveFields tests only that this member exists, not its value, so setting it to false
    // would not switch the serializer off.
    static constexpr bool kRecord = true;
    // Takes a mutable reference because reading assigns through it. Write casts const away to call
    // the same function, so nothing here may change the record itself. On reading, the first
    // member that fails stops the rest from being read, in the order listed.
    template <class F>
    static void Visit(OneCard& r, F&& f) {
        f("ID", r.ID);
        // The stored keys keep the names the save files have always used.
        f("RankID", r.MyRankID);
        f("HealthIfUnit", r.HealthIfUnit);
        f("Efficiency", r.Efficiency);
        // The key differs from the member name; renaming the key would make existing saves load
        // with the default attachments.
        f("AttachmentSlots", r.Attachments);
    }
};

// The run record holds this as an optional: none is stored as null, and reading starts from a
// value-initialised T, so the type must stay default constructible.
template <>
struct SaveFields<DynamicBattleTier> {
    static constexpr bool kRecord = true;
    template <class F>
    static void Visit(DynamicBattleTier& r, F&& f) {
        f("Tier", r.Tier);
        f("LastPlayerHP", r.LastPlayerHP);
    }
};

// Also held as an optional by the run record. It is read into a fresh object that is moved in only
// when all nine members succeed, so a failed read leaves the earlier offers untouched.
template <>
struct SaveFields<BlackMarketSet> {
    static constexpr bool kRecord = true;
    template <class F>
    static void Visit(BlackMarketSet& r, F&& f) {
        f("CardsOnTable", r.CardsOnTable);
        f("TechesOnTable", r.TechesOnTable);
        f("RandomArea1Index", r.RandomArea1Index);
        f("RandomArea2Index", r.RandomArea2Index);
        f("RandomArea1Card", r.RandomArea1Card);
        f("RandomArea2Card", r.RandomArea2Card);
        f("RandomAreaGetIndex", r.RandomAreaGetIndex);
        f("RandomArea1Exchange", r.RandomArea1Exchange);
        f("RandomArea2Exchange", r.RandomArea2Exchange);
    }
};

template <>
struct SaveFields<ItemData> {
    static constexpr bool kRecord = true;
    template <class F>
    static void Visit(ItemData& r, F&& f) {
        f("ID", r.ID);
        f("EXP", r.EXP);
    }
};

template <>
struct SaveFields<CustomRoleSet> {
    static constexpr bool kRecord = true;
    template <class F>
    static void Visit(CustomRoleSet& r, F&& f) {
        f("Name", r.Name);
        f("Title", r.Title);
        f("RolePortrait", r.RolePortrait);
        f("Professions", r.Professions);
        f("ChronoWeapons", r.ChronoWeapons);
    }
};

// Nodes are held by shared pointer. If one member cannot be read, the half-filled node is dropped
// and the read of that node reports failure.
template <>
struct SaveFields<StarNodeData> {
    static constexpr bool kRecord = true;
    template <class F>
    static void Visit(StarNodeData& r, F&& f) {
        f("Index", r.Index);
        f("Row", r.Row);
        f("Col", r.Col);
        f("ConfigID", r.ConfigID);
        f("LinkedNodeIDs", r.LinkedNodeIDs);
        f("Position", r.Position);
        f("Miracle", r.Miracle);
        f("StageIDs", r.StageIDs);
        f("Status", r.Status);
        f("Depth", r.Depth);
        f("StructureID", r.StructureID);
        f("AwakeEventTechID", r.AwakeEventTechID);
        f("EventID", r.EventID);
        f("IsLocked", r.IsLocked);
        f("OpportunityTechID", r.OpportunityTechID);
    }
};

#include "save/MissionRecord.h"

template <>
struct SaveFields<MissionRecord> {
    static constexpr bool kRecord = true;
    template <class F>
    static void Visit(MissionRecord& r, F&& f) {
        f("Level", r.Level);
        f("XTimes", r.XTimes);
        f("Professions", r.Professions);
        f("DeckSize", r.DeckSize);
        f("Money", r.Money);
        f("RoundCount", r.RoundCount);
        f("StructureCount", r.StructureCount);
        f("MinutesPlayed", r.MinutesPlayed);
        f("DeathCount", r.DeathCount);
        f("SLCount", r.SLCount);
        f("MAXSingleDamage", r.MAXSingleDamage);
        f("IsMAXSingleDamageNewRecord", r.IsMAXSingleDamageNewRecord);
        // Plural here, while the run record's member is MAXOneTurnDamage, so the two names are not
        // interchangeable.
        f("MAXOneTurnDamages", r.MAXOneTurnDamages);
        f("IsMAXOneTurnDamagesNewRecord", r.IsMAXOneTurnDamagesNewRecord);
        f("GalaxySizeIndex", r.GalaxySizeIndex);
        f("EnergyLevel", r.EnergyLevel);
        f("MostCardsFrom", r.MostCardsFrom);
        f("IsOpenDoomMode", r.IsOpenDoomMode);
        f("FinishDate", r.FinishDate);
        f("Weapons", r.Weapons);
        f("RoleName", r.RoleName);
        f("RoleTitle", r.RoleTitle);
        f("Deck", r.Deck);
    }
};
