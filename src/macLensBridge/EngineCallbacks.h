#pragma once

class CMediaLinkDso;

// Registers the edition's process-wide engine callbacks with the engine (EngineCallbacks.cpp), at
// start after the engine's initialisation.
void RegisterEngineCallbacks(CMediaLinkDso& engine);
