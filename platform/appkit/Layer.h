// Layer: one rectangle of a tree of layers (Core Animation's CALayer).
//
// Geometry, as on the target platform: a layer's frame is a rectangle in its
// superlayer's coordinates, and every layer's own coordinates have their
// origin at its bottom-left corner with y growing upwards; bounds() is
// (0, 0, frame size). One point is one pixel. Compositor::snapshot() turns
// this into an image with row 0 at the top.
//
// A layer holds its sublayers (counted references, in order; later ones lie
// above earlier ones of the same z position) and knows its superlayer without
// holding it. Layers are used on the main thread only, except their sublayer
// lists: a media engine attaches and detaches its render layers on its own
// threads, so the list has a lock of its own (see sublayers()).
//
// Appearance: a hidden layer is not shown and not displayed, nor is anything
// below it. The background colour fills the frame; the border is drawn inside
// the frame, above the layer's contents and its sublayers. A new layer has no
// background colour, an opaque black border colour and border width 0.
// Sublayers are not clipped to their superlayer.
//
// Changes: every change of a layer that can change a snapshot other than
// through the pixels of its contents (frame, z position, visibility, colours,
// border width, sublayers, the layer's end) advances one count shared by all
// layers, changeCount(), so that a flatten can tell that a tree it has seen
// would give the same picture steps again.
//
// Display: setNeedsDisplay() marks the layer; Compositor::display() calls
// displayIfNeeded() on every visible layer, which clears the mark (and draws,
// for an OpenGLLayer). With needsDisplayOnBoundsChange a change of size marks
// the layer. Autoresizing: when a layer's size changes, each sublayer with
// kLayerWidthSizable (kLayerHeightSizable) in its mask changes its width
// (height) by the same amount; its origin stays, and other mask bits are kept
// but have no effect.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "Color.h"
#include "Geometry.h"
#include "Image.h"
#include "Object.h"
#include "RunLoop.h"

namespace appkit {

class RowOpacity;

enum AutoresizingMask : unsigned {
  kLayerWidthSizable = 2,
  kLayerHeightSizable = 16,
};

class APPKIT_API Layer : public Object {
 public:
  Layer() = default;

  Rect frame() const noexcept { return m_frame; }
  virtual void setFrame(const Rect& frame);
  Rect bounds() const noexcept { return Rect{{0, 0}, m_frame.size}; }
  unsigned autoresizingMask() const noexcept { return m_autoresizingMask; }
  void setAutoresizingMask(unsigned mask) noexcept { m_autoresizingMask = mask; }
  bool needsDisplayOnBoundsChange() const noexcept { return m_needsDisplayOnBoundsChange; }
  void setNeedsDisplayOnBoundsChange(bool value) noexcept { m_needsDisplayOnBoundsChange = value; }

  // From this layer's coordinates into those of `layer`; null means the
  // coordinates of this layer's root. Layers of two trees convert as if
  // their roots lay on one another.
  Point convertPoint(Point point, const Layer* layer) const;
  Rect convertRect(const Rect& rect, const Layer* layer) const;

  Layer* superlayer() const noexcept { return m_superlayer; }
  // A copy of the list, taken under its lock: it may change on another thread
  // or while a callback runs.
  std::vector<Ref<Layer>> sublayers() const;
  // Appends the layer (taken out of its old superlayer first). Null, this
  // layer itself and any of its superlayers are refused.
  // addSublayer and removeFromSuperlayer may run on any thread, provided that
  // no two threads move the same layer at once and that the superlayers
  // involved outlive the call.
  void addSublayer(Layer* layer);
  // May free this layer when its superlayer held the last reference.
  void removeFromSuperlayer();

  double zPosition() const noexcept { return m_zPosition; }
  void setZPosition(double z) noexcept;  // NaN becomes 0
  bool isHidden() const noexcept { return m_hidden; }
  void setHidden(bool hidden) noexcept;
  Color* backgroundColor() const noexcept { return m_backgroundColor.get(); }
  void setBackgroundColor(Color* color) noexcept;
  Color* borderColor() const noexcept { return m_borderColor.get(); }
  void setBorderColor(Color* color) noexcept;
  double borderWidth() const noexcept { return m_borderWidth; }
  void setBorderWidth(double width) noexcept;

  // The count of changes made so far to any layer (see above).
  static std::uint64_t changeCount() noexcept;
  // While the lock is held no layer leaves its superlayer, on any thread: when
  // changeCount() is what it was when a tree was walked, every layer found
  // there is still in it, and a reference to it may be taken.
  [[nodiscard]] static std::unique_lock<std::mutex> holdTrees();

  bool needsDisplay() const noexcept { return m_needsDisplay; }
  virtual void setNeedsDisplay();
  // A plain layer has nothing to draw: clears the mark.
  virtual void displayIfNeeded(TimeInterval layerTime);
  // What the layer shows above its background, rows top first, placed at
  // the bottom-left of its frame; a plain layer has none.
  virtual const Image* contents() const { return nullptr; }
  // Which rows of the contents are opaque, when the layer knows that without
  // reading them; null otherwise.
  virtual const RowOpacity* contentsOpacity() const { return nullptr; }

 protected:
  ~Layer() override;
  void clearNeedsDisplay() noexcept { m_needsDisplay = false; }

 private:
  // This layer's bottom-left corner in its root's coordinates.
  Point originInRoot() const;
  bool isSelfOrSuperlayer(const Layer* layer) const;
  void resizeSublayers(Size oldSize);
  static void noteChange() noexcept;

  Rect m_frame;
  unsigned m_autoresizingMask = 0;
  bool m_needsDisplayOnBoundsChange = false;
  Layer* m_superlayer = nullptr;
  // Guards m_sublayers and the m_superlayer links of the layers in it.
  mutable std::mutex m_sublayersLock;
  std::vector<Ref<Layer>> m_sublayers;
  double m_zPosition = 0;
  bool m_hidden = false;
  Ref<Color> m_backgroundColor;
  Ref<Color> m_borderColor{Color::black()};
  double m_borderWidth = 0;
  bool m_needsDisplay = false;
};

}  // namespace appkit
