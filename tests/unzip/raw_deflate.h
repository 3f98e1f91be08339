// Deflated member data for test archives, made with zlib as zip tools do.
#pragma once

#include <string>

// The raw deflate stream (no zlib header or trailer) of data.
std::string RawDeflate(const std::string& data);
