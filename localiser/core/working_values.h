// Capacities of the working values of one call of StartLocaliser, terminator
// included. The medium checker holds its values in buffers of the same sizes.
// Pure C++: no Windows header, so that it also builds natively.
#pragma once

#include <cstddef>

// Each field of the argument string and every folder built from one.
constexpr std::size_t kFieldCapacity = 256;

// The profile value "sLanguage" is kept whole: up to 19 characters.
constexpr std::size_t kLanguageCodeCapacity = 20;
