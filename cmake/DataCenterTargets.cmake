# LogModule, the component's code as one object library, and DataCenter.

# The release number is the project's version, set once in CMakeLists.txt;
# dc/Version.h carries it to hosts and to the Windows version resources.
if(PROJECT_VERSION_PATCH STREQUAL "")
  message(FATAL_ERROR "Give the project version as major.minor.patch (it is ${PROJECT_VERSION})")
endif()
set(DC_GENERATED_INCLUDE_DIR ${PROJECT_BINARY_DIR}/include)
configure_file(${PROJECT_SOURCE_DIR}/cmake/Version.h.in ${DC_GENERATED_INCLUDE_DIR}/dc/Version.h @ONLY)

if(WIN32)
  # A VERSIONINFO resource in a DLL: file and product version from
  # dc/Version.h, a description and the file name it was shipped as.
  enable_language(RC)
  function(dc_version_resource target description)
    set(DC_RC_NAME ${target})
    set(DC_RC_DESCRIPTION "${description}")
    configure_file(${PROJECT_SOURCE_DIR}/cmake/VersionInfo.rc.in ${PROJECT_BINARY_DIR}/${target}.rc @ONLY)
    target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/${target}.rc)
  endfunction()
endif()

if(WIN32)
  # The SDK headers define min and max as macros unless told not to; our code
  # and the tests use the standard ones.
  add_compile_definitions(NOMINMAX)
  # Every program beside the DLLs it loads: Windows looks in the program's
  # own folder first, so the test programs and the sample host find
  # DataCenter.dll and LogModule.dll by file name, as an installed host does.
  if(NOT CMAKE_RUNTIME_OUTPUT_DIRECTORY)
    set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  endif()
endif()
if(MINGW)
  # The GCC runtime (libgcc, libstdc++, winpthread) goes into each module, so
  # the DLLs load on a Windows machine that has no MinGW DLLs: they import
  # only system DLLs and LogModule.dll. The system import libraries are
  # import libraries whatever -static says.
  add_link_options(-static -static-libgcc $<$<LINK_LANGUAGE:CXX>:-static-libstdc++>)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # CodeView in every configuration, from which lld writes each module's
    # PDB: the PDB of an optimised DLL is the one that turns a crash
    # report's addresses into names.
    add_compile_options(-g -gcodeview)
  endif()
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # On x86 the __stdcall entry points are DllGetClassObject@12 and
    # DllMain@12 in the objects; export tables name them undecorated, as
    # GetProcAddress callers and the system loader look them up.
    add_link_options(-Wl,--kill-at -Wl,--enable-stdcall-fixup)
  endif()
endif()

add_library(LogModule SHARED logmodule/log_module.cpp)
target_include_directories(LogModule PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
                                            $<BUILD_INTERFACE:${DC_GENERATED_INCLUDE_DIR}>)
target_compile_definitions(LogModule PRIVATE LOGMODULE_BUILD)
target_compile_options(LogModule PRIVATE ${DC_WARNINGS})
set_target_properties(LogModule PROPERTIES CXX_VISIBILITY_PRESET hidden)

# Every source of the component, by subsystem folder. Unit tests link these
# objects directly; the shared library exports only its two entry points.
file(GLOB DC_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/frame/*.cpp
  ${PROJECT_SOURCE_DIR}/datacenter/*.cpp
  ${PROJECT_SOURCE_DIR}/people/*.cpp
  ${PROJECT_SOURCE_DIR}/messages/*.cpp
  ${PROJECT_SOURCE_DIR}/groups/*.cpp
  ${PROJECT_SOURCE_DIR}/channel/*.cpp
  ${PROJECT_SOURCE_DIR}/participants/*.cpp
  ${PROJECT_SOURCE_DIR}/programs/*.cpp)

add_library(dc_objects OBJECT ${DC_SOURCES})
target_include_directories(dc_objects PUBLIC ${PROJECT_SOURCE_DIR}/include ${DC_GENERATED_INCLUDE_DIR} ${PROJECT_SOURCE_DIR})
target_compile_definitions(dc_objects PUBLIC
  DC_TOKEN_SERVICE_HOST="${DC_TOKEN_SERVICE_HOST}"
  DC_AUTH_SERVICE_HOST="${DC_AUTH_SERVICE_HOST}")
target_compile_options(dc_objects PRIVATE ${DC_WARNINGS})
set_target_properties(dc_objects PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
target_link_libraries(dc_objects PUBLIC LogModule)

# The component as unit tests see it: the same objects, linked statically.
add_library(dc_static STATIC $<TARGET_OBJECTS:dc_objects>)
target_link_libraries(dc_static PUBLIC dc_objects)
if(WIN32)
  target_link_libraries(dc_static PUBLIC winmm uuid)
endif()

add_library(DataCenter SHARED $<TARGET_OBJECTS:dc_objects>)
target_link_libraries(DataCenter PRIVATE LogModule)
target_include_directories(DataCenter INTERFACE $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
                                              $<BUILD_INTERFACE:${DC_GENERATED_INCLUDE_DIR}>)
if(WIN32)
  target_link_libraries(DataCenter PRIVATE winmm uuid)
  target_link_options(DataCenter PRIVATE ${PROJECT_SOURCE_DIR}/cmake/DataCenter.def)
  # DataCenter.dll and LogModule.dll, not MinGW's default libDataCenter.dll:
  # hosts load the library by that name.
  set_target_properties(DataCenter LogModule PROPERTIES PREFIX "")
  dc_version_resource(DataCenter "DataCenter client state store")
  dc_version_resource(LogModule "DataCenter trace log")
  set_target_properties(DataCenter PROPERTIES LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/DataCenter.def)
  if(MINGW AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Each DLL's PDB beside it, named in its debug directory by file name
    # only (not the build machine's path), so a debugger finds it next to
    # the DLL or on a symbol server by that name with the GUID and age.
    foreach(module DataCenter LogModule)
      target_link_options(${module} PRIVATE -Wl,--pdb=$<TARGET_FILE_DIR:${module}>/$<TARGET_FILE_BASE_NAME:${module}>.pdb
                                            -Wl,--Xlink=/pdbaltpath:%_PDB%)
    endforeach()
  endif()
else()
  target_link_options(DataCenter PRIVATE -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/DataCenter.map -Wl,--no-undefined)
  # libDataCenter.so.<major> (the SONAME: what a runtime-only install has
  # and what a host opens) -> libDataCenter.so.<major.minor.patch>, and
  # libDataCenter.so for the build tree and development installs. LogModule
  # likewise: DataCenter records libLogModule.so.<major> as needed and finds
  # it beside itself.
  set_target_properties(DataCenter LogModule PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  set_target_properties(DataCenter PROPERTIES LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/DataCenter.map)
endif()
