// The script's own bytes, for the rules that tell what Windows will make of
// them (its encoding, its lines), read as the platform's profile functions open
// the file.
#pragma once

#include <cstddef>
#include <string>

// The platform's profile functions hold the whole script in memory (Wine
// answers "not enough memory" for one of 1.2 GB and reads nothing of it), so
// past a size no check can say what they make of it. Far beyond any script:
// 50,000 entries take 3 MB.
constexpr std::size_t kScriptSizeCeiling = std::size_t{64} << 20;

// The whole file; false with *problem set when the profile functions would not
// read it (held open by another program that shares it with no reader, a
// folder, a pipe or a device) or it is larger than kScriptSizeCeiling.
bool ReadScriptBytes(const std::string& scriptPath, std::string* bytes, std::string* problem);
