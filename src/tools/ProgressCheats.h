#pragma once
// The profile, run and star-map changes that the console and the GM overlay share.
#include "data/records/EStarNodeStatus.h"

namespace progress_cheats {

// The profile gains strangelets and is saved.
void AddStrangelets(int count);
// Every chapter row is finished in the profile, which is saved.
void ClearChapters();
// Every difficulty row the profile lacks is appended, in table order; the profile is saved.
void UnlockDifficulties();
// 10000 of every currency shown in the interface.
void MoneyOfShownCurrencies();
// Every star node (or every one outside the centre area) takes the status, with its links.
void SetAllNodes(EStarNodeStatus status, bool skipCentre);
// Every card row is marked seen in the profile (not saved here).
void SeeAllCards();
void AcquireAllTechs();
void CompleteAllAwakenings();
// Every attachment that can be obtained, into the run record.
void AddAllAttachments();

}  // namespace progress_cheats
