// The release's sample medium laid out in a folder as the integration guide
// lays it out: the sample's script and archives, an unzip library beside them.
#pragma once

#include <string>

// Creates the medium folder and copies MERAVINT.INI, DRIVER.ZIP and EXTRAS.ZIP
// from sampleFolder into it, then unzipLibrary as DUNZIP32.DLL unless it is
// empty (all Windows paths). False, with a failure recorded, when a copy failed.
bool LayOutSampleMedium(const std::string& sampleFolder, const std::string& unzipLibrary, const std::string& medium);
