// A minimal stand-in for the host word processor. It knows the library by its public header only.
#include <zqdox/filter.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "diagnosis.h"
#include "failure.h"
#include "files.h"

namespace host {
namespace {

using Arguments = std::span<char* const>;

// The version range and default are typed out here and must agree with the limits that
// ParseVersion checks and the default in Options.
constexpr const char* kUsage = R"(Usage:
  zqdox-host import    IN.docx  OUT.block [OPTIONS]   read a package into a document block
  zqdox-host export    IN.block OUT.docx  [OPTIONS]   write a document block as a package
  zqdox-host roundtrip IN.docx  OUT.docx  [OPTIONS]   one after the other
  zqdox-host info                                     what the library says about itself
  zqdox-host help                                     this text, as -h and --help show it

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

// What a refused file is, when its bytes tell more than the code.
using Diagnosis = std::optional<std::string> (*)(std::span<const unsigned char> bytes);

// Reads the input a second time, as the library gives only a code. If that fails or the file is
// empty there is no reason to add, and the first error is still the one reported.
std::optional<std::string> Diagnose(Diagnosis diagnosis, const std::filesystem::path& path) {
  try {
    const MemoryHandle handle = Load(path);
    if (!handle) return std::nullopt;
    const auto* bytes = static_cast<const unsigned char*>(ZQ_LockHandle(handle.get()));
    std::optional<std::string> reason = diagnosis({bytes, ZQ_HandleSize(handle.get())});
    ZQ_UnlockHandle(handle.get());
    return reason;
  } catch (const Failure&) {
    return std::nullopt;
  }
}

// `refusals` are the codes for which the input file, when there is one, is looked at.
void Check(const std::string& action, uint16_t code, const std::filesystem::path& input,
           std::initializer_list<uint16_t> refusals, Diagnosis diagnosis) {
  if (code == ZQ_OK) return;
  std::string explanation = Explain(code);
  // An empty path means that the input was made in memory, so there is no file to look at.
  // Otherwise a reason found in the file takes the place of the general text.
  if (!input.empty() && std::ranges::find(refusals, code) != refusals.end()) {
    if (auto reason = Diagnose(diagnosis, input)) explanation = input.string() + ": " + *reason;
  }
  // The library's code becomes the exit status of the program, by way of main.
  throw Failure{code, action + " failed with code " + std::to_string(code) + ": " + explanation};
}

Failure UsageError(const std::string& message) {
  return {kUsageError, message + " (see zqdox-host --help)"};
}

struct Options {
  uint16_t version = ZQ_MAX_HOST_VERSION;
  // Options only add flags, so the exchange of the title stays on in every run.
  uint32_t flags = ZQ_EXCHANGE_TITLE;
};

uint16_t ParseVersion(std::string_view text) {
  unsigned version = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, version);
  // The whole text must be a number in range: 1600x stops before the end, and an empty text or a
  // minus sign is an error already.
  if (error != std::errc() || stop != end || version < ZQ_MIN_HOST_VERSION ||
      version > ZQ_MAX_HOST_VERSION) {
    throw UsageError("--host-version takes a number from " + std::to_string(ZQ_MIN_HOST_VERSION) +
                     " to " + std::to_string(ZQ_MAX_HOST_VERSION));
  }
  return static_cast<uint16_t>(version);
}

Options ParseOptions(Arguments arguments) {
  Options options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string option = arguments[i];
    if (option == "--host-version") {
      // Steps on to the option's value. If the option came last, the empty text stands in for it
      // and is refused with the same message. When the option is repeated, the last one counts.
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
    ZQ_InitHostInfo(&m_info, options.version);
    m_info.flags = options.flags;
  }
  // The title's handle is freed by the destructor, so a copy would free it twice.
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() { ZQ_FreeHandle(m_info.title); }

  MemoryHandle Import(const std::filesystem::path& path) {
    // Stays open until the import has returned, since the library reads through its descriptor. It
    // is closed on leaving, also when Check throws.
    const File package = OpenInput(path);
    // Holds the version on the way in and the block's handle on the way out. Check throws on any
    // other code than ZQ_OK, so the version is never taken for a handle.
    uint64_t slot = m_info.version;
    void* file = ZQ_FileFromDescriptor(fileno(package.get()));
    const uint16_t code = ZQ_Import(nullptr, file, nullptr, &slot, &m_info, nullptr);
    Check("import", code, path, {ZQ_BAD_INPUT, ZQ_READ_FAILED}, WhyNoPackage);
    return MemoryHandle(reinterpret_cast<void*>(slot));
  }

  // `path` is the file that the block was read from; empty for one that an import made.
  MemoryHandle Export(const MemoryHandle& document, const std::filesystem::path& path) const {
    void* package = nullptr;
    const uint16_t code = ZQ_Export(document.get(), ZQ_NO_FILE, &package, &m_info, nullptr);
    // An export after an import passes an empty path and so gets the general explanation, as its
    // block never was a file.
    Check("export", code, path, {ZQ_BAD_INPUT, ZQ_BAD_VERSION}, WhyNoBlock);
    return MemoryHandle(package);
  }

 private:
  ZQ_HostInfo m_info{};
};

void Convert(const std::string& verb, Arguments arguments) {
  if (arguments.size() < 2) throw UsageError(verb + " takes an input and an output file");
  const char* input = arguments[0];
  const char* output = arguments[1];
  // The options are parsed before any file is opened, so a mistake in them ends the run early. One
  // session serves both steps of a round trip, and so carries the title from the import to the
  // export.
  Session session(ParseOptions(arguments.subspan(2)));

  MemoryHandle result = verb == "export" ? Load(input) : session.Import(input);
  // The block must live until the export returns; the assignment then frees it and keeps the
  // package. For the verb import the block itself is the result.
  if (verb != "import") result = session.Export(result, verb == "export" ? input : "");
  // The output is touched only here, after every conversion has succeeded.
  Save(result, output);
}

void PrintInfo() {
  ZQ_FilterInfo info{};
  // The size is filled in before the call, so that the library can tell which layout of the
  // structure it is given.
  info.cbSize = sizeof info;
  GetFilterInfo(&info);
  std::printf("host data versions: %u to %u\nkind: %u\ntraits: %u %u %u %u\n", info.lowestVersion,
              info.highestVersion, info.kind, info.traits[0], info.traits[1], info.traits[2],
              info.traits[3]);
}

void Run(Arguments arguments) {
  if (arguments.empty()) throw UsageError("a verb is missing");
  const std::string verb = arguments.front();
  // The verb is cut off here, so Convert finds the input first, then the output, then the options.
  if (verb == "import" || verb == "export" || verb == "roundtrip") {
    Convert(verb, arguments.subspan(1));
  } else if (verb == "help" || verb == "-h" || verb == "--help") {
    std::fputs(kUsage, stdout);
  } else if (verb != "info") {
    // Comes before the test for surplus arguments, so that an unknown verb is named as such
    // whatever follows it.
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
    // Leaves out the program's name, so the verb comes first.
    host::Run({argv + 1, argv + argc});
    return 0;
  } catch (const host::Failure& failure) {
    std::fprintf(stderr, "zqdox-host: %s\n", failure.message.c_str());
    // Either a result code of the library or one of the host's own statuses, such as 64 for wrong
    // usage.
    return failure.status;
  } catch (const std::bad_alloc&) {
    // A fixed text written without formatting, as memory has just run out.
    std::fputs("zqdox-host: out of memory\n", stderr);
    return host::kNoMemory;
  }
}
