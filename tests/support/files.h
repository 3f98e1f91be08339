// Files and folders for the tests: writing, reading and listing them.
#pragma once

#include <string>
#include <vector>

// Creates every missing folder of the path.
void CreateFolders(const std::string& path);
// Writes the text into the file (creating its folders), replacing what was there.
void WriteTextFile(const std::string& path, const std::string& text);
bool FileExists(const std::string& path);
std::string ReadTextFile(const std::string& path);
// The names of the files and folders directly in the folder, sorted, without "." and "..".
std::vector<std::string> NamesIn(const std::string& folder);
