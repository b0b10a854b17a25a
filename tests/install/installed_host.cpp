// Loads the installed component through the loader helper and reads a default
// back. With --default it loads the helper's default library name, found on
// the library path as a host without a configured path finds it.
#include <cstdio>
#include <cstring>

#include "DataCenterLoader.h"
#include "LogModule.h"
#include "dc/Version.h"

int main(int argc, char** argv) {
  if (std::strcmp(DC_VERSION_STRING, DC_PACKAGE_VERSION) != 0) {
    std::fprintf(stderr, "dc/Version.h says %s, the CMake package %s\n", DC_VERSION_STRING, DC_PACKAGE_VERSION);
    return 1;
  }
  const char* path = argc > 1 && std::strcmp(argv[1], "--default") == 0 ? DC_DEFAULT_LIBRARY : DC_INSTALLED_LIBRARY;
  qz::DataCenterModule module;
  qz::LoadError error = module.Load(path);
  qz::DataCenterHandle dc;
  if (error == qz::LoadError::kNone) error = module.Create(&dc);
  if (error != qz::LoadError::kNone) {
    std::fprintf(stderr, "%s: %s\n", path, qz::LoadErrorText(error));
    return 1;
  }
  qz::QzLog::SetSink(nullptr, nullptr);
  std::printf("installed data center %s (%s): %s\n", DC_VERSION_STRING, path, dc->GetClubAuthUrl());
  return std::strstr(dc->GetClubAuthUrl(), "/api/user/club_auth") != nullptr ? 0 : 1;
}
