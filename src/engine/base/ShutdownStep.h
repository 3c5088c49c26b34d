#pragma once

// Joins a function to Host::Shutdown, after the components have heard OnAppQuit and before background work is awaited:
// `const ShutdownStep kStep(&WriteSaves);` at namespace scope.
struct ShutdownStep {
  explicit ShutdownStep(void (*step)());
};
