#pragma once
// Which side of a card object is shown: its own row or its flip target.
enum class ECardFace : int { Front = 0, Back = 1 };
