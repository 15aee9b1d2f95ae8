# cmake -D PALETTE=file -D SOURCE=file.svg -D TARGET=file.svg -P paint_svg.cmake
# Writes a picture whose colours name the palette, var(--name), with the palette's own values, as a browser shows it.
file(STRINGS ${PALETTE} lines REGEX "^[a-z_]+ [0-9a-f]+$")
file(READ ${SOURCE} picture)
foreach(line IN LISTS lines)
  string(REPLACE " " ";" pair "${line}")
  list(GET pair 0 name)
  list(GET pair 1 value)
  string(REPLACE "var(--${name})" "#${value}" picture "${picture}")
endforeach()
if(picture MATCHES "var\\(--[a-z_]+\\)")
  message(FATAL_ERROR "${SOURCE} names a colour that the palette lacks: ${CMAKE_MATCH_0}")
endif()
file(WRITE ${TARGET} "${picture}")
