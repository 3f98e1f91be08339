// The sections Windows never finds although Wine's profile functions do: a
// header behind a UTF-8 byte-order mark on the first line, every header of a
// UTF-16 big-endian script. Their keys are never read on Windows, so the model
// says so before any rule looks at the runs. Pure C++, no Windows header.
#pragma once

#include "medium_report.h"
#include "script_lines.h"

// Every key of a section with keys but no header Windows reads becomes
// kSectionNotFound, with nothing of its run kept.
void MarkSectionsWindowsMisses(const ScriptPlaces& places, MediumReport* report);
