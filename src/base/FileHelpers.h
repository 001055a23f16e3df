#pragma once

#include <cstdint>
#include <string_view>

// Creates every missing folder of the path with mode 0774; an existing folder
// is fine. 0, or -1 for a null path or any other failure (the folders made
// before the failing one stay).
int CreateDirectorys(const char* path);

// Bytes available to an unprivileged user on the volume holding the path;
// 0 for a null path, a path that does not exist, or a failed query.
uint64_t GetLocalDiskFreeSpace(const char* path);

// The environment's HOME, or "/var/root" when it is unset. The text is the
// environment's own, not a copy.
const char* GetUserHomePath();

// A name that can be placed inside a folder: not empty, no "/", no NUL, not "." or "..".
bool IsPlainFileName(std::string_view name);
