#pragma once

#include <string>
#include <string_view>
#include <vector>

// Each test starts in an empty folder of its own on drive C:. A `path` below is a full path or one relative to that
// folder, wherever the current directory has gone since. What cannot be done throws, and so fails the test.

/// The test's folder, without a closing backslash.
std::string TestFolder();
std::string TestPath(std::string_view path);
/// The full path of a file beside the test program, such as "yk.exe".
std::string ProgramPath(std::string_view name);

/// These make any missing parent folders too, and answer the full path.
std::string WriteTestFile(std::string_view path, std::string_view contents = "");
std::string MakeTestFolder(std::string_view path);

std::string ReadTestFile(std::string_view path);
bool TestPathExists(std::string_view path);
/// All that lies below a folder, sorted, as relative paths; those of folders end in a backslash. Links are not entered.
std::vector<std::string> ListTestFolder(std::string_view path = "");

/// Bytes that do not compress, the same for the same seed.
std::string RandomBytes(size_t size, unsigned seed = 1);

/// Called before each test.
void EnterNewTestFolder();
