// The sections Windows never finds: a header behind a UTF-8 byte-order mark on
// the first line, every header of a UTF-16 big-endian script (which Wine's
// profile functions read all the same), and a header of a UTF-16 script whose
// name the ANSI code page can't hold (which no call can name, under Wine too).
// Their keys are never read, so the model says so before any rule looks at the
// runs. Pure C++, no Windows header.
#pragma once

#include <vector>

#include "finding.h"
#include "medium_report.h"
#include "script_lines.h"

// Every key of a section with keys but no header Windows reads becomes
// kSectionNotFound, with nothing of its run kept.
void MarkSectionsWindowsMisses(const ScriptPlaces& places, MediumReport* report);

// Each run of a section whose name the code page can't hold (its MC106
// finding), read by the name as read and so without keys, gets the keys the
// script holds under its header, as read, each kSectionNotFound.
void MarkSectionsNoCallNames(const std::vector<ScriptLine>& lines, const std::vector<Finding>& findings,
                             MediumReport* report);
