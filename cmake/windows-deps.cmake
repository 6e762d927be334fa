# The libraries of the Windows build, which Debian does not ship for mingw-w64: scripts/windows.sh
# fetches and prepares them under ZELORAN_WINDOWS_DEPS (SQLite's amalgamation, libzip built
# with the same compiler) and Google Test is built here from Debian's sources.
enable_language(C)
if(NOT ZELORAN_WINDOWS_DEPS)
  message(FATAL_ERROR "Configure the Windows build with scripts/windows.sh (ZELORAN_WINDOWS_DEPS is not set)")
endif()

add_library(zeloran_sqlite3 STATIC ${ZELORAN_WINDOWS_DEPS}/sqlite/sqlite3.c)
target_include_directories(zeloran_sqlite3 SYSTEM PUBLIC ${ZELORAN_WINDOWS_DEPS}/sqlite)
target_compile_definitions(zeloran_sqlite3 PRIVATE SQLITE_THREADSAFE=1 SQLITE_OMIT_LOAD_EXTENSION)
target_compile_options(zeloran_sqlite3 PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS zeloran_sqlite3)

find_package(ZLIB REQUIRED)
add_library(PkgConfig::LIBZIP INTERFACE IMPORTED)
target_include_directories(PkgConfig::LIBZIP SYSTEM INTERFACE ${ZELORAN_WINDOWS_DEPS}/libzip/include)
target_link_libraries(PkgConfig::LIBZIP INTERFACE ${ZELORAN_WINDOWS_DEPS}/libzip/lib/libzip.a ZLIB::ZLIB bcrypt)
# The static library: without ZIP_STATIC its header asks for a DLL's imports.
target_compile_definitions(PkgConfig::LIBZIP INTERFACE ZIP_STATIC)

# nlohmann/json is headers only: Debian's copy serves any compiler.
set(ZELORAN_JSON_INCLUDE ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${ZELORAN_JSON_INCLUDE})
file(CREATE_LINK /usr/include/nlohmann ${ZELORAN_JSON_INCLUDE}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${ZELORAN_JSON_INCLUDE})

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# Debian's googletest sources; they name their targets GTest::gtest, GTest::gmock, GTest::gtest_main.
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
