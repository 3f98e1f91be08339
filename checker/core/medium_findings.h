// Every finding the rules make of a medium's model: the one entry point from
// gathered facts to findings. Pure C++, no Windows header.
#pragma once

#include <vector>

#include "medium_report.h"
#include "script_lines.h"
#include "text_conversions.h"

// Sets report->findings: the unzip library's, the script's bytes', each
// section's, then the archives' and the disks'; one finding for what several languages share, each placed on its
// line of the script.
void FindMediumProblems(MediumReport* report, const TextConversions& conversions);

// One cause, one finding: a key the code page changes is never read, so the
// findings of the empty value it gets go; a section name it changes is the
// cause of that section's missing; a value it changes, of what its fields as
// read make (and a name in it, of what the archives hold under that name and
// of the disk prompt for an archive name); a key that names a device, of the
// unzip library's refusal.
void FoldConsequences(std::vector<Finding>* findings);

// Findings that say the same of one key in several languages become one, with
// the languages listed.
void MergeLanguages(std::vector<Finding>* findings);

// The line of each finding not yet placed: its key's, else its section
// header's.
void PlaceFindings(const ScriptPlaces& places, std::vector<Finding>* findings);
