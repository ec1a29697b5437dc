/*
 * Lists the places where a card can be shown; selecting and cancelling in Card require Hand.
 */
#pragma once
// Where a card object is shown.
enum class ECardInPosition : int {
    Unknown = 0,
    Hand = 1,
    DiscardPile = 2,
    DrawPile = 3,
    Cell = 4,
    Unit = 5,
    WorldEnhancement = 6,
    Reward = 7,
    PopShow = 8,
    OnSale = 9,
    Deck = 10,
    ExhaustPile = 11,
    InstallingAttachment = 12,
    WaitForAttachment = 13,
    UnitInfo = 14,
};
