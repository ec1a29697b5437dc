#pragma once
// Which side of the followed object a billboard points from.
enum class EBillboardSide {
    Auto = 0,
    Left = 1,
    Right = 2,
    LeftDown = 3,
    RightDown = 4,
    LeftTop = 5,
    RightTop = 6
};
