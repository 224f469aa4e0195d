#pragma once
// The layout's units, twips (1/1440 inch) and points, as pixels at a DPI.

namespace orvanta {

// Units of 1/1440 inch (15 make one pixel at 96 DPI).
struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Twips to pixels at dpi, rounded to the nearest pixel (halves away from zero).
int twipsToPixels(int twips, unsigned dpi);
// Edges are scaled, not sizes, so that controls that touch in twips touch in pixels.
PixelRect toPixels(const TwipsRect& rect, unsigned dpi);
// The LOGFONT height for a point size at dpi: negative, a character height in pixels.
int fontHeightPixels(int centipoints, unsigned dpi);

}  // namespace orvanta
