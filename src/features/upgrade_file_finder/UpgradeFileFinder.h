#pragma once

// The device images that the upgrade start of UPGRADE_FILE_FINDER looks for: files whose 64-byte
// header, scrambled with a 16-byte XOR key (EditionConfig::kUpgradeHeaderKey), names the image at
// bytes 44 to 61.

// Size of the scrambled header at the start of an upgrade file.
inline constexpr int UPDATE_FILE_HEAD_SIZE = 64;
// Capacity of the path buffer that FindTargetFile fills, terminating NUL included.
inline constexpr int kUpgradePathCapacity = 512;
// Keychain account, under the plug-in's bundle identifier, of the header key (32 hex digits).
inline constexpr char kUpgradeKeyAccount[] = "UpgradeHeaderKey";

// Scrambles or de-scrambles (the same operation) `length` bytes of `in` into `out`, which may be the
// same buffer: byte j of block k (16 bytes a block) XOR key byte (k + j) mod 16. -1 for a null buffer.
int convertData(const char* in, char* out, int length);

// Searches the tree below `folder`, each folder in name order, for the first regular file whose
// de-scrambled header names `wanted`, and stores its full path in `path` (kUpgradePathCapacity
// bytes, zeroed first). 0 when found, -1 when not or for a null argument. Links to folders are not
// entered, files are opened without blocking and checked on the open file, and a path too long for
// the buffer is skipped rather than cut.
int FindTargetFile(const char* folder, const char* wanted, char* path);
