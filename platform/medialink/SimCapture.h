#pragma once

#include <string>
#include <vector>

// Pictures of a play's current pattern frame at the play's picture size (SimPattern.h), as the
// engine's captures write them: a baseline JPEG (libjpeg, quality 90) or a 24-bit uncompressed BMP
// (bottom-up rows, each padded to 4 bytes).

// The frame as rows of red, green and blue bytes, top row first.
std::vector<unsigned char> SimPatternPicture(int play, unsigned int frame, unsigned int width, unsigned int height);

// The frame as the engine's decoders hand it to a display callback: packed YUV 4:2:2, two bytes a
// pixel (Y0 U Y1 V, the pair sharing the chroma of its left pixel), BT.601 video range, rows top
// first without padding.
std::vector<unsigned char> SimPatternYuvFrame(int play, unsigned int frame, unsigned int width, unsigned int height);

std::vector<unsigned char> SimEncodeJpeg(const std::vector<unsigned char>& rgb, unsigned int width,
                                         unsigned int height);
std::vector<unsigned char> SimEncodeBmp(const std::vector<unsigned char>& rgb, unsigned int width, unsigned int height);

// Writes the bytes as a new file at `path`: through a temporary file in the same folder, which then
// takes the name only when no file has it (an existing picture is never replaced). False, leaving
// nothing behind, when the file exists or cannot be written.
bool SimWriteNewFile(const std::string& path, const std::vector<unsigned char>& bytes);
