#pragma once
// The banner across the top of the run's screens. Its widgets come with the star map; the health
// bar listens for the human side's health.
class UIPanelBanner {
public:
    static void RefreshHealthBar(int now, int max);
};
