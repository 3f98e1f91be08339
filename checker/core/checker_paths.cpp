#include "checker_paths.h"

#include "member_name.h"

std::string JoinedPath(const std::string& folder, const std::string& name) { return FolderPrefix(folder) + name; }

std::string LastComponent(const std::string& path) { return LastPathComponent(path.c_str()); }

std::string FolderPrefix(const std::string& folder) {
  return folder.empty() || folder.back() != '\\' ? folder + '\\' : folder;
}

std::string PathInFolder(const std::string& folder, const std::string& path) {
  const std::string prefix = FolderPrefix(folder);
  return path.compare(0, prefix.size(), prefix) == 0 ? path.substr(prefix.size()) : "";
}
