// The kinds of field, by the name with which their instruction begins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zq {

enum class FieldType : uint8_t {
  Unknown = 0,
  Ref = 3,
  Xe,
  FtnRef,
  Set,
  If,
  Index,
  Tc,
  StyleRef,
  Rd,
  Seq,
  Toc,
  Info,
  Title,
  Subject,
  Author,
  Keywords,
  Comments,
  LastSavedBy,
  CreateDate,
  SaveDate,
  PrintDate,
  RevNum,
  EditTime,
  NumPages,
  NumWords,
  NumChars,
  FileName,
  Template,
  Date,
  Time,
  Page,
  Formula,
  Quote,
  Include,
  PageRef,
  Ask,
  FillIn,
  Data,
  Next,
  NextIf,
  SkipIf,
  MergeRec,
  Dde,
  DdeAuto,
  Glossary,
  Print,
  Eq,
  GoToButton,
  MacroButton,
  AutoNumOut,
  AutoNumLgl,
  AutoNum,
  Import,
  Link,
  Symbol,
  Embed,
  MergeField,
  UserName,
  UserInitials,
  UserAddress,
  Barcode,
  DocVariable,
  Section,
  SectionPages,
  IncludePicture,
  IncludeText,
  FileSize,
  FormText,
  FormCheckBox,
  NoteRef,
  Toa,
  Ta,
  MergeSeq,
  Private = 77,
  Database,
  AutoText,
  Compare,
  AddIn,
  Subscriber,
  FormDropDown,
  Advance,
  DocProperty,
  DisplayNfc,
  Control,
  Hyperlink,
  AutoTextList,
  ListNum,
  HtmlControl,
  BidiOutline,
  AddressBlock,
  GreetingLine,
  Shape,
  Citation,
  Bibliography,
};

// The size of a table that is indexed by type.
inline constexpr size_t kFieldTypeCount = static_cast<size_t>(FieldType::Bibliography) + 1;

// The name must be in upper case; a formula's is "=".
FieldType FieldTypeFromName(std::u16string_view name);

// Empty for Unknown.
std::u16string_view FieldTypeName(FieldType type);

constexpr bool IsFormField(FieldType type) {
  return type == FieldType::FormText || type == FieldType::FormCheckBox ||
         type == FieldType::FormDropDown;
}

}  // namespace zq
