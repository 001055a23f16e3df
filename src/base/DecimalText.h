#pragma once

// Reads a decimal number the way the page's and the files' texts write them:
// optional leading white space, an optional sign, then digits; no digits gives 0.
// Unlike atoi, a value beyond the int range is clamped to INT_MIN or INT_MAX.
// A null text gives 0.
int ReadDecimal(const char* text);
