/*
 * Lists a folder with FindFirstFileA over "folder\*", skipping "." and "..", and sorts the names
 * so tests can compare them with a fixed vector. A folder that cannot be searched yields an empty
 * list.
 */
#include "folder_listing.h"

#include <windows.h>

#include <algorithm>

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA data;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &data);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = data.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileA(search, &data));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}
