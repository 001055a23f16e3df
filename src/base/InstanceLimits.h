#pragma once

// Constants of the whole plug-in instance, shared by the instance, its views and the
// full-screen window.

// The views an instance creates at its first window; window indexes run from 0 to 63.
inline constexpr unsigned kViewCount = 64;

// The window mode (m_iWndModeType) of the custom layout; 0 is the square grid.
inline constexpr unsigned kCustomWindowMode = 1;
