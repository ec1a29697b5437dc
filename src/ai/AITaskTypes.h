#pragma once
// Registers the computer sides' task types under the names the tree files use.
void RegisterAITaskTypes();
