// The script's own bytes, for the rules that tell what Windows will make of
// them (its encoding, its lines).
#pragma once

#include <string>

// The whole file; empty when it can't be read, and then the profile reads tell.
std::string ReadScriptBytes(const std::string& scriptPath);
