#pragma once
// The running damage bonus of one chain-lightning shot: it grows as the chain hops from unit to unit.
class ChainDamageCalculator {
public:
    int ExtraDamage = 0;
    float ExtraFactor = 1;
    // Apply to the next damage only.
    int OnceExtraDamage = 0;
    float OnceExtraFactor = 1;

    // The damage of one hop for a raw amount; the once values are used up.
    int TriggerDamageOnce(int baseDamage);
    // The same damage, leaving the once values for the hop that really comes (predictions).
    int PeekDamageOnce(int baseDamage) const;
};
