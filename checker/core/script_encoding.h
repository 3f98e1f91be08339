// The script's encoding as Windows sees it in the file's bytes: only the UTF-16
// little-endian mark is recognised, and any other file is read in the ANSI code
// page, a UTF-8 mark included (Wine recognises more marks, so asking its
// profile functions can't tell). Pure C++, no Windows header: the caller
// converts text in the platform's code page.
#pragma once

#include <string>
#include <vector>

#include "finding.h"
#include "text_conversions.h"

enum class ScriptEncoding {
  kAnsi,             // no mark, and no text that only UTF-8 explains
  kUtf8WithoutMark,  // no mark; every byte of 0x80 and above in a UTF-8 sequence
  kUtf8Mark,
  kUtf16LittleEndian,
  kUtf16BigEndian,
};

ScriptEncoding EncodingOf(const std::string& bytes);

// The findings the script's bytes show: a mark Windows does not recognise,
// names saved as UTF-8 that the localiser reads in the ANSI code page, names of
// a UTF-16 script the code page cannot hold.
void FindEncodingProblems(const std::string& bytes, const TextConversions& conversions, std::vector<Finding>* findings);
