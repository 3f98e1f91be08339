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

std::string ComparedPath(const std::string& path) {
  std::string compared = path;
  for (char& c : compared) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return compared;
}

namespace {

bool KeptInUri(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == '/';
}

bool HasDrive(const std::string& path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

}  // namespace

std::string PathUri(const std::string& path) {
  std::string slashed = path;
  for (char& c : slashed) c = c == '\\' ? '/' : c;
  std::string uri;
  std::size_t from = 0;
  if (HasDrive(slashed)) {
    uri = "file:///" + slashed.substr(0, 2);
    from = 2;
  } else if (slashed.compare(0, 2, "//") == 0) {
    uri = "file:";
  }
  static const char kHex[] = "0123456789ABCDEF";
  for (std::size_t at = from; at < slashed.size(); ++at) {
    const unsigned char c = static_cast<unsigned char>(slashed[at]);
    if (KeptInUri(slashed[at])) {
      uri += slashed[at];
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri;
}

std::string ShippedDocFolder(const std::string& programPath) {
  const std::size_t program = programPath.find_last_of("\\/");
  const std::size_t bin =
      program == std::string::npos || program == 0 ? std::string::npos : programPath.find_last_of("\\/", program - 1);
  return (bin == std::string::npos ? std::string() : programPath.substr(0, bin + 1)) + "doc\\";
}
