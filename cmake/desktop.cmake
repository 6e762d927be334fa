# The Qt desktop program, the same on Linux and on Windows (included once Qt 6 is found): the
# Qt services (platform/qt/), the windows (windows/), each a thin view over an engine model,
# and the program (desktop/), whose platform services are the one seam between the two.
file(GLOB PLATFORM_QT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/qt/*.cpp)
add_library(zeloran_platform_qt STATIC ${PLATFORM_QT_SOURCES})
target_link_libraries(zeloran_platform_qt PUBLIC zeloran_engine Qt6::Widgets)
file(GLOB WINDOWS_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/windows/*.cpp ${CMAKE_SOURCE_DIR}/windows/*.h)
if(TARGET Qt6::Svg)
  set(ARTWORK_QRC ${CMAKE_SOURCE_DIR}/windows/artwork.qrc)
else()
  # A Qt without its SVG module (the Windows build's own): the art comes as pictures that
  # zeloran-artwork drew on the Linux host (ZELORAN_ARTWORK_PICTURES, scripts/windows.sh).
  if(NOT EXISTS "${ZELORAN_ARTWORK_PICTURES}/artwork.qrc")
    message(FATAL_ERROR "A Qt without Qt SVG needs ZELORAN_ARTWORK_PICTURES: a folder made by zeloran-artwork")
  endif()
  set(ARTWORK_QRC ${ZELORAN_ARTWORK_PICTURES}/artwork.qrc)
endif()
add_library(zeloran_windows STATIC ${WINDOWS_SOURCES} ${ARTWORK_QRC})
set_target_properties(zeloran_windows PROPERTIES AUTOMOC ON AUTORCC ON)
# The version: the toolbar shows it, the program prints it.
target_compile_definitions(zeloran_windows PUBLIC
  ZELORAN_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
  ZELORAN_VERSION_MINOR=${PROJECT_VERSION_MINOR}
  ZELORAN_VERSION_PATCH=${PROJECT_VERSION_PATCH})
target_link_libraries(zeloran_windows PUBLIC zeloran_platform_qt Qt6::Widgets)
if(TARGET Qt6::Svg)
  target_link_libraries(zeloran_windows PUBLIC Qt6::Svg)
else()
  target_compile_definitions(zeloran_windows PRIVATE ZELORAN_RASTER_ARTWORK)
endif()

# The start-up shared by both, and the platform's services: on Linux the writer's office over
# UNO (its clipboard listener, fontconfig, the login's fonts); on Windows Word over COM and
# the Windows services.
set(DESKTOP_LINUX_SOURCES ${CMAKE_SOURCE_DIR}/desktop/LinuxServices.cpp ${CMAKE_SOURCE_DIR}/desktop/OfficeTracking.cpp)
set(DESKTOP_WINDOWS_SOURCES ${CMAKE_SOURCE_DIR}/desktop/WindowsServices.cpp)
file(GLOB DESKTOP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/desktop/*.cpp)
list(REMOVE_ITEM DESKTOP_SOURCES ${CMAKE_SOURCE_DIR}/desktop/main.cpp ${DESKTOP_LINUX_SOURCES} ${DESKTOP_WINDOWS_SOURCES})
if(WIN32)
  add_library(zeloran_desktop STATIC ${DESKTOP_SOURCES} ${DESKTOP_WINDOWS_SOURCES})
  target_link_libraries(zeloran_desktop PUBLIC zeloran_windows zeloran_word_com zeloran_platform_windows)
else()
  # The writer's desktop session: starting with it (the autostart entry), one program in it, and
  # the platform that shows the program's windows in it.
  add_library(zeloran_linux_session STATIC ${CMAKE_SOURCE_DIR}/platform/linux/XdgAutostart.cpp
              ${CMAKE_SOURCE_DIR}/platform/linux/SingleInstance.cpp ${CMAKE_SOURCE_DIR}/platform/linux/SessionDisplay.cpp)
  target_link_libraries(zeloran_linux_session PUBLIC zeloran_engine)
  add_library(zeloran_desktop STATIC ${DESKTOP_SOURCES} ${DESKTOP_LINUX_SOURCES})
  target_link_libraries(zeloran_desktop PUBLIC zeloran_windows zeloran_office_watch zeloran_linux_fonts zeloran_linux_session)
endif()
# WIN32: a GUI program on Windows (no console window); ignored elsewhere.
set(PROGRAM_ICON_RC)
if(WIN32 AND EXISTS "${ZELORAN_PROGRAM_ICON}")
  # The program's icon (made by zeloran-artwork --icon): Explorer, the Start menu and the
  # taskbar show it, and Qt takes IDI_ICON1 as its windows' icon.
  set(PROGRAM_ICON_RC ${CMAKE_BINARY_DIR}/zeloran-icon.rc)
  file(WRITE ${PROGRAM_ICON_RC} "IDI_ICON1 ICON \"${ZELORAN_PROGRAM_ICON}\"\n")
endif()
add_executable(zeloran WIN32 ${CMAKE_SOURCE_DIR}/desktop/main.cpp ${PROGRAM_ICON_RC})
target_link_libraries(zeloran PRIVATE zeloran_desktop)
