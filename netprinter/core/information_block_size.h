// The size of the block that receives a printer's level-2 information. Pure C++:
// no Windows header, so that it also builds natively.
#pragma once

#include <cstdint>

// Three times the size the spooler asked for, as headroom (the spooler itself
// is still told the size it asked for). False when that does not fit 32 bits: a smaller
// block than the spooler was told of must never be handed to it.
bool InformationBlockSize(std::uint32_t neededSize, std::uint32_t& blockSize);
