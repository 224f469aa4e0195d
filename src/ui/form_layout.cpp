/*
 * Turns the twip and centipoint measures of a form's table into pixels at a given DPI and finds
 * controls by ID. placeInClient drives a placement: clientTwips adds up the container offsets in
 * twips, toPixels rounds the resulting edges, and the window's growth is added afterwards in
 * pixels.
 */
#include "ui/form_layout.h"

namespace orvanta {
namespace {

// a * b / c rounded to the nearest integer, halves away from zero.
int scaleRounded(long long a, long long b, long long c) {
  const long long product = a * b;
  const long long half = c / 2;
  // Integer division truncates toward zero, so a negative product is rounded as a positive one and
  // negated back. -8 twips at 96 DPI give -768, then (768 + 720) / 1440 = 1, so -1; adding the
  // half directly would give 0.
  return static_cast<int>(product >= 0 ? (product + half) / c : -((-product + half) / c));
}

}  // namespace

int twipsToPixels(int twips, unsigned dpi) { return scaleRounded(twips, dpi, 1440); }

PixelRect toPixels(const TwipsRect& rect, unsigned dpi) {
  const int left = twipsToPixels(rect.left, dpi);
  const int top = twipsToPixels(rect.top, dpi);
  // With left 20 and width 20 at 96 DPI the edges 20 and 40 become 1 and 3, so the width is 2,
  // although 20 twips alone round to 1.
  return {left, top, twipsToPixels(rect.left + rect.width, dpi) - left,
          twipsToPixels(rect.top + rect.height, dpi) - top};
}

// 7200 is 72 points per inch times 100: 825 at 96 DPI gives 79200 / 7200 = 11, returned as -11.
int fontHeightPixels(int centipoints, unsigned dpi) { return -scaleRounded(centipoints, dpi, 7200); }

FontSpec fontSpec(ControlFont font) {
  switch (font) {
    case ControlFont::Arial975Bold:
      return {"Arial", 975, true};
    case ControlFont::Arial825Bold:
      return {"Arial", 825, true};
    case ControlFont::MsSansSerif825Bold:
      return {"MS Sans Serif", 825, true};
    case ControlFont::Default:
      break;
  }
  return kDefaultFont;
}

const ControlSpec* findControl(const FormSpec& form, int id) {
  for (const ControlSpec& control : form.controls) {
    if (control.id == id) return &control;
  }
  return nullptr;
}

TwipsRect clientTwips(const FormSpec& form, const ControlSpec& control) {
  TwipsRect rect = control.twips;
  if (control.containerId != 0) {
    if (const ControlSpec* container = findControl(form, control.containerId)) {
      // Containers may be nested, so the recursion ends only if no chain of containerId leads back
      // to itself. An ID that is not in the form adds no offset.
      const TwipsRect outer = clientTwips(form, *container);
      rect.left += outer.left;
      rect.top += outer.top;
    }
  }
  return rect;
}

PixelRect placeInClient(const FormSpec& form, const ControlSpec& control, unsigned dpi, int growthX, int growthY) {
  const PixelRect place = toPixels(clientTwips(form, control), dpi);
  const EdgeFollow& edges = control.follow;
  const int left = place.left + scaleRounded(growthX, edges.left, 100);
  const int top = place.top + scaleRounded(growthY, edges.top, 100);
  const int right = place.left + place.width + scaleRounded(growthX, edges.right, 100);
  const int bottom = place.top + place.height + scaleRounded(growthY, edges.bottom, 100);
  return {left, top, right - left, bottom - top};
}

}  // namespace orvanta
