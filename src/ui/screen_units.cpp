/*
 * Scales layout lengths and font sizes to pixels with one shared rounding rule, in 64-bit
 * arithmetic so that the products do not overflow an int.
 */
#include "ui/screen_units.h"

namespace orvanta {
namespace {

// a * b / c rounded to the nearest integer, halves away from zero.
int scaleRounded(long long a, long long b, long long c) {
  const long long product = a * b;
  // Half the divisor, added before dividing, turns truncation into rounding: 8 twips at 96 DPI
  // give (768 + 720) / 1440 = 1.
  const long long half = c / 2;
  return static_cast<int>(product >= 0 ? (product + half) / c : -((-product + half) / c));
}

}  // namespace

int twipsToPixels(int twips, unsigned dpi) { return scaleRounded(twips, dpi, 1440); }

PixelRect toPixels(const TwipsRect& rect, unsigned dpi) {
  const int left = twipsToPixels(rect.left, dpi);
  const int top = twipsToPixels(rect.top, dpi);
  return {left, top, twipsToPixels(rect.left + rect.width, dpi) - left,
          twipsToPixels(rect.top + rect.height, dpi) - top};
}

// 7200 is 72 points per inch times 100: 825 at 96 DPI gives -(79200 / 7200) = -11.
int fontHeightPixels(int centipoints, unsigned dpi) { return -scaleRounded(centipoints, dpi, 7200); }

}  // namespace orvanta
