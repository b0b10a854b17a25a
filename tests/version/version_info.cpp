// Reads each DLL's version resource back as an installer or a crash
// reporter does (GetFileVersionInfo, VerQueryValue) and holds it to
// dc/Version.h: the fixed file and product versions, the strings, and the
// file name each DLL was shipped as.
//   dc_version_info DataCenter.dll LogModule.dll
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dc/Version.h"

namespace {

int failures = 0;

void Check(bool ok, const char* file, const char* what, const std::string& got, const std::string& want) {
  if (ok) return;
  std::fprintf(stderr, "%s: %s is \"%s\", expected \"%s\"\n", file, what, got.c_str(), want.c_str());
  ++failures;
}

std::string Dotted(DWORD ms, DWORD ls) {
  char text[64];
  std::snprintf(text, sizeof text, "%lu.%lu.%lu.%lu", static_cast<unsigned long>(HIWORD(ms)),
                static_cast<unsigned long>(LOWORD(ms)), static_cast<unsigned long>(HIWORD(ls)),
                static_cast<unsigned long>(LOWORD(ls)));
  return text;
}

// A string of the U.S. English Unicode block, or null when it is missing.
const char* StringValue(std::vector<char>& data, const char* name) {
  const std::string path = std::string("\\StringFileInfo\\040904B0\\") + name;
  char* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(data.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) || length == 0)
    return nullptr;
  return value;
}

void CheckFile(const char* file) {
  const int failures_before = failures;
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(file, &ignored);
  if (size == 0) {
    std::fprintf(stderr, "%s: no version resource (error %lu)\n", file, static_cast<unsigned long>(GetLastError()));
    ++failures;
    return;
  }
  std::vector<char> data(size);
  if (!GetFileVersionInfoA(file, 0, size, data.data())) {
    std::fprintf(stderr, "%s: GetFileVersionInfo failed\n", file);
    ++failures;
    return;
  }

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length) || length < sizeof *fixed ||
      fixed->dwSignature != VS_FFI_SIGNATURE) {
    std::fprintf(stderr, "%s: no fixed version information\n", file);
    ++failures;
    return;
  }
  const std::string want_fixed = Dotted(MAKELONG(DC_VERSION_MINOR, DC_VERSION_MAJOR), MAKELONG(0, DC_VERSION_PATCH));
  const std::string file_version = Dotted(fixed->dwFileVersionMS, fixed->dwFileVersionLS);
  const std::string product_version = Dotted(fixed->dwProductVersionMS, fixed->dwProductVersionLS);
  Check(file_version == want_fixed, file, "the fixed file version", file_version, want_fixed);
  Check(product_version == want_fixed, file, "the fixed product version", product_version, want_fixed);
  Check(fixed->dwFileType == VFT_DLL, file, "the file type", std::to_string(fixed->dwFileType),
        std::to_string(VFT_DLL));

  // The file's own name without its folder: the name it was shipped as.
  const char* base = std::strrchr(file, '\\');
  base = base ? base + 1 : file;
  const struct {
    const char* name;
    std::string want;  // empty: present and not empty
  } strings[] = {
      {"FileVersion", DC_VERSION_STRING},
      {"ProductVersion", DC_VERSION_STRING},
      {"ProductName", "DataCenter"},
      {"OriginalFilename", base},
      {"FileDescription", ""},
  };
  for (const auto& s : strings) {
    const char* value = StringValue(data, s.name);
    const std::string got = value ? value : "(missing)";
    Check(value != nullptr && (s.want.empty() ? *value != '\0' : got == s.want), file, s.name, got,
          s.want.empty() ? "a description" : s.want);
  }
  if (failures == failures_before) std::printf("%s: %s %s\n", file, file_version.c_str(), StringValue(data, "FileDescription"));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: dc_version_info DLL...\n");
    return 2;
  }
  for (int i = 1; i < argc; ++i) CheckFile(argv[i]);
  return failures == 0 ? 0 : 1;
}
