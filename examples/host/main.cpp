// A minimal stand-in for the host word processor. It knows the library by its public header only.
#include <zqdox/filter.h>

#include <charconv>
#include <cstdio>
#include <new>
#include <span>
#include <string>
#include <string_view>

#include "failure.h"
#include "files.h"

namespace host {
namespace {

using Arguments = std::span<char* const>;

constexpr const char* kUsage = R"(Usage:
  zqdox-host import    IN.docx  OUT.block [OPTIONS]   read a package into a document block
  zqdox-host export    IN.block OUT.docx  [OPTIONS]   write a document block as a package
  zqdox-host roundtrip IN.docx  OUT.docx  [OPTIONS]   one after the other
  zqdox-host info                                     what the library says about itself
  zqdox-host --help

Options:
  --host-version N   the host's data version, 1400 to 1700 (default 1700)
  --fields           keep fields as fields, with relative paths
  --no-ole           import embedded objects as their preview pictures

The exit status is the library's result code, or 64 and up for this program's own errors.
A run that fails leaves an existing output file as it was.
)";

const char* Explain(uint16_t code) {
  switch (code) {
    case ZQ_BAD_INPUT: return "the input is not a document of the expected kind";
    case ZQ_BAD_CONTENT: return "the document's content is ill-formed or contradicts itself";
    case ZQ_OUT_OF_MEMORY: return "there is not enough memory";
    case ZQ_READ_FAILED: return "the input, or a part of it, could not be read";
    case ZQ_WRITE_FAILED: return "the output could not be written";
    case ZQ_INTERNAL: return "the document cannot be represented, or the filter failed";
    case ZQ_BAD_VERSION: return "the host data version is not supported";
    default: return "unknown result";
  }
}

void Check(const std::string& action, uint16_t code) {
  if (code == ZQ_OK) return;
  throw Failure{code, action + " failed with code " + std::to_string(code) + ": " + Explain(code)};
}

Failure UsageError(const std::string& message) {
  return {kUsageError, message + " (see zqdox-host --help)"};
}

struct Options {
  uint16_t version = ZQ_MAX_HOST_VERSION;
  uint32_t flags = ZQ_EXCHANGE_TITLE;
};

uint16_t ParseVersion(std::string_view text) {
  uint16_t version = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, version);
  if (error != std::errc() || stop != end) throw UsageError("--host-version takes a number");
  return version;
}

Options ParseOptions(Arguments arguments) {
  Options options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string option = arguments[i];
    if (option == "--host-version") {
      options.version = ParseVersion(++i < arguments.size() ? arguments[i] : "");
    } else if (option == "--fields") {
      options.flags |= ZQ_FIELDS_BY_NAME | ZQ_RELATIVE_PATHS;
    } else if (option == "--no-ole") {
      options.flags |= ZQ_NO_OLE_OBJECTS;
    } else {
      throw UsageError("unknown option " + option);
    }
  }
  return options;
}

// One open document's information block: what an import writes into it, an export finds there.
class Session {
 public:
  explicit Session(Options options) {
    m_info.version = options.version;
    m_info.flags = options.flags;
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() { ZQ_FreeHandle(m_info.title); }

  MemoryHandle Import(const File& package) {
    uint64_t slot = m_info.version;
    void* file = ZQ_FileFromDescriptor(fileno(package.get()));
    Check("import", ZQ_Import(nullptr, file, nullptr, &slot, &m_info, nullptr));
    return MemoryHandle(reinterpret_cast<void*>(slot));
  }

  MemoryHandle Export(const MemoryHandle& document) const {
    void* package = nullptr;
    Check("export", ZQ_Export(document.get(), ZQ_NO_FILE, &package, &m_info, nullptr));
    return MemoryHandle(package);
  }

 private:
  // The page is left to the document.
  static ZQ_HostInfo BlankInfo() {
    constexpr uint32_t kNoBackground = 0x80000000;
    ZQ_HostInfo info{};
    info.margins[0] = info.margins[1] = info.margins[2] = info.margins[3] = -1;
    info.background = kNoBackground;
    return info;
  }

  ZQ_HostInfo m_info = BlankInfo();
};

void Convert(const std::string& verb, Arguments arguments) {
  if (arguments.size() < 2) throw UsageError(verb + " takes an input and an output file");
  const char* input = arguments[0];
  const char* output = arguments[1];
  Session session(ParseOptions(arguments.subspan(2)));

  MemoryHandle result = verb == "export" ? Load(input) : session.Import(OpenInput(input));
  if (verb != "import") result = session.Export(result);
  Save(result, output);
}

void PrintInfo() {
  ZQ_FilterInfo info{};
  info.cbSize = sizeof info;
  GetFilterInfo(&info);
  std::printf("host data versions: %u to %u\nkind: %u\ntraits: %u %u %u %u\n", info.lowestVersion,
              info.highestVersion, info.kind, info.traits[0], info.traits[1], info.traits[2],
              info.traits[3]);
}

void Run(Arguments arguments) {
  if (arguments.empty()) throw UsageError("a verb is missing");
  const std::string verb = arguments.front();
  if (verb == "import" || verb == "export" || verb == "roundtrip") {
    Convert(verb, arguments.subspan(1));
  } else if (verb == "--help") {
    std::fputs(kUsage, stdout);
  } else if (verb != "info") {
    throw UsageError("unknown verb " + verb);
  } else if (arguments.size() > 1) {
    throw UsageError("info takes no arguments");
  } else {
    PrintInfo();
  }
}

}  // namespace
}  // namespace host

int main(int argc, char** argv) {
  try {
    host::Run({argv + 1, argv + argc});
    return 0;
  } catch (const host::Failure& failure) {
    std::fprintf(stderr, "zqdox-host: %s\n", failure.message.c_str());
    return failure.status;
  } catch (const std::bad_alloc&) {
    std::fputs("zqdox-host: out of memory\n", stderr);
    return host::kNoMemory;
  }
}
