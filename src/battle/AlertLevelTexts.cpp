/*
 * Turns an alert level row into display strings, with an empty string for an absent icon, name or
 * description.
 */
#include "battle/AlertLevelTexts.h"

#include "data/ImagePath.h"
#include "data/TranslatedString.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/SpriteRenderer.h"

std::string AlertLevelTexts::IconPath(ItemConfigAlertLevel* row) {
    const platform::Sprite* sprite = row && row->Icon ? row->Icon->Sprite() : nullptr;
    return sprite ? sprite->imagePath : std::string();
}

std::string AlertLevelTexts::Name(const ItemConfigAlertLevel& row) {
    return row.Name ? row.Name->ToString() : std::string();
}

std::string AlertLevelTexts::Desc(const ItemConfigAlertLevel& row) {
    return row.Desc ? row.Desc->ToString() : std::string();
}

std::string AlertLevelTexts::PlaysToNextLevel(const ItemConfigAlertLevel& next, int plays) {
    // Arguments go in by position: for a level named A and 3 plays they are A, 3, A and A's
    // description.
    return TranslatedString::Get("Battle|Play_X_Cards_To_Push_W_Alert_Level_Y_Z")
        ->ToStringFormat(Name(next), plays, Name(next), Desc(next));
}
