/*
 * Waits out the duration in a coroutine, then hands the object to the factory's pool.
 */
#include "presentation/AutoDespawn.h"

#include "core/Factory.h"
#include "platform/engine/GameObject.h"

platform::Routine AutoDespawn::Co_Despawn() {
    std::string pool = PoolName.empty() ? std::string(Factory::MainPool) : PoolName;
    // Zero or less returns it without a wait.
    if (Duration > 0) {
        co_await platform::WaitForSeconds{Duration};
        if (!gameObject()->activeInHierarchy()) co_return;
    }
    Factory::Instance().Destroy(pool, transform(), 0);
}
