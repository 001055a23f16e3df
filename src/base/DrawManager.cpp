#include "DrawManager.h"

// Defined here so that the interface's table of virtual operations has one home.
CDrawManager::~CDrawManager() = default;
