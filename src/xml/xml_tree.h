// The storage behind the XML writer. A tree is little larger than the XML it stands for.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "frame/packed.h"
#include "xml/names.h"

namespace zq {

// Elements and their values in an arena. Nothing ever moves.
class XmlTree {
 public:
  // A block of the arena in the upper bits and an offset in the lower.
  using Ref = uint32_t;
  static constexpr Ref kNone = UINT32_MAX;

  // How the serializer takes a node. A dropped child is only marked, so the forward links may lead
  // to one. A copied one has no children nor attributes: its only value is the markup of the whole
  // element, as the serializer wrote another one at the same depth.
  enum class Kind : uint8_t { Element, Dropped, Copy };

  // Children are linked forwards, for writing, and backwards, for dropping the last ones.
  struct Node {
    Packed<ElementId> id;
    U32 previousSibling = kNone;
    U32 nextSibling = kNone;
    U32 firstChild = kNone;
    U32 lastChild = kNone;  // never a dropped one
    U32 firstValue = kNone;
    U32 lastValue = kNone;
    // A bit for each name among the values, by its index modulo 32. Writers set most names once,
    // and a name whose bit is clear goes to the end without a search for one to replace.
    U32 valueNames = 0;
    Kind kind = Kind::Element;
    // The root's is 0. The export nests nothing so deep that this could wrap.
    U16 depth = 0;
  };

  // An attribute, or under the name kText the element's text. Its escaped UTF-8 follows it.
  struct Value {
    Packed<Namespace> space;
    Packed<Attribute> name;
    U32 next = kNone;
    U32 size;

    std::string_view Bytes() const { return {reinterpret_cast<const char*>(this + 1), size}; }
  };
  static constexpr Attribute kText = Attribute::Unknown;

  // The parent of the root is kNone.
  Ref AddNode(Ref parent, ElementId id);
  void DropNode(Ref parent, Ref node);

  // A child of kind Copy, written as `markup`. It takes no children.
  Ref AddCopy(Ref parent, ElementId id, std::string_view markup);

  // Leaves `node` without children, and uses their room again. It is the only node still to be
  // used.
  void StartOverAt(Ref node);

  // Escapes and encodes `text`. A value of the same name is replaced.
  void SetValue(Ref node, Namespace space, Attribute name, std::string_view text);
  void SetValue(Ref node, Namespace space, Attribute name, std::u16string_view text);

  // ASCII characters that stand for themselves, of which at least kPlainRoom bytes can be read, so
  // that a short text is copied in one fixed move. The texts of value lists are kept so.
  struct PlainText {
    const char* bytes = nullptr;
    size_t size = 0;
  };
  static constexpr size_t kPlainRoom = 32;

  // Whether a unit may stand in such a text.
  static constexpr bool IsPlain(char16_t unit) {
    return unit >= u' ' && unit <= u'~' &&
           std::u16string_view(u"&<>\"").find(unit) == std::u16string_view::npos;
  }

  // The same for such a text, which is only copied.
  void SetPlainValue(Ref node, Namespace space, Attribute name, PlainText text);

  // In decimal.
  void SetNumber(Ref node, Namespace space, Attribute name, int64_t number);

  const Node& NodeAt(Ref ref) const { return At<Node>(ref); }
  const Value& ValueAt(Ref ref) const { return At<Value>(ref); }

 private:
  static constexpr int kOffsetBits = 24;
  static constexpr size_t kFirstBlockSize = 512;
  static constexpr size_t kMaxBlockSize = size_t{1} << kOffsetBits;

  static constexpr size_t kMaxBlocks = (kNone >> kOffsetBits) + 1;

  uint8_t* AddressOf(Ref ref) const { return m_starts[ref >> kOffsetBits] + ref % kMaxBlockSize; }
  template <WireRecord T>
  T& At(Ref ref) const {
    return *reinterpret_cast<T*>(AddressOf(ref));
  }

  // Whether `size` more bytes fit in the last block.
  bool HasRoom(size_t size) const { return m_used + size <= m_blockSize; }
  // Where up to `size` bytes may be written. Those that Commit is then told of are kept.
  uint8_t* Reserve(size_t size);
  Ref Commit(size_t size);
  void AddBlock(size_t leastSize);
  void StartLastBlock();

  // A value is stored in two steps: its bytes are written where StartValue says, for up to
  // `maxSize`, and FinishValue is told where they end.
  char* StartValue(size_t maxSize);
  void FinishValue(Ref node, Namespace space, Attribute name, const char* end);
  void LinkValue(Node& node, Value& value, Ref ref);
  // False when `node` has no value of the name of `value`.
  bool ReplaceValue(Node& node, Value& value, Ref ref);

  std::vector<std::unique_ptr<uint8_t[]>> m_blocks;
  // Where each of them starts, so that finding a Ref takes one load.
  std::array<uint8_t*, kMaxBlocks> m_starts{};
  // Of the last block. Each is twice the one before, so that the many small parts stay small.
  uint8_t* m_block = nullptr;
  Ref m_blockRef = 0;  // of its first byte
  size_t m_blockSize = 0;
  size_t m_used = 0;
};

}  // namespace zq
