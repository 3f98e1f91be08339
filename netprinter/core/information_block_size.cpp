#include "information_block_size.h"

bool InformationBlockSize(std::uint32_t neededSize, std::uint32_t& blockSize) {
  constexpr std::uint32_t kFactor = 3;
  if (neededSize > UINT32_MAX / kFactor) return false;
  blockSize = neededSize * kFactor;
  return true;
}
