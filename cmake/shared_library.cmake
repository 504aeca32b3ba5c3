# ovkcc_add_shared_library(<target> NAME <base name> EXPORTS <list> SOURCES <files...>)
#
# Adds lib<name>.so.9 or <name>-9.0.dll, which exports what the OVK_EXPORT lines of <list> name and
# nothing else.
function(ovkcc_add_shared_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;EXPORTS" SOURCES)
  add_library(${target} SHARED ${arg_SOURCES})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${arg_EXPORTS})

  file(STRINGS ${arg_EXPORTS} lines REGEX "^OVK_EXPORT")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "([0-9]+), ([A-Za-z0-9_]+), ([0-9]+)" _ "${line}")
    math(EXPR bytes "4 * ${CMAKE_MATCH_3}")
    string(APPEND elf_exports "    ${CMAKE_MATCH_2};\n")
    string(APPEND dll_exports "  ${CMAKE_MATCH_2}@${bytes} @${CMAKE_MATCH_1}\n")
  endforeach()

  if(WIN32)
    set(dll ${arg_NAME}-${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
    set(table ${CMAKE_CURRENT_BINARY_DIR}/${dll}.def)
    file(CONFIGURE OUTPUT ${table} CONTENT "LIBRARY \"${dll}.dll\"\nEXPORTS\n\${dll_exports}")
    set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${dll}
                          ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
    # The DLL exports the names without their decoration. Callers refer to them with it, and only
    # dlltool writes an import library that leads from the one to the other.
    target_link_options(${target} PRIVATE ${table} LINKER:--kill-at,--no-insert-timestamp)
    add_custom_command(TARGET ${target} POST_BUILD VERBATIM
      COMMAND ${CMAKE_DLLTOOL} --kill-at --input-def ${table}
              --output-lib $<TARGET_LINKER_FILE:${target}>)
  else()
    set(table ${CMAKE_CURRENT_BINARY_DIR}/${arg_NAME}.map)
    file(CONFIGURE OUTPUT ${table} CONTENT "{\n  global:\n${elf_exports}  local: *;\n};\n")
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${arg_NAME}
                          VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
    target_link_options(${target} PRIVATE
                        LINKER:--version-script=${table},--as-needed,-z,relro,-z,now)
    if(NOT OVKCC_SANITIZE)
      # Without the start files nothing at all runs when the library is loaded.
      target_link_options(${target} PRIVATE -nostartfiles LINKER:--no-undefined)
    endif()
  endif()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${table})
endfunction()
