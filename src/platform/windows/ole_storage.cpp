/*
 * Replaces or reads the picture of an OLE object whose storage is a compound file held in bytes.
 * The entry points enter COM, copy the input into a MemoryStorage and work on that copy's root, so
 * the caller's bytes never change. The two storing functions drop the old presentation streams,
 * write a new one, and return the copy's bytes through Commit only if each step succeeded.
 * DescribeOleStorage asks the system's data cache first and then searches the input itself.
 */
#include "platform/ole_storage.h"

#include <algorithm>
#include <vector>

#include "platform/compound_reader.h"
#include "platform/ole_class_stream.h"
#include "platform/windows/gdi.h"
#include "platform/windows/wide.h"

namespace zq {
namespace {

constexpr LONG kAllPages = -1;
constexpr FORMATETC kMetafileContent = {CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, kAllPages,
                                        TYMED_MFPICT};

// The system's reader may follow a loop of sectors or of entries for ever.
bool IsSafeToOpen(ByteSpan file) {
  const std::optional<compound::Reader> reader = compound::Reader::Open(file);
  return reader && reader->ChainsEnd();
}

// A copy of a compound file, opened in memory.
class MemoryStorage {
 public:
  // Each step relies on those before it: the size must fit a ULONG for WriteAt, and the system
  // sees the bytes only after the check for endless chains. TRUE lets the byte array free its
  // memory with its last reference. The other methods need a true result first.
  bool Open(ByteSpan file) {
    return file.size() <= UINT32_MAX && IsSafeToOpen(file) &&
           Succeeded(CreateILockBytesOnHGlobal(nullptr, TRUE, m_bytes.Receive())) &&
           Succeeded(m_bytes->WriteAt({}, file.data(), static_cast<ULONG>(file.size()), nullptr)) &&
           Succeeded(StgOpenStorageOnILockBytes(m_bytes.Get(), nullptr,
                                                STGM_READWRITE | STGM_SHARE_EXCLUSIVE, nullptr, 0,
                                                m_storage.Receive()));
  }

  IStorage* Get() const { return m_storage.Get(); }

  // The storage is flushed first, as m_bytes may lack its latest changes until then.
  std::optional<ByteVector> Commit() {
    STATSTG status{};
    if (!Succeeded(m_storage->Commit(STGC_DEFAULT)) ||
        !Succeeded(m_bytes->Stat(&status, STATFLAG_NONAME)) || status.cbSize.HighPart != 0 ||
        status.cbSize.LowPart == 0) {
      return std::nullopt;
    }
    ByteVector file(status.cbSize.LowPart);
    ULONG read = 0;
    // A short read counts as a failure, or the file would end in zeros.
    if (!Succeeded(m_bytes->ReadAt({}, file.data(), status.cbSize.LowPart, &read)) ||
        read != file.size()) {
      return std::nullopt;
    }
    return file;
  }

 private:
  ComPtr<ILockBytes> m_bytes;
  ComPtr<IStorage> m_storage;
};

// A new cache writes its first stream, and would leave the old cache's others behind to be loaded
// with it. False when a storage of the root has a presentation's name.
bool DropPresentationStreams(IStorage& storage) {
  ComPtr<IEnumSTATSTG> elements;
  if (!Succeeded(storage.EnumElements(0, nullptr, 0, elements.Receive()))) return false;
  std::vector<std::u16string> names;
  STATSTG element{};
  while (elements->Next(1, &element, nullptr) == S_OK) {
    // Next allocates the name for its caller. The owner frees it on each way out of the pass,
    // which is why names keeps a copy.
    const UniqueTaskMemory<OLECHAR> owner(element.pwcsName);
    const std::u16string_view name =
        AsUtf16(element.pwcsName, static_cast<int>(wcslen(element.pwcsName)));
    if (!IsPresentationStream(name)) continue;
    // DestroyElement on a storage would delete all that is in it, so this gives up, before any
    // stream has been dropped.
    if (element.type != STGTY_STREAM) return false;
    names.emplace_back(name);
  }
  // Not while the enumeration runs, which may then see an element twice or not at all.
  return std::all_of(names.begin(), names.end(), [&](const std::u16string& name) {
    // Stops at the first failure, with earlier streams already gone. Only the copy in memory is
    // then incomplete, and the callers drop it without Commit.
    return Succeeded(storage.DestroyElement(AsWide(name.c_str())));
  });
}

// The system's cache keeps only the formats that it can draw; this stream is written as it would.
bool WritePresentationStream(IStorage& storage, ByteSpan presentation) {
  ComPtr<IStream> stream;
  // Compared with the size at the end, so that a short write fails too.
  ULONG written = 0;
  return presentation.size() <= ULONG_MAX &&
         Succeeded(storage.CreateStream(AsWide(kFirstPresentationStream.data()),
                                        STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE, 0, 0,
                                        stream.Receive())) &&
         Succeeded(stream->Write(presentation.data(), static_cast<ULONG>(presentation.size()),
                                 &written)) &&
         written == presentation.size();
}

// Null when the system cannot make one.
ComPtr<IPersistStorage> MakeDataCache() {
  ComPtr<IPersistStorage> cache;
  if (!Succeeded(CreateDataCache(nullptr, CLSID_NULL, IID_IPersistStorage, cache.ReceiveVoid()))) {
    return {};
  }
  return cache;
}

// Gives the cache a metafile wrapped in a METAFILEPICT. The metafile and the global memory have
// owners here until SetData succeeds, so an earlier way out frees what has been made.
bool CacheMetafile(IOleCache& cache, ByteSpan wmf, OleExtent extent) {
  FORMATETC format = kMetafileContent;
  DWORD connection = 0;
  if (!Succeeded(cache.Cache(&format, ADVFCACHE_FORCEBUILTIN, &connection))) return false;

  UniqueMetafile metafile(SetMetaFileBitsEx(static_cast<UINT>(wmf.size()), wmf.data()));
  if (!metafile) return false;
  UniqueGlobal picture(
      GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE, sizeof(METAFILEPICT)));
  // The lock ends with this if and else, so the memory is unlocked when the cache gets it. A
  // failed allocation also reaches the else, as locking null gives no data.
  if (const LockedGlobal locked(picture.get()); auto* data = locked.Data<METAFILEPICT>()) {
    *data = {MM_ANISOTROPIC, extent.width, extent.height, metafile.get()};
  } else {
    throw std::bad_alloc();
  }

