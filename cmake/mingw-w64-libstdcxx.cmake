# The MinGW-w64 GCC libstdc++.a, made fit for lld (included by
# mingw-w64-common.cmake, with DC_MINGW_GCC_DIR and DC_MINGW_TRIPLE set).
#
# GCC puts each inline or template function of the library (the
# std::string members, the hashtable and vector instantiations) in a COMDAT
# section .text$<name>, and its unwind information beside it in sections of
# the same suffix: .pdata$<name> on x64 (the SEH function table entry),
# .eh_frame$<name> on x86 (the DWARF frame description). In this library
# those unwind sections are COMDATs without a symbol of their own: GNU ld
# keeps them by their name along with their .text$, lld drops them. So
# every such function ends up without unwind information, and an exception
# thrown through it (a bad_alloc from the operator new it calls) is lost:
#
#   - x64: the Windows unwinder takes a function without a .pdata entry for
#     a leaf that saved nothing, so the registers it saved are not restored
#     and the catching frame goes on with its callee-saved registers
#     clobbered;
#   - x86: libgcc's unwinder finds no frame description, stops, and the
#     program terminates.
#
# A copy of the archive in the build tree, in which those sections are
# ordinary sections, fixes it: every .pdata$ entry stays in the function
# table, and each .eh_frame$ becomes part of .eh_frame (the name matters:
# lld sorts .eh_frame$ pieces after every .eh_frame, that is after the end
# marker of GCC's crtend.o, where the unwinder would never look). As
# ordinary sections they stay even where lld discards the function's copy
# for another object's: such an entry is resolved to address 0 (a .pdata
# row or frame description for the first few bytes of the image headers),
# where no code runs, so a lookup never meets it. The copy is put before
# GCC's folder in the library search; try_compile projects get the same
# folder.
if(NOT DC_MINGW_LIBSTDCXX_DIR)
  set(DC_MINGW_LIBSTDCXX_DIR ${CMAKE_BINARY_DIR}/mingw-libstdc++)
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DC_MINGW_LIBSTDCXX_DIR)

set(dc_libstdcxx_in ${DC_MINGW_GCC_DIR}/libstdc++.a)
set(dc_libstdcxx_out ${DC_MINGW_LIBSTDCXX_DIR}/libstdc++.a)
if(NOT EXISTS ${dc_libstdcxx_out}
   OR ${dc_libstdcxx_in} IS_NEWER_THAN ${dc_libstdcxx_out}
   OR ${CMAKE_CURRENT_LIST_FILE} IS_NEWER_THAN ${dc_libstdcxx_out})
  find_program(DC_MINGW_OBJDUMP NAMES ${DC_MINGW_TRIPLE}-objdump REQUIRED)
  find_program(DC_MINGW_OBJCOPY NAMES ${DC_MINGW_TRIPLE}-objcopy REQUIRED)
  execute_process(COMMAND ${DC_MINGW_OBJDUMP} -h ${dc_libstdcxx_in}
                  OUTPUT_VARIABLE dc_sections COMMAND_ERROR_IS_FATAL ANY)
  # objcopy renames by exact name only, so one rename per .eh_frame$ name;
  # flags take a pattern. The flags given leave out the COMDAT mark.
  string(REGEX MATCHALL "\\.eh_frame\\$[^ \t\n]+" dc_eh_frames "${dc_sections}")
  list(REMOVE_DUPLICATES dc_eh_frames)
  set(dc_flags contents,alloc,load,readonly,data)
  set(dc_options "--set-section-flags .pdata$*=${dc_flags}\n")
  foreach(section IN LISTS dc_eh_frames)
    string(APPEND dc_options "--rename-section ${section}=.eh_frame,${dc_flags}\n")
  endforeach()
  file(MAKE_DIRECTORY ${DC_MINGW_LIBSTDCXX_DIR})
  file(WRITE ${DC_MINGW_LIBSTDCXX_DIR}/objcopy.rsp "${dc_options}")
  execute_process(COMMAND ${DC_MINGW_OBJCOPY} @${DC_MINGW_LIBSTDCXX_DIR}/objcopy.rsp
                          ${dc_libstdcxx_in} ${dc_libstdcxx_out}.part
                  COMMAND_ERROR_IS_FATAL ANY)
  file(RENAME ${dc_libstdcxx_out}.part ${dc_libstdcxx_out})
endif()
