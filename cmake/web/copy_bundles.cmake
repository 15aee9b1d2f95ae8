# cmake -D FROM=folder -D TO=folder -P copy_bundles.cmake
# Copies the baked bundles to the site and lists them in index.json, with their sizes in bytes, which the browser's
# loader reads first. Bundles that are no longer baked leave the site too.
file(GLOB bundles RELATIVE ${FROM} ${FROM}/*)
if(NOT bundles)
  message(FATAL_ERROR "No baked bundles in ${FROM}: build the desktop's release preset first")
endif()
file(GLOB stale RELATIVE ${TO} ${TO}/*)
list(REMOVE_ITEM stale ${bundles} index.json)
foreach(name IN LISTS stale)
  file(REMOVE ${TO}/${name})
endforeach()

set(entries "")
foreach(name IN LISTS bundles)
  file(COPY_FILE ${FROM}/${name} ${TO}/${name} ONLY_IF_DIFFERENT)
  file(SIZE ${FROM}/${name} bytes)
  list(APPEND entries "{\"name\": \"${name}\", \"bytes\": ${bytes}}")
endforeach()
list(JOIN entries ",\n  " entries)
file(WRITE ${TO}/index.json.new "[\n  ${entries}\n]\n")
file(COPY_FILE ${TO}/index.json.new ${TO}/index.json ONLY_IF_DIFFERENT)
file(REMOVE ${TO}/index.json.new)
