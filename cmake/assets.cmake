# Portraits, window icon and info texts.
#
# The portraits are SVG sources rendered at build time by librsvg (a build-time tool only) to PNG at
# their own size and at twice it, so the program decodes small PNGs and never parses SVG. The chart
# table names which portrait each tile shows; a test checks every one is here at its size.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

file(GLOB PORTRAIT_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assets/portraits/*.svg)
set(PORTRAIT_DIR ${CMAKE_CURRENT_BINARY_DIR}/portraits)
set(PORTRAIT_RENDERS)
foreach(svg IN LISTS PORTRAIT_SOURCES)
  get_filename_component(stem ${svg} NAME_WE)
  set(one ${PORTRAIT_DIR}/${stem}.png)
  set(two ${PORTRAIT_DIR}/${stem}@2x.png)
  add_custom_command(OUTPUT ${one} ${two}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PORTRAIT_DIR}
    COMMAND ${RSVG_CONVERT} --format=png -o ${one} ${svg}
    COMMAND ${RSVG_CONVERT} --format=png --zoom=2 -o ${two} ${svg}
    DEPENDS ${svg}
    COMMENT "Rendering portrait ${stem}"
    VERBATIM)
  list(APPEND PORTRAIT_RENDERS ${one} ${two})
endforeach()

qt_add_resources(epochlauf_core "portraits" PREFIX "/portraits" BASE ${PORTRAIT_DIR} FILES ${PORTRAIT_RENDERS})
qt_add_resources(epochlauf_core "icon" PREFIX "/icon" BASE ${CMAKE_CURRENT_SOURCE_DIR}/assets/icon
  FILES assets/icon/epochlauf-16.xpm assets/icon/epochlauf-32.xpm)

# The program reads its info texts from the working directory; `make run` starts it in this copy.
file(GLOB INFO_TEXTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assets/info/*.txt)
set(INFO_DIR ${CMAKE_CURRENT_BINARY_DIR}/info)
set(INFO_COPIES)
foreach(text IN LISTS INFO_TEXTS)
  get_filename_component(name ${text} NAME)
  add_custom_command(OUTPUT ${INFO_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${text} ${INFO_DIR}/${name}
    DEPENDS ${text} VERBATIM)
  list(APPEND INFO_COPIES ${INFO_DIR}/${name})
endforeach()
file(MAKE_DIRECTORY ${INFO_DIR})
add_custom_target(info_texts ALL DEPENDS ${INFO_COPIES})
