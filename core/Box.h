// A rectangle on the desktop, in pixels.
#pragma once

namespace zeloran {

// right() and bottom() are the first column and row past it.
struct Box {
  int left = 0, top = 0, width = 0, height = 0;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const Box&) const = default;
};

}  // namespace zeloran
