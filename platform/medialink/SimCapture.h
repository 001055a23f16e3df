#pragma once

#include <string>
#include <vector>

// Pictures of a play's current pattern frame at the play's picture size (SimPattern.h), as the
// engine's captures write them: a baseline JPEG (libjpeg, quality 90) or a 24-bit uncompressed BMP
// (bottom-up rows, each padded to 4 bytes).

// The frame as rows of red, green and blue bytes, top row first.
std::vector<unsigned char> SimPatternPicture(int play, unsigned int frame, unsigned int width, unsigned int height);

std::vector<unsigned char> SimEncodeJpeg(const std::vector<unsigned char>& rgb, unsigned int width,
                                         unsigned int height);
std::vector<unsigned char> SimEncodeBmp(const std::vector<unsigned char>& rgb, unsigned int width,
                                        unsigned int height);

// Writes the bytes as a new file at `path`: through a temporary file in the same folder, which then
// takes the name only when no file has it (an existing picture is never replaced). False, leaving
// nothing behind, when the file exists or cannot be written.
bool SimWriteNewFile(const std::string& path, const std::vector<unsigned char>& bytes);
