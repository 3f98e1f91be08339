// Disks the entries of the whole script name inconsistently: a label given
// with different disk numbers, or a number with different labels. The prompt
// asks for a disk by its label, so one of the entries names the wrong disk.
// Pure C++, no Windows header.
#pragma once

#include <string>
#include <vector>

#include "medium_report.h"

// Whether a disk given on the command line (by a label or a number) is the one
// a prompt asks for: the same label, or a number of decimal digits that reads
// as the entry's disk number.
bool GivenByLabel(const std::string& disk, const std::string& label);
bool GivenByNumber(const std::string& disk, const std::string& number);

// One finding per entry whose pair of number and label first disagrees with an
// earlier entry's, in the sections' order.
void FindDiskDisagreements(const std::vector<SectionReport>& sections, std::vector<Finding>* findings);

// One finding for each disk given that no entry of the sections names, by its
// label or its number: a prompt never takes it.
void FindDisksNotNamed(const std::vector<SectionReport>& sections, const std::vector<std::string>& disksGiven,
                       std::vector<Finding>* findings);
