#pragma once

// Debug hooks of the portable core. No behaviour depends on them.

// Prints the formatted line to standard output in the editions that trace
// (EditionConfig::kDebugStringPrints); silent otherwise.
void DebugString(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Formats into a bounded buffer and discards the text.
void TraceDebugString(const char* format, ...) __attribute__((format(printf, 1, 2)));
