// How many bytes this process holds in its heaps, for tests that check a
// library gives back what it takes, call after call.
#pragma once

#include <cstddef>

// The sizes of the blocks in use in every heap of the process, walked block by block.
std::size_t BusyHeapBytes();
