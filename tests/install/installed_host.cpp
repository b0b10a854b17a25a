// Loads the installed component through the loader helper and reads a default back.
#include <cstdio>
#include <cstring>

#include "DataCenterLoader.h"
#include "LogModule.h"

int main() {
  qz::DataCenterModule module;
  qz::LoadError error = module.Load(DC_INSTALLED_LIBRARY);
  qz::DataCenterHandle dc;
  if (error == qz::LoadError::kNone) error = module.Create(&dc);
  if (error != qz::LoadError::kNone) {
    std::fprintf(stderr, "%s: %s\n", DC_INSTALLED_LIBRARY, qz::LoadErrorText(error));
    return 1;
  }
  qz::QzLog::SetSink(nullptr, nullptr);
  std::printf("installed data center: %s\n", dc->GetClubAuthUrl());
  return std::strstr(dc->GetClubAuthUrl(), "/api/user/club_auth") != nullptr ? 0 : 1;
}
