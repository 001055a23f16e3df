/*
 * Drives OpenGL layers through the compositor and checks when they draw, in which context, and
 * what reaches the snapshot. The usual path is to mark a layer, call Compositor::display, which
 * asks the layer and then lets it draw into its own buffer, and read the pixels from the context
 * or from a snapshot. ProbeLayer sits in that path, counting calls and running the paint function
 * of the test. Rows count from the bottom in a context's pixels and from the top in an image's.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>

#include "Compositor.h"
#include "OpenGLLayer.h"

namespace appkit {
namespace {

// Records how the compositor drives it and draws what the test asks.
class ProbeLayer : public OpenGLLayer {
 public:
  // May be left empty; the draw is then counted but paints nothing. A function that needs its
  // layer captures it by reference, since a Ref held in here would keep the layer alive for good.
  std::function<void()> paint;
  bool canDraw = true;
  int contextsMade = 0;
  int draws = 0;
  GLContext* currentWhileDrawing = nullptr;
  GLContext* currentWhileAsked = nullptr;

  // Counts and passes on to the base class, so the tests run with a real context and can tell
  // whether it was made just once.
  Ref<GLContext> copyCGLContextForPixelFormat(const GLPixelFormat& pixelFormat) override {
    ++contextsMade;
    return OpenGLLayer::copyCGLContextForPixelFormat(pixelFormat);
  }
  // Notes the current context before answering, which lets a test prove that asking happens
  // without one.
  bool canDrawInCGLContext(GLContext&, const GLPixelFormat&, TimeInterval, const DisplayTime&) override {
    currentWhileAsked = GLContext::current();
    return canDraw;
  }
  void drawInCGLContext(GLContext& context, const GLPixelFormat& pixelFormat, TimeInterval layerTime,
                        const DisplayTime& displayTime) override {
    ++draws;
    currentWhileDrawing = GLContext::current();
    if (paint) paint();
    OpenGLLayer::drawInCGLContext(context, pixelFormat, layerTime, displayTime);
  }
};

// Works on whichever context is current. A clear ignores the projection, so it needs no
// pixelProjection() first.
void clearTo(float red, float green, float blue, float alpha) {
  glClearColor(red, green, blue, alpha);
  glClear(GL_COLOR_BUFFER_BIT);
}

// One unit a pixel with the origin at the bottom left, as the plug-in's overlays draw.
void pixelProjection(const Layer& layer) { glOrtho(0, layer.bounds().width(), 0, layer.bounds().height(), 0, 1); }

// Right and top are exclusive under pixelProjection(): 0, 0, 20, 2 fills columns 0 to 19 of the
// rows 0 and 1.
void fillRect(int left, int bottom, int right, int top) {
  glBegin(GL_QUADS);
  glVertex2i(left, bottom);
  glVertex2i(right, bottom);
  glVertex2i(right, top);
  glVertex2i(left, top);
  glEnd();
}

Ref<ProbeLayer> probeLayer(const Rect& frame) {
  Ref<ProbeLayer> layer = makeRef<ProbeLayer>();
  layer->setFrame(frame);
  return layer;
}

TEST(OpenGLLayerTest, DisplayDrawsOnlyMarkedVisibleLayersAndClearsTheirMarks) {
  Ref<Layer> root = makeRef<Layer>();
  root->setFrame(makeRect(0, 0, 64, 32));
  Ref<ProbeLayer> marked = probeLayer(makeRect(0, 0, 16, 16));
  Ref<ProbeLayer> unmarked = probeLayer(makeRect(16, 0, 16, 16));
  Ref<ProbeLayer> hidden = probeLayer(makeRect(32, 0, 16, 16));
  for (Layer* layer :
       {static_cast<Layer*>(marked.get()), static_cast<Layer*>(unmarked.get()), static_cast<Layer*>(hidden.get())}) {
    root->addSublayer(layer);
  }
  marked->setNeedsDisplay();
  hidden->setNeedsDisplay();
  hidden->setHidden(true);
  root->setNeedsDisplay();

  Compositor::display(*root);
  EXPECT_EQ(marked->draws, 1);
  EXPECT_FALSE(marked->needsDisplay());
  // A plain layer loses its mark as well, although it has nothing to draw.
  EXPECT_FALSE(root->needsDisplay());
  EXPECT_EQ(unmarked->draws, 0);
  EXPECT_EQ(unmarked->context(), nullptr);
  EXPECT_EQ(hidden->draws, 0);
  // The hidden layer keeps its mark, so the draw is put off and not lost: it happens at the first
  // display after the layer is shown.
  EXPECT_TRUE(hidden->needsDisplay());

  Compositor::display(*root);
  EXPECT_EQ(marked->draws, 1);
  hidden->setHidden(false);
  Compositor::display(*root);
  EXPECT_EQ(hidden->draws, 1);

  // An asynchronous layer is drawn at every display without being marked, hence two draws for two
  // calls.
  unmarked->setAsynchronous(true);
  Compositor::display(*root);
  Compositor::display(*root);
  EXPECT_EQ(unmarked->draws, 2);
}

TEST(OpenGLLayerTest, ADrawRunsInTheLayersOwnContextFromAFreshState) {
  Ref<ProbeLayer> layer = probeLayer(makeRect(5, 5, 20, 10));
  GLint viewport[4] = {};
  GLfloat projection[16] = {};
  layer->paint = [&] {
    glGetIntegerv(GL_VIEWPORT, viewport);
    glMatrixMode(GL_PROJECTION);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    // Doubles the x and y scale of the projection. If the state carried over, the second pass
    // would read 2 instead of 1 in elements 0 and 5.
    glOrtho(0, 1, 0, 1, 0, 1);  // left behind on purpose
  };
  for (int pass = 0; pass < 2; ++pass) {
    layer->setNeedsDisplay();
    Compositor::display(*layer);
    EXPECT_EQ(layer->currentWhileDrawing, layer->context());
    EXPECT_EQ(viewport[2], 20);
    EXPECT_EQ(viewport[3], 10);
    EXPECT_EQ(projection[0], 1.0f);
    EXPECT_EQ(projection[5], 1.0f);
  }
  EXPECT_EQ(layer->contextsMade, 1);
  // The compositor leaves no context current once display returns.
  EXPECT_EQ(GLContext::current(), nullptr);
}

TEST(OpenGLLayerTest, ALayerThatCannotDrawKeepsItsPixels) {
  Ref<ProbeLayer> layer = probeLayer(makeRect(0, 0, 8, 8));
  layer->paint = [] { clearTo(1, 0, 0, 1); };
  layer->setNeedsDisplay();
  Compositor::display(*layer);
  layer->canDraw = false;
  layer->paint = [] { clearTo(0, 1, 0, 1); };
  layer->setNeedsDisplay();
  Compositor::display(*layer);
  EXPECT_EQ(layer->draws, 1);
  // Refusing to draw still uses up the mark; the layer is asked again when it is next marked. The
  // red from the first draw stays in the buffer.
  EXPECT_FALSE(layer->needsDisplay());
  EXPECT_EQ(layer->context()->pixel(3, 3), (Pixel{255, 0, 0, 255}));
}

TEST(OpenGLLayerTest, AResizeGivesANewBufferButKeepsTheContextAndItsLists) {
  Ref<ProbeLayer> layer = probeLayer(makeRect(0, 0, 30, 20));
  GLuint list = 0;
  layer->paint = [&] {
    list = glGenLists(1);
    // GL_COMPILE records without executing, so the blue clear takes effect at glCallList.
    glNewList(list, GL_COMPILE);
    clearTo(0, 0, 1, 1);
    glEndList();
    glCallList(list);
  };
  layer->setNeedsDisplay();
  Compositor::display(*layer);
  GLContext* context = layer->context();
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->pixel(29, 19), (Pixel{0, 0, 255, 255}));

  layer->setFrame(makeRect(0, 0, 45.9, 12));
  // With drawing refused, the display still fits the buffer to the new size, and its untouched
  // pixels can be looked at. The width 45.9 is cut to 45, not rounded.
  layer->canDraw = false;
  layer->setNeedsDisplay();
  Compositor::display(*layer);
  EXPECT_EQ(layer->context(), context);
  EXPECT_EQ(context->width(), 45);
  EXPECT_EQ(context->height(), 12);
  EXPECT_EQ(context->pixel(5, 5), Pixel{});  // the new buffer starts transparent

  layer->canDraw = true;
  // Calls the list compiled before the resize. It can paint blue just because the context, and
  // with it the list, was kept.
  layer->paint = [&] { glCallList(list); };
  layer->setNeedsDisplay();
  Compositor::display(*layer);
  EXPECT_EQ(context->pixel(44, 11), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(layer->contextsMade, 1);
}

TEST(OpenGLLayerTest, ALayerWithoutUsableSizeIsNotDrawn) {
  // In turn: a width that cuts down to 0, a height of 0, and a side one over the limit. None of
  // them gets a draw or a picture.
  for (const Rect& frame : {makeRect(0, 0, 0.9, 10), makeRect(0, 0, 10, 0), makeRect(0, 0, Image::kMaxSide + 1, 1)}) {
    Ref<ProbeLayer> layer = probeLayer(frame);
    layer->setNeedsDisplay();
    Compositor::display(*layer);
    EXPECT_EQ(layer->draws, 0);
    EXPECT_EQ(layer->contents(), nullptr);
  }
}

TEST(OpenGLLayerTest, TheSnapshotShowsTheBufferUprightAtTheLayersFrame) {
  Ref<Layer> root = makeRef<Layer>();
  root->setFrame(makeRect(0, 0, 40, 30));
  root->setBackgroundColor(Color::black());
  Ref<ProbeLayer> layer = probeLayer(makeRect(10, 5, 20, 10));  // rows 15..24 of the image
  layer->setBackgroundColor(Color::genericRGB(0, 0, 1, 1).get());
  root->addSublayer(layer.get());
  layer->paint = [&] {
    clearTo(0, 0, 0, 0);  // transparent: the background shows through
    pixelProjection(*layer);
    glColor3f(1, 0, 0);
    fillRect(0, 0, 20, 2);  // the bottom two rows
    glColor3f(0, 1, 0);
    fillRect(0, 9, 4, 10);  // the top row's first four pixels
  };
  layer->setNeedsDisplay();
  Compositor::display(*root);
  EXPECT_EQ(layer->context()->pixel(0, 0), (Pixel{255, 0, 0, 255}));

  const Image image = Compositor::snapshot(*root);
  // Buffer row 0 lands in image row 24, the lowest of the frame. The next checks sit on the edges:
  // row 23 is the second red row, and row 22 is clear and shows the blue background.
  EXPECT_EQ(image.pixel(10, 24), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(image.pixel(29, 23), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(image.pixel(10, 22), (Pixel{0, 0, 255, 255}));
  // The last green pixel of the top row, with its clear neighbour checked next. The two checks
  // after that lie just outside the frame, above and to the right, where the root's black must be
  // untouched.
  EXPECT_EQ(image.pixel(13, 15), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(image.pixel(14, 15), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(image.pixel(10, 14), (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(image.pixel(30, 24), (Pixel{0, 0, 0, 255}));
}

// The compositor trusts what a draw left in the buffer only until the context is next made
// current: pixels drawn then (a clear, say) show as they are, between two snapshots of one tree.
TEST(OpenGLLayerTest, PixelsDrawnOutsideTheLayersDrawShowAsTheyAre) {
  Ref<Layer> root = makeRef<Layer>();
  root->setFrame(makeRect(0, 0, 8, 8));
  Ref<ProbeLayer> layer = probeLayer(makeRect(0, 0, 8, 8));
  layer->setBackgroundColor(Color::genericRGB(1, 0, 0, 1).get());
  root->addSublayer(layer.get());
  layer->paint = [] { clearTo(0, 1, 0, 1); };
  layer->setNeedsDisplay();
  Compositor::display(*root);
  Image image;
  Compositor::snapshot(*root, image);
  EXPECT_EQ(image.pixel(3, 3), (Pixel{0, 255, 0, 255}));

  ASSERT_TRUE(GLContext::setCurrent(layer->context()));
  // Clears to transparent behind the compositor's back. Had the snapshot still taken the buffer
  // for opaque, the red background would not be painted under it.
  clearTo(0, 0, 0, 0);
  // The drawing has to be finished before the snapshot reads the buffer.
  glFinish();
  GLContext::setCurrent(nullptr);
  Compositor::snapshot(*root, image);
  EXPECT_EQ(image.pixel(3, 3), (Pixel{255, 0, 0, 255}));
}

// The repaint tick marks every cell; one whose picture did not change is asked, and no more.
TEST(OpenGLLayerTest, AnUnchangedLayerIsAskedWithNoContextCurrentAndNotDrawn) {
  Ref<Layer> root = makeRef<Layer>();
  root->setFrame(makeRect(0, 0, 16, 8));
  Ref<ProbeLayer> changed = probeLayer(makeRect(0, 0, 8, 8));
  Ref<ProbeLayer> unchanged = probeLayer(makeRect(8, 0, 8, 8));
  changed->paint = [] { clearTo(0, 1, 0, 1); };
  unchanged->paint = [] { clearTo(0, 0, 1, 1); };
  for (ProbeLayer* layer : {changed.get(), unchanged.get()}) {
    root->addSublayer(layer);
    layer->setNeedsDisplay();
  }
  Compositor::display(*root);

  // Both layers are marked again, but just one agrees to draw. The other keeps its blue pixels
  // from the first display.
  unchanged->canDraw = false;
  for (ProbeLayer* layer : {changed.get(), unchanged.get()}) layer->setNeedsDisplay();
  Compositor::display(*root);
  EXPECT_EQ(unchanged->currentWhileAsked, nullptr);
  EXPECT_EQ(changed->currentWhileAsked, nullptr);
  EXPECT_EQ(changed->draws, 2);
  EXPECT_EQ(unchanged->draws, 1);
  EXPECT_EQ(unchanged->context()->pixel(7, 7), (Pixel{0, 0, 255, 255}));
}

// A glyph as a font keeps it: one bitmap in a display list of the layer's own.
GLuint compileGlyph() {
  static const GLubyte rows[8] = {0xff, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0xff};
  const GLuint list = glGenLists(1);
  // The rows are one byte each, while the default alignment expects each row to start on a
  // multiple of four. It must be set before glBitmap, which reads the bytes while the list is
  // being compiled.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glNewList(list, GL_COMPILE);
  glBitmap(8, 8, 0, 0, 8, 0, rows);
  glEndList();
  return list;
}

TEST(OpenGLLayerTest, LayersDrawnInTurnKeepTheirOwnListsAndPixels) {
  Ref<Layer> root = makeRef<Layer>();
  root->setFrame(makeRect(0, 0, 40, 20));
  struct Drawn {
    Ref<ProbeLayer> layer;
    GLuint glyph = 0;
    Pixel ground;
    Pixel ink;
  };
  Drawn drawn[] = {{probeLayer(makeRect(0, 0, 16, 16)), 0, {255, 0, 0, 255}, {0, 255, 0, 255}},
                   {probeLayer(makeRect(20, 0, 16, 16)), 0, {0, 0, 255, 255}, {255, 255, 255, 255}}};
  for (Drawn& d : drawn) {
    root->addSublayer(d.layer.get());
    // Captures the array element by reference, so the array has to stay in place for as long as
    // the layers may draw.
    d.layer->paint = [&d] {
      // Compiled on the first draw, when the layer's own context is current. List numbers belong
      // to a context, so both layers may hold the same number for different lists.
      if (d.glyph == 0) d.glyph = compileGlyph();
      clearTo(d.ground.red / 255.0f, d.ground.green / 255.0f, d.ground.blue / 255.0f, 1);
      pixelProjection(*d.layer);
      // The colour must come before glRasterPos2i, which stores the current colour with the
      // position; glBitmap then paints with the stored one.
      glColor3ub(d.ink.red, d.ink.green, d.ink.blue);
      glRasterPos2i(4, 4);
      glCallList(d.glyph);
    };
    d.layer->setNeedsDisplay();
  }
  Compositor::display(*root);
  // Redraws the first, the second and the first layer again. Both are checked after each pass, so
  // a draw that spilled into the other's buffer or used its list would show.
  for (int pass = 0; pass < 3; ++pass) {
    Drawn& again = drawn[pass % 2];
    again.layer->setNeedsDisplay();
    Compositor::display(*root);
    for (const Drawn& d : drawn) {
      const GLContext& context = *d.layer->context();
      EXPECT_EQ(context.pixel(4, 4), d.ink) << pass;     // the glyph's corner
      EXPECT_EQ(context.pixel(7, 7), d.ground) << pass;  // its hollow
      // The glyph is 8 wide from column 4, so column 12 is the first one beyond it.
      EXPECT_EQ(context.pixel(12, 4), d.ground) << pass;
    }
  }
  // One draw from the first display plus passes 0 and 2; the second layer has its first draw plus
  // pass 1.
  EXPECT_EQ(drawn[0].layer->draws, 3);
  EXPECT_EQ(drawn[1].layer->draws, 2);
  EXPECT_NE(drawn[0].layer->context(), drawn[1].layer->context());
}

}  // namespace
}  // namespace appkit
