# The browser build, made with emscripten (the `web` preset): the libraries come from the prefix that
# scripts/build-web-deps fills (HK_WEB_DEPS), the program is a .js and a .wasm with the game's files
# packed beside them in a .data file, written with the page into build/web.
set(HK_WEB_DEPS "" CACHE PATH "The prefix scripts/build-web-deps built the browser's libraries into")
if(NOT HK_WEB_DEPS)
  message(FATAL_ERROR "the web build needs -DHK_WEB_DEPS=<prefix> (see scripts/build-web-deps)")
endif()
list(PREPEND CMAKE_PREFIX_PATH "${HK_WEB_DEPS}")
list(PREPEND CMAKE_FIND_ROOT_PATH "${HK_WEB_DEPS}")

# This emscripten's libc++ keeps coroutines under <experimental/coroutine>; cmake/web-include has the
# <coroutine> that names them as the standard does.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web-include)
add_compile_options(-Wno-deprecated-experimental-coroutine)

find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 ALIAS SDL2::SDL2-static)
endif()
if(NOT TARGET SDL2_ttf::SDL2_ttf)
  add_library(SDL2_ttf::SDL2_ttf ALIAS SDL2_ttf::SDL2_ttf-static)
endif()
# The browser fetches over HTTPS itself, runs no threads and never reads PNGs: these stand empty.
foreach(absent CURL::libcurl Threads::Threads SDL2_image::SDL2_image)
  add_library(${absent} INTERFACE IMPORTED)
endforeach()
# What the native build compiles and the browser has no use for (or no system calls for).
set(HK_OTHER_PLATFORM_SOURCES ".*/(CurlHttpClient|XdgUrlOpener)\\.cpp$")
set(HK_GAME_FILES_DIR "/data")

# The page loads the program, its files and the save folder; the program is built into build/web with it.
function(hk_web_program target)
  set(site ${CMAKE_SOURCE_DIR}/build/web)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} SUFFIX ".js")
  set(fonts /usr/share/fonts/truetype/dejavu)
  # The two faces cut down to the characters the game writes (its texts use ASCII, '…' and '−'; Latin-1
  # and the general punctuation stay for safety): about 1.3 MB less to download. They keep their system
  # path inside the page, where the game looks for them.
  find_program(HK_PYFTSUBSET pyftsubset REQUIRED)
  set(subset ${CMAKE_BINARY_DIR}/fonts)
  set(characters "U+0020-007E,U+00A0-00FF,U+2010-2027,U+2212,U+FFFD")
  foreach(face DejaVuSans DejaVuSans-Bold)
    add_custom_command(OUTPUT ${subset}/${face}.ttf
      COMMAND ${CMAKE_COMMAND} -E make_directory ${subset}
      COMMAND ${HK_PYFTSUBSET} ${fonts}/${face}.ttf --unicodes=${characters} --layout-features=*
              --output-file=${subset}/${face}.ttf
      DEPENDS ${fonts}/${face}.ttf VERBATIM)
    list(APPEND faces ${subset}/${face}.ttf)
  endforeach()
  add_custom_target(${target}-fonts DEPENDS ${faces})
  add_dependencies(${target} ${target}-fonts)
  # SDL's audio, built outside emscripten's own ports, calls these two helpers from JavaScript; a response
  # file keeps CMake from doubling their `$`.
  file(WRITE ${CMAKE_BINARY_DIR}/web-library-funcs.rsp
       "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n")
  target_link_options(${target} PRIVATE
    "@${CMAKE_BINARY_DIR}/web-library-funcs.rsp"
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    -sFORCE_FILESYSTEM=1 -lidbfs.js -sFETCH=1
    -sEXPORTED_RUNTIME_METHODS=[FS,addRunDependency,removeRunDependency,callMain]
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/saves.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@${HK_GAME_FILES_DIR}"
    "SHELL:--preload-file ${subset}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
    "SHELL:--preload-file ${subset}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/saves.js ${faces})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/web/index.html ${site}/index.html)
endfunction()
