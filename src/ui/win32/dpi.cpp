/*
 * Finds a window's DPI and what depends on it: outer sizes, system metrics and fonts. Each
 * per-monitor function is looked up in user32 on first use and kept in a static; where it is
 * missing, an older system-wide call answers instead. FontSet owns its font handles, from rebuild
 * until the next rebuild or its destruction.
 */
#include "ui/win32/dpi.h"

namespace orvanta {
namespace {

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using GetDpiForSystemFn = UINT(WINAPI*)();
using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

template <typename Fn>
Fn user32Function(const char* name) {
  // Null when this Windows lacks the function, so callers must test the result before calling it.
  const FARPROC proc = GetProcAddress(GetModuleHandleA("user32.dll"), name);
  // Through the generic function pointer type, which converts to any other.
  return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(proc));
}

unsigned screenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<unsigned>(dpi) : 96u;
}

// A font's position here is its index in fonts_, which has four places: a fifth entry needs that
// array enlarged too.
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

unsigned systemDpi() {
  static const auto getDpiForSystem = user32Function<GetDpiForSystemFn>("GetDpiForSystem");
  return getDpiForSystem ? getDpiForSystem() : screenDpi();
}

unsigned windowDpi(HWND window) {
  static const auto getDpiForWindow = user32Function<GetDpiForWindowFn>("GetDpiForWindow");
  // Zero stands for a missing function, a null window or a failed call; all three end in the
  // system DPI.
  const unsigned dpi = getDpiForWindow && window ? getDpiForWindow(window) : 0;
  return dpi != 0 ? dpi : systemDpi();
}

int systemMetricForDpi(int index, unsigned dpi) {
  static const auto getSystemMetricsForDpi = user32Function<GetSystemMetricsForDpiFn>("GetSystemMetricsForDpi");
  if (getSystemMetricsForDpi) return getSystemMetricsForDpi(index, dpi);
  // Scales from the system DPI, rounding to nearest: a metric of 32 at 96 becomes 48 for a dpi of
  // 144.
  return MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(systemDpi()));
}

SIZE windowSizeForClient(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, unsigned dpi) {
  static const auto adjustForDpi = user32Function<AdjustWindowRectExForDpiFn>("AdjustWindowRectExForDpi");
  RECT rect{0, 0, clientWidth, clientHeight};
  if (!adjustForDpi || !adjustForDpi(&rect, style, FALSE, exStyle, dpi)) {
    AdjustWindowRectEx(&rect, style, FALSE, exStyle);
  }
  // The frame pushes left and top below zero, so the size is the difference: left -3 and right 403
  // give 406.
  return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

FontSet::~FontSet() { release(); }

void FontSet::rebuild(unsigned dpi) {
  release();
  for (std::size_t i = 0; i < kFonts.size(); ++i) fonts_[i] = createFont(fontSpec(kFonts[i]), dpi);
}

HFONT FontSet::font(ControlFont which) const {
  for (std::size_t i = 0; i < kFonts.size(); ++i) {
    if (kFonts[i] == which) return fonts_[i];
  }
  return fonts_[0];
}

void FontSet::release() {
  for (HFONT& font : fonts_) {
    if (font) DeleteObject(font);
    // Cleared so that a later release, from rebuild or the destructor, doesn't delete the same
    // handle twice.
    font = nullptr;
  }
}

}  // namespace orvanta
