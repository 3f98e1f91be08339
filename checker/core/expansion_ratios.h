// Members whose recorded sizes say they expand far past what deflate makes of
// real files: the unzip library and the target's disk would be asked for far
// more than the medium holds. Pure C++, no Windows header.
#pragma once

#include <cstdint>
#include <vector>

#include "medium_report.h"

// Deflate's best is a 258-byte match in two bits, 1032 to 1; files of one byte
// repeated come close (16 MiB of zeros: 1028 to 1), and so do a zip bomb's
// members.
constexpr std::uint64_t kDeflateCeilingRatio = 258 * 8 / 2;
// Real files stay far below it: packed with the best level, a Windows system
// folder's DLLs compress at most 28 to 1 (3.5 the median), fonts 2, icons and
// cursors 29, code-page tables of mostly zeros 81. 200 to 1 leaves real files
// more than twice that margin and still catches every member filled to
// deflate's ceiling.
constexpr std::uint64_t kSaneExpansionRatio = 200;
// Below it no member costs the target anything worth a warning, whatever its
// ratio: a small padded file compresses past 200 to 1 too.
constexpr std::uint64_t kExpansionFloor = 1024 * 1024;

// Whether the member's uncompressed size lies past the sane ratio to its
// compressed size (and above the floor).
bool ExpandsPastSaneRatio(const MemberSizes& sizes);

// One finding for each member a key's last attempt found that expands past the
// ratio, with the languages whose runs found it.
void FindFarExpansions(const SectionReport& section, std::vector<Finding>* findings);
