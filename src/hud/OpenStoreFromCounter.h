#pragma once

// What a tap on money or diamonds does, once the store is unlocked.
void OpenStoreFromCounter();