  STGMEDIUM medium{};
  medium.tymed = TYMED_MFPICT;
  medium.hMetaFilePict = picture.get();
  // TRUE passes the medium to the cache, but only on success; after a failure the two owners still
  // free it.
  if (!Succeeded(cache.SetData(&format, &medium, TRUE))) return false;
  // Both are the cache's now.
  picture.release();
  metafile.release();
  return true;
}

// Empty when there is none. It holds three short names.
ByteVector ReadClassStream(IStorage& storage) {
  // A longer stream is cut here, and ParseProgId gets its first 4096 bytes.
  constexpr ULONG kMaxSize = 4096;
  ComPtr<IStream> stream;
  ByteVector bytes(kMaxSize);
  ULONG size = 0;
  const bool read =
      Succeeded(storage.OpenStream(AsWide(kClassStream.data()), nullptr,
                                   STGM_READ | STGM_SHARE_EXCLUSIVE, 0, stream.Receive())) &&
      Succeeded(stream->Read(bytes.data(), kMaxSize, &size));
  bytes.resize(read ? size : 0);
  return bytes;
}

// The registry knows only the classes whose programs are installed.
std::u16string ReadProgId(IStorage& storage) {
  STATSTG status{};
  LPOLESTR text = nullptr;
  // Plain FAILED, so that even a lack of memory leads to the class stream and not to an exception.
  if (FAILED(storage.Stat(&status, STATFLAG_NONAME)) ||
      FAILED(ProgIDFromCLSID(status.clsid, &text))) {
    return ParseProgId(ReadClassStream(storage));
  }
  const UniqueTaskMemory<OLECHAR> owner(text);
  return {text, text + wcslen(text)};
}

// What a data object gives for a format.
class ReceivedData {
 public:
  ReceivedData(IDataObject& source, FORMATETC format)
      : m_received(SUCCEEDED(source.GetData(&format, &m_medium))) {}
  ReceivedData(const ReceivedData&) = delete;
  ReceivedData& operator=(const ReceivedData&) = delete;
  ~ReceivedData() {
    if (m_received) ReleaseStgMedium(&m_medium);
  }

  // Null when it gave nothing.
  HGLOBAL Memory() const { return m_received ? m_medium.hGlobal : nullptr; }

