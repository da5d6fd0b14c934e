#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "frame/shared_buffer.h"
#include "hostdoc/frames/object_budget.h"
#include "hostdoc/objects/object_records.h"
#include "package/package_reader.h"
#include "platform/ole_class_stream.h"

namespace zq {

// The parts that hold pictures and embedded objects. Their bytes are fetched when a record is
// written; only those of a part that is asked for again are kept.
class ObjectParts final : public ObjectSource {
 public:
  ObjectParts(const PackageReader& package, ObjectBudget& budget)
      : m_package(package), m_budget(budget) {}

  // Valid until the next call, unless shared; nothing when the part is damaged.
  const SharedBuffer* Read(const Part& part);

  // The m_partNumber of a picture whose bytes are in this part.
  uint32_t NumberOf(const Part& part);

  // Gives the m_oleIndex of an object that is embedded in this part.
  uint32_t AddOleObject(const Part& storage);

  const SharedBuffer* ReadPicture(const DrawObject& object) override;
  std::optional<ByteVector> ImportOleObject(const DrawObject& object) override;

  // An embedded object's picture as the host draws it, a metafile, or else as its file.
  struct Preview {
    ByteVector bytes;
    std::optional<OlePictureFile> file;
  };

 private:
  // Small and plain, since a document may have thousands of pictures and few that need more. What
  // some need is numbered from 1 in lists of its own, 0 for none.
  struct PartState {
    const Part* part = nullptr;
    uint32_t reads = 0;
    uint32_t kept = 0;     // in m_kept, from the second read on
    uint32_t preview = 0;  // in m_previews, for every object that shows it
    bool written = false;
    bool converted = false;
  };

  // Valid until another part is numbered.
  PartState& StateOf(const Part& part) { return m_parts[NumberOf(part) - 1]; }
  const SharedBuffer* Read(const Part& part, PartState& state);
  // Valid until another preview is made.
  const Preview* PreviewOf(const DrawObject& object);
  // Nothing when the part is damaged.
  void Unpack(const Part& part, std::optional<SharedBuffer>& into);

  const PackageReader& m_package;
  ObjectBudget& m_budget;
  // A picture is known by its number, so that writing its record looks up nothing.
  std::vector<PartState> m_parts;
  std::vector<std::optional<SharedBuffer>> m_kept;
  std::vector<Preview> m_previews;
  std::vector<uint32_t> m_partNumbers;  // by the parts' ordinals; 0: none yet
  std::optional<SharedBuffer> m_lastRead;
  const Part* m_lastReadPart = nullptr;  // whose bytes m_lastRead holds
  std::vector<const Part*> m_oleObjects;
  // Small parts are unpacked side by side into this, each into a slice of its own: nearly all
  // pictures are small and all are held until the block is written, so one allocation for each
  // would cost more than its unpacking. `m_slabRoom` is what is still free of it.
  SharedBuffer m_slab;
  MutableByteSpan m_slabRoom;
};

}  // namespace zq
