// Markup in bulk, and access to the records of a package.
#pragma once

#include <functional>
#include <string>

#include "frame/bytes.h"
#include "package/zip_records.h"

namespace zq {

// Joins what `make` gives for the numbers from 1 to `count`.
inline std::string Numbered(size_t count,
                            const std::function<std::string(const std::string&)>& make) {
  std::string text;
  for (size_t number = 1; number <= count; ++number) text += make(std::to_string(number));
  return text;
}

inline std::string Repeated(size_t count, const std::string& piece) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += piece;
  return text;
}

// What stands before and after the content of one level.
struct Nesting {
  std::string Around(const std::string& core, size_t levels) const {
    return Repeated(levels, open) + core + Repeated(levels, close);
  }

  std::string open;
  std::string close;
};

inline const Nesting kTables{"<w:tbl><w:tr><w:tc>", "<w:p/></w:tc></w:tr></w:tbl>"};
inline const Nesting kContentControls{"<w:sdt><w:sdtContent>", "</w:sdtContent></w:sdt>"};
inline const Nesting kGroups{"<v:group style='width:90pt;height:90pt'>", "</v:group>"};

inline ZipCentralHeader& CentralHeaderOf(ByteVector& package, std::string_view part) {
  const std::string_view bytes(reinterpret_cast<const char*>(package.data()), package.size());
  const size_t name = bytes.rfind(part.substr(1));
  return *reinterpret_cast<ZipCentralHeader*>(&package.at(name - sizeof(ZipCentralHeader)));
}

}  // namespace zq
