# The Windows build (included from CMakeLists.txt when cross-compiling with mingw-w64): the
# Windows services, Word over COM, the command line, the tests that need nothing of Linux and,
# with a Qt 6 for Windows, the desktop program.
# scripts/windows.sh builds it and runs the tests under wine.

# The Windows services (platform/windows/) behind the engine's ports.
file(GLOB PLATFORM_WINDOWS_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/windows/*.cpp)
add_library(zeloran_platform_windows STATIC ${PLATFORM_WINDOWS_SOURCES})
target_compile_definitions(zeloran_platform_windows PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
target_link_libraries(zeloran_platform_windows PUBLIC zeloran_engine user32 gdi32 shell32 ole32 oleaut32 uuid)

# Word over its automation interface (word/com/).
file(GLOB WORD_COM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/word/com/*.cpp)
if(WORD_COM_SOURCES)
  add_library(zeloran_word_com STATIC ${WORD_COM_SOURCES})
  target_link_libraries(zeloran_word_com PUBLIC zeloran_platform_windows)
endif()

# The command line, the same front end as on Linux.
file(GLOB CLI_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/cli/*.cpp)
add_executable(zeloran-cli ${CLI_SOURCES})
target_link_libraries(zeloran-cli PRIVATE zeloran_memdoc zeloran_platform_windows)
if(TARGET zeloran_word_com)
  target_link_libraries(zeloran-cli PRIVATE zeloran_word_com)
endif()

# The stand-in Word (tests/stand-in-word/): an automation server of our own registered as
# "Word.Application", over the in-memory document, that the tests under wine drive through
# the command line and the desktop program.
file(GLOB STAND_IN_WORD_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/stand-in-word/*.cpp)
list(FILTER STAND_IN_WORD_SOURCES EXCLUDE REGEX "/main\\.cpp$")
if(STAND_IN_WORD_SOURCES AND TARGET zeloran_word_com)
  add_library(zeloran_stand_in_word STATIC ${STAND_IN_WORD_SOURCES})
  target_include_directories(zeloran_stand_in_word PUBLIC ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(zeloran_stand_in_word PUBLIC zeloran_memdoc zeloran_word_com advapi32)
  add_executable(zeloran-stand-in-word ${CMAKE_SOURCE_DIR}/tests/stand-in-word/main.cpp)
  target_link_libraries(zeloran-stand-in-word PRIVATE zeloran_stand_in_word)
endif()

# The Qt desktop program zeloran.exe, when a Qt 6 for Windows is found (CMAKE_PREFIX_PATH,
# README): the same windows and start-up as on Linux, over Word and the Windows services.
find_package(Qt6 QUIET COMPONENTS Widgets OPTIONAL_COMPONENTS Svg)
if(Qt6_FOUND AND TARGET zeloran_word_com)
  include(${CMAKE_SOURCE_DIR}/cmake/desktop.cmake)
else()
  message(STATUS "No Qt 6 for Windows found (CMAKE_PREFIX_PATH): the desktop program zeloran.exe is not built")
endif()

# The tests run under wine, whose drive Z: is the Linux root: the verse database is the one the
# Linux build made (ZELORAN_VERSE_DB).
set(ZELORAN_WINDOWS_TEST_DEFINITIONS
  ZELORAN_DB_PATH="Z:${ZELORAN_VERSE_DB}"
  ZELORAN_SOURCE_DIR="Z:${CMAKE_SOURCE_DIR}"
  ZELORAN_REFERENCE_DIR="Z:${CMAKE_SOURCE_DIR}/../shared/reference")
file(GLOB TEST_SUPPORT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
# Font files are made with Linux tools (fontTools, fontconfig) for the Linux font tests only.
list(FILTER TEST_SUPPORT_SOURCES EXCLUDE REGEX "/FontFiles\\.cpp$")
# The areas with nothing of Linux in them (no Qt, UNO, fontconfig, shell or host tools), and
# those of the Windows side.
set(ZELORAN_WINDOWS_TEST_AREAS app messagebox search settings tracking verses word platform-windows word-com
    word-stand-in)
foreach(area ${ZELORAN_WINDOWS_TEST_AREAS})
  file(GLOB area_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${area}/*.cpp)
  if(area_sources)
    add_executable(zeloran-tests-${area} ${area_sources} ${TEST_SUPPORT_SOURCES})
    target_include_directories(zeloran-tests-${area} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(zeloran-tests-${area} PRIVATE ${ZELORAN_WINDOWS_TEST_DEFINITIONS})
    target_link_libraries(zeloran-tests-${area} PRIVATE zeloran_memdoc zeloran_platform_windows
                          GTest::gtest GTest::gmock GTest::gtest_main)
    if(TARGET zeloran_word_com)
      target_link_libraries(zeloran-tests-${area} PRIVATE zeloran_word_com)
    endif()
  endif()
endforeach()
# The stand-in Word's tests: its objects in process, and the copy loop against it running as
# a program of its own beside them.
if(TARGET zeloran-tests-word-stand-in AND TARGET zeloran-stand-in-word)
  target_link_libraries(zeloran-tests-word-stand-in PRIVATE zeloran_stand_in_word)
  add_dependencies(zeloran-tests-word-stand-in zeloran-stand-in-word)
endif()
