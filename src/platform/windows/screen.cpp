/*
 * Asks the system for the screen's resolution, its colours and the character sets that a font
 * covers. Failures come back as a default ScreenDpi or an empty optional. Fonts are examined by
 * selecting them into the screen's device context, which must get its former font back before
 * either is given up.
 */
#include "platform/screen.h"

#include <algorithm>

#include "platform/windows/gdi.h"

namespace zq {
namespace {

using UniqueFont = UniqueHandle<HFONT, DeleteObject>;

// Keeps an object selected into a device context.
class Selection {
 public:
  Selection(HDC context, HGDIOBJ object)
      : m_context(context), m_previous(SelectObject(context, object)) {}
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;
  ~Selection() { SelectObject(m_context, m_previous); }

 private:
  HDC m_context = nullptr;
  HGDIOBJ m_previous = nullptr;
};

// GDI puts another font in the place of one that it lacks.
bool HasSelectedFace(HDC context, std::wstring_view face) {
  // The comparison is exact, in case too, so the face must be spelled as GDI reports it.
  std::array<wchar_t, LF_FACESIZE> selected{};
  return GetTextFaceW(context, LF_FACESIZE, selected.data()) > 0 && face == selected.data();
}

}  // namespace

ScreenDpi GetScreenDpi() {
  const UniqueScreenDc screen(GetDC(nullptr));
  if (!screen) return {};
  const ScreenDpi dpi = {GetDeviceCaps(screen.get(), LOGPIXELSX),
                         GetDeviceCaps(screen.get(), LOGPIXELSY)};
  // A value of 0 or less on either axis replaces both with the default.
  return dpi.x > 0 && dpi.y > 0 ? dpi : ScreenDpi();
}

std::optional<uint32_t> GetSystemColor(SystemColor color) {
  // GetSysColor alone gives black for a colour that it does not know.
  if (!GetSysColorBrush(static_cast<int>(color))) return std::nullopt;
  return GetSysColor(static_cast<int>(color));
}

std::optional<FontSignature> QueryFontSignature(std::u16string_view face, uint8_t charset,
                                                uint8_t pitchAndFamily) {
  // Leaves room for the terminating null, which the zeroed request supplies: 31 units fit, 32 do
  // not.
  if (face.size() >= LF_FACESIZE) return std::nullopt;
  LOGFONTW request{};
  request.lfCharSet = charset;
  request.lfPitchAndFamily = pitchAndFamily;
  std::ranges::copy(face, request.lfFaceName);

  const UniqueFont font(CreateFontIndirectW(&request));
  const UniqueScreenDc screen(GetDC(nullptr));
  if (!font || !screen) return std::nullopt;
  // Declared last and so undone first: a font cannot be deleted while it is selected.
  const Selection selection(screen.get(), font.get());
  if (!HasSelectedFace(screen.get(), request.lfFaceName)) return std::nullopt;

  FONTSIGNATURE found{};
  GetTextCharsetInfo(screen.get(), &found, 0);
  FontSignature signature;
  std::ranges::copy(found.fsUsb, signature.unicodeSubsets.begin());
  std::ranges::copy(found.fsCsb, signature.codePages.begin());
  return signature;
}

}  // namespace zq
