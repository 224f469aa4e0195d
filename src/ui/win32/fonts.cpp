/*
 * Keeps one GDI font per entry of kFonts, created for a given DPI and owned by the set. rebuild
 * must run before font gives a usable handle, and every handle handed out earlier dies with the
 * next rebuild.
 */
#include "ui/win32/fonts.h"

#include "ui/screen_units.h"

namespace orvanta {
namespace {

constexpr std::array kFonts{ControlFont::Default, ControlFont::Arial975Bold, ControlFont::Arial825Bold,
                            ControlFont::MsSansSerif825Bold};

HFONT createFont(const FontSpec& wanted, unsigned dpi) {
  LOGFONTA font{};
  font.lfHeight = fontHeightPixels(wanted.centipoints, dpi);
  font.lfWeight = wanted.bold ? FW_BOLD : FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
  lstrcpynA(font.lfFaceName, wanted.face, LF_FACESIZE);
  return CreateFontIndirectA(&font);
}

}  // namespace

FontSet::~FontSet() { release(); }

void FontSet::rebuild(unsigned dpi) {
  release();
  for (std::size_t i = 0; i < kFonts.size(); ++i) fonts_[i] = createFont(fontSpec(kFonts[i]), dpi);
}

HFONT FontSet::font(ControlFont which) const {
  for (std::size_t i = 0; i < kFonts.size(); ++i) {
    if (kFonts[i] == which) return fonts_[i];
  }
  // A value not listed in kFonts gets the first entry's font, the default one.
  return fonts_[0];
}

void FontSet::release() {
  for (HFONT& font : fonts_) {
    if (font) DeleteObject(font);
    // A null entry is skipped above, so releasing twice does no harm.
    font = nullptr;
  }
}

}  // namespace orvanta
