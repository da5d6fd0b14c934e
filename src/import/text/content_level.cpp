#include "import/text/content_level.h"

namespace zq {

bool ContentLevel::EnterWrapper() {
  switch (m_sax.Current()) {
    case w::customXml: m_sax.PushElementHandler(m_content); return true;
    case w::sdt: m_sax.PushElementHandler(Handler<&ContentLevel::OnSdtChild>(this)); return true;
    default: return false;
  }
}

void ContentLevel::OnSdtChild() {
  if (m_sax.Current() == w::sdtContent) m_sax.PushElementHandler(m_content);
}

}  // namespace zq
