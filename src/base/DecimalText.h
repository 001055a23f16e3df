#pragma once

// Reads a decimal number the way the page's and the files' texts write them:
// optional leading white space, an optional sign, then digits; no digits gives 0.
// Unlike atoi, a value beyond the int range is clamped to INT_MIN or INT_MAX.
// A null text gives 0.
int ReadDecimal(const char* text);

// Reads a floating-point number as strtod does in the C locale (no number gives 0) and keeps it in
// single precision. A value that single precision cannot hold as a finite number
// (NaN, an infinity, 1e40) gives 0. A null text gives 0.
float ReadFloat(const char* text);
