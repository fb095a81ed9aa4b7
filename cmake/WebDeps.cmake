# fmt and toml++ for the WebAssembly build, from Debian's installed headers:
# both are used header-only, so nothing is compiled or fetched. Only their
# own folders are put on the include path (all of /usr/include would shadow
# emscripten's C library).
set(TAPFORGE_WEB_INCLUDE "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${TAPFORGE_WEB_INCLUDE}")
foreach(dir fmt toml++)
  if(NOT EXISTS "/usr/include/${dir}")
    message(FATAL_ERROR "/usr/include/${dir} is missing: install libfmt-dev and libtomlplusplus-dev")
  endif()
  file(CREATE_LINK "/usr/include/${dir}" "${TAPFORGE_WEB_INCLUDE}/${dir}" SYMBOLIC)
endforeach()

add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt SYSTEM INTERFACE "${TAPFORGE_WEB_INCLUDE}")
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
add_library(tomlplusplus::tomlplusplus INTERFACE IMPORTED)
target_include_directories(tomlplusplus::tomlplusplus SYSTEM INTERFACE "${TAPFORGE_WEB_INCLUDE}")
