#pragma once

#include "frame/string_pool.h"
#include "hostdoc/host/host_options.h"
#include "hostdoc/records/doc_info_record.h"
#include "import/lists/lists.h"
#include "import/parts/font_slots.h"
#include "import/parts/settings.h"
#include "import/styles/style_sheet.h"

namespace zq {

// Makes the host's records of the paragraph and character styles.
class StyleConverter {
 public:
  // `listTexts` is the pool to which the list levels refer.
  StyleConverter(const HostOptions& options, const DocumentSettings& settings, const Fonts& fonts,
                 const Theme& theme, FontSlotChooser& slots, const StyleSheet& styles, Lists& lists,
                 const StringPool& listTexts)
      : m_options(options),
        m_settings(settings),
        m_fonts(fonts),
        m_theme(theme),
        m_slots(slots),
        m_styles(styles),
        m_lists(lists),
        m_listTexts(listTexts) {}

  void ConvertStylesToHost(DocInfoRecord& docInfo);

 private:
  HostStyleRecord Convert(const StyleRecord& style);
  void ConvertLinks(HostStyleRecord& record, const StyleRecord& style) const;
  void ConvertParagraphFormat(HostStyleRecord& record, const StyleRecord& style);
  void ConvertCharFormat(HostStyleRecord& record, const StyleRecord& style);

  const HostOptions& m_options;
  const DocumentSettings& m_settings;
  const Fonts& m_fonts;
  const Theme& m_theme;
  FontSlotChooser& m_slots;
  const StyleSheet& m_styles;
  Lists& m_lists;
  const StringPool& m_listTexts;
  StringPool m_styleTexts;  // the list texts that the records use
};

}  // namespace zq
