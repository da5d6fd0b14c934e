// Conversions and small elements that all writers share.
#pragma once

#include <cstdint>
#include <string>

#include "hostdoc/vocabulary.h"
#include "xml/xml_writer.h"

namespace zq {

// Two upper-case hexadecimal digits.
std::string HexByte(uint8_t value);

// RRGGBB, or "auto" for a marker.
std::string ColorText(Color color);

// Sets the attribute to the colour's text.
void WriteColorAttr(XmlElementNode element, Attribute name, Color color);

// In decimal, with zeros in front up to `digits`.
std::u16string PaddedNumber(int64_t number, size_t digits);

// The number in the name of a part: at least four digits.
std::u16string PartNumberText(uint32_t number);

constexpr OnOffWord OnOff(bool on) { return on ? OnOffWord::On : OnOffWord::Off; }

// The w:sz of a border: 0 only for no width at all, and at most 255.
uint32_t TwipsToEighthPoints(int32_t twips);

// The w:space of a border: points, and at most 31.
uint32_t BorderSpacePoints(uint16_t twips);

// The w:sz of a font, whatever the sign of its height.
int32_t HalfPoints(int16_t height);

// A plain line on one side of a page, table or cell. `size` and `space` are as converted above.
void WriteSingleBorder(XmlElementNode parent, ElementId side, uint32_t size, uint32_t space,
                       Color color);

void WriteShading(XmlElementNode parent, Color color);

// A w:rPr that holds nothing but the size of the paragraph mark.
void WriteMarkFontSize(XmlElementNode pPr, int16_t height);

}  // namespace zq
