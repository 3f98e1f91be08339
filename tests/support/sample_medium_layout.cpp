#include "sample_medium_layout.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "files.h"

namespace {

bool CopyInto(const std::string& original, const std::string& copy) {
  if (CopyFileA(original.c_str(), copy.c_str(), FALSE)) return true;
  ADD_FAILURE() << "could not copy " << original << " to " << copy << " (error " << GetLastError() << ")";
  return false;
}

}  // namespace

bool LayOutSampleMedium(const std::string& sampleFolder, const std::string& unzipLibrary, const std::string& medium) {
  CreateFolders(medium);
  for (const char* name : {"MERAVINT.INI", "DRIVER.ZIP", "EXTRAS.ZIP"}) {
    if (!CopyInto(sampleFolder + "\\" + name, medium + "\\" + name)) return false;
  }
  return unzipLibrary.empty() || CopyInto(unzipLibrary, medium + "\\DUNZIP32.DLL");
}
