# Lays out the page beside the module: the page and its script, the manifest
# and its icons (rasterised from the game's coin), the pictures and the font,
# and the service worker that keeps all of them offline, its cache named by
# their content. Run after every build of the module:
#   cmake -DOUT=... -DWEB=... -DSPRITES=... -DFONTS=... -DRSVG=... -P Pack.cmake
file(COPY ${WEB}/index.html ${WEB}/page.js ${WEB}/manifest.webmanifest DESTINATION ${OUT})
file(COPY ${SPRITES} DESTINATION ${OUT}/assets)
file(COPY ${FONTS}/DejaVuSans.ttf ${FONTS}/DejaVuSans-Bold.ttf DESTINATION ${OUT}/fonts)

# The coin on the page's colour, inside the middle the phones' masks keep.
file(MAKE_DIRECTORY ${OUT}/icons)
foreach(size 192 512)
  math(EXPR art "${size} * 71 / 100")
  math(EXPR margin "(${size} - ${art}) / 2")
  set(icon ${OUT}/icons/icon-${size}.png)
  if(NOT EXISTS ${icon} OR ${SPRITES}/UI/coin.svg IS_NEWER_THAN ${icon})
    execute_process(
      COMMAND ${RSVG} -w ${art} -h ${art} --page-width ${size} --page-height ${size}
              --left ${margin} --top ${margin} -b "#18100c" -o ${icon} ${SPRITES}/UI/coin.svg
      RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "rsvg-convert could not draw ${icon}")
    endif()
  endif()
endforeach()

file(GLOB_RECURSE pictures RELATIVE ${OUT} ${OUT}/assets/Sprites/*)
list(SORT pictures)
set(files index.html page.js tapforge.js tapforge.wasm manifest.webmanifest
    icons/icon-192.png icons/icon-512.png fonts/DejaVuSans.ttf fonts/DejaVuSans-Bold.ttf
    ${pictures})
set(hashes "")
set(listed "\"./\"")
foreach(f ${files})
  file(SHA256 ${OUT}/${f} h)
  string(APPEND hashes "${f} ${h}\n")
  string(APPEND listed ",\n  \"${f}\"")
endforeach()
string(SHA256 all "${hashes}")
string(SUBSTRING ${all} 0 16 TAPFORGE_BUILD_HASH)
set(TAPFORGE_BUILD_FILES "\n  ${listed}\n")
configure_file(${WEB}/sw.js.in ${OUT}/sw.js @ONLY)
