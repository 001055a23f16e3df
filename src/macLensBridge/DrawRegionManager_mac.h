#pragma once

#include "DrawRegionManager.h"
#include "OpenGLDraw.h"

// The region editor of a play view, drawing its regions over the video: regions in red outline
// (grid units with their inner cell lines), shelter and quadrilateral regions filled grey, the
// current region's handles, the region being drawn as a selected one, and the set cells of a
// move-detection grid.
class CDrawRegionManager_mac : public CDrawRegionManager {
 public:
  CDrawRegionManager_mac();
  ~CDrawRegionManager_mac() override;

  // The whole pass holds the editor's lock; the context is not used. Needs the play layer's
  // OpenGL context current.
  void Draw(void* context, unsigned width, unsigned height) override;

  // One region; `selected` adds the handles of shelter and quadrilateral regions.
  void DrawRegion(CDetectionRegion const& region, unsigned width, unsigned height, int selected);
  // The set cells of the move-detection grid, each outlined; the region is not used.
  void DrawMoveDetect(CDetectionRegion const& region, unsigned width, unsigned height);

 private:
  void DrawOutline(DrawRect const& rect, unsigned width, unsigned height);
  void DrawFilledBox(DrawRect const& rect, OpenGLUtility::CColor const& color, unsigned width, unsigned height);
  void DrawGridLines(DrawRect const& rect, unsigned width, unsigned height);
  void DrawShelter(DrawRect const& rect, unsigned width, unsigned height, bool selected);
  void DrawQuadrilateral(CDetectionRegion const& region, unsigned width, unsigned height, bool selected);

  OpenGLUtility::COpenGLDraw m_OpenGLDraw;
};
