/*
 * Builds a marker from its parts, storing each as given.
 */
#include "SnapPoint.h"

CSnapPoint::CSnapPoint(int id, _MX_SnapPoint const& pos, int type, MX_SnapColor const& color)
    : m_iId(id), m_stPos(pos), m_iType(type), m_stColor(color) {}

CSnapPoint::~CSnapPoint() = default;