 private:
  // Must stay before m_received. Members are initialised in this order, and m_received's
  // initialiser calls GetData, which fills this one; the other way round, the medium would be
  // cleared afterwards.
  STGMEDIUM m_medium{};
  bool m_received = false;
};

// The cache lists its own formats; as a data object it lists none.
std::optional<FORMATETC> FindBitmapFormat(IOleCache& cache) {
  constexpr int kMaxFormats = 20;
  ComPtr<IEnumSTATDATA> entries;
  if (FAILED(cache.EnumCache(entries.Receive())) || !entries) return std::nullopt;
  STATDATA entry{};
  for (int i = 0; i < kMaxFormats && entries->Next(1, &entry, nullptr) == S_OK; ++i) {
    // Next hands over a reference to the sink and the memory of ptd, so both are given up for each
    // entry, matching or not. The pointer is also set to null, since the returned copy must not
    // point to freed memory.
    if (entry.pAdvSink) entry.pAdvSink->Release();
    FORMATETC& format = entry.formatetc;
    CoTaskMemFree(std::exchange(format.ptd, nullptr));
    if (format.cfFormat == CF_DIB && format.tymed == TYMED_HGLOBAL &&
        format.dwAspect == DVASPECT_CONTENT) {
      return format;
    }
  }
  return std::nullopt;
}

// Empty when there is none.
ByteVector ReadCachedBitmap(IOleCache& cache, IDataObject& source) {
  const std::optional<FORMATETC> format = FindBitmapFormat(cache);
  if (!format) return {};
  const ReceivedData data(source, *format);
  const LockedGlobal locked(data.Memory());
  // Without a bitmap both pointers are null and the size is 0, which makes an empty vector.
  return {locked.Data<uint8_t>(), locked.Data<uint8_t>() + locked.Size()};
}

// Prefers a metafile to a bitmap. True with the presentation still None means that the cache gave
// neither; false means that it could not be read.
bool ReadPresentation(const ComPtr<IPersistStorage>& loaded, OleDescription& object) {
  const auto cache = loaded.As<IOleCache>(IID_IOleCache);
  const auto source = loaded.As<IDataObject>(IID_IDataObject);
  if (!cache || !source) return false;

  const ReceivedData data(*source.Get(), kMetafileContent);
  if (const LockedGlobal locked(data.Memory()); const auto* picture = locked.Data<METAFILEPICT>()) {
    std::optional<ByteVector> wmf = MetafileBytes(picture->hMF);
    if (!wmf) return false;
    object.presentation = OlePresentation::Metafile;
    object.picture = std::move(*wmf);
    return true;
  }
  object.picture = ReadCachedBitmap(*cache.Get(), *source.Get());
  if (!object.picture.empty()) object.presentation = OlePresentation::Bitmap;
  return true;
}

}  // namespace

std::optional<ByteVector> StoreOlePresentation(ByteSpan storage, ByteSpan wmf, OleExtent extent) {
  const ComScope com;
  MemoryStorage opened;
  if (!opened.Open(storage)) return std::nullopt;
  const ComPtr<IPersistStorage> persistent = MakeDataCache();
  if (!persistent) return std::nullopt;
  const auto cache = persistent.As<IOleCache>(IID_IOleCache);
  // The old streams must go before Save writes the new one; dropped afterwards, the new one would
  // go with them.
  const bool saved = cache && CacheMetafile(*cache.Get(), wmf, extent) &&
                     DropPresentationStreams(*opened.Get()) &&
                     Succeeded(persistent->InitNew(opened.Get())) &&
                     Succeeded(persistent->Save(opened.Get(), FALSE));
  return saved ? opened.Commit() : std::nullopt;
}

// Does without the system's cache: NamedPresentationStream builds the whole stream, which is
// written as it is.
std::optional<ByteVector> StoreOlePictureFile(ByteSpan storage, OlePictureFile format,
                                              ByteSpan picture, OleExtent extent) {
  const ComScope com;
  MemoryStorage opened;
  if (!opened.Open(storage)) return std::nullopt;
  const ByteVector presentation =
      NamedPresentationStream(format, picture, extent.width, extent.height);
  const bool saved = DropPresentationStreams(*opened.Get()) &&
                     WritePresentationStream(*opened.Get(), presentation);
  return saved ? opened.Commit() : std::nullopt;
}

// A metafile or bitmap from the cache is returned at once. Otherwise the result of
// FindNamedPresentation is used, even if the cache failed to load. With neither, a loaded cache
// still gives a description with the progId alone, and a failed one gives nothing.
std::optional<OleDescription> DescribeOleStorage(ByteSpan storage) {
  const ComScope com;
  MemoryStorage opened;
  if (!opened.Open(storage)) return std::nullopt;
  OleDescription object;
  object.progId = ReadProgId(*opened.Get());
  const ComPtr<IPersistStorage> cache = MakeDataCache();
  // The system's cache need not load a format that it cannot draw.
  const bool loaded =
      cache && Succeeded(cache->Load(opened.Get())) && ReadPresentation(cache, object);
  if (loaded && object.presentation != OlePresentation::None) return object;
  if (std::optional<ByteVector> file = FindNamedPresentation(storage)) {
    object.presentation = OlePresentation::File;
    object.picture = std::move(*file);
    return object;
  }
  return loaded ? std::optional(std::move(object)) : std::nullopt;
}

}  // namespace zq
