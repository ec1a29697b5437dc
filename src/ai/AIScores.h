#pragma once
// The records the grading tasks score cells, cards and units with.
class Card;
class HexCell;
class Unit;

struct CardScore {
    ::Card* Card = nullptr;
    float Score = 0;
};

struct UnitScore {
    ::Unit* Unit = nullptr;
    float Score = 0;
};

struct CellScore {
    HexCell* Cell = nullptr;
    float Score = 0;
};
