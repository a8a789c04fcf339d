#pragma once
// Hints to the system about large buffers.
#include <cstddef>

// Asks for the buffer's whole 2 MiB pages to be large pages: filling a fresh
// picture then costs a few page faults instead of tens of thousands. A hint
// only; nothing happens where the system has no such thing.
void demander_grandes_pages(void* debut, std::size_t taille);
