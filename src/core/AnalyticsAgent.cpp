#include "core/AnalyticsAgent.h"

void AnalyticsAgent::OnGameQuit() {}
