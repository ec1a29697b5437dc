/*
 * Supplies the translated description text for a button whose click does nothing.
 */
#include "starmap/UIBtnCheckGalaxy.h"

#include "data/TranslatedString.h"

std::string UIBtnCheckGalaxy::GetDescBoxDesc() {
    return TranslatedString::Get("Strategy|Check_Deck")->ToString();
}
