#pragma once
// The component that hosts the data layer's resumable steps: the root Driver when it exists, else a
// persistent host object of our own (tests, tools and benchmarks run without a root).
namespace platform {
class Component;
}

platform::Component* RoutineHost();
