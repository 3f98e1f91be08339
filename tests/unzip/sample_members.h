// Contents and members for the unzip library's test archives.
#pragma once

#include <cstddef>
#include <string>

#include "zip_builder.h"

// Reproducible bytes that deflate barely shrinks.
std::string NoiseOf(std::size_t length, unsigned seed);
// Numbered lines of text, which deflate shrinks well.
std::string LinesOfText(int count);
// A member deflated with zlib as zip tools deflate it.
ZipMember DeflatedMember(const std::string& name, const std::string& content);
