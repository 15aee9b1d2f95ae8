# Writes OUTPUT, a source file that holds a digest of each folder of code that a baker may depend on.
file(GLOB folders RELATIVE ${ROOT} ${ROOT}/tools/bake/* ${ROOT}/src/platform/*)
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY ${ROOT}/${folder})
    file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    set(digest "")
    foreach(file IN LISTS files)
      file(SHA1 ${file} part)
      string(SHA1 digest "${digest}${part}")
    endforeach()
    string(APPEND cases "  if (folder == \"${folder}\") return \"${digest}\";\n")
  endif()
endforeach()

file(WRITE ${OUTPUT} "#include \"bake/bakers.h\"

std::string_view windup::bake::CodeFingerprint(std::string_view folder) {
${cases}  throw BakeError(\"no code in \" + std::string(folder));
}
")
