/*
 * Stores one search-line point exactly as given, without clamping it.
 */
#include "DrawLine.h"

CDrawLine::CDrawLine(_MX_SnapPoint const& pos) : m_stPos(pos) {}

CDrawLine::~CDrawLine() = default;
