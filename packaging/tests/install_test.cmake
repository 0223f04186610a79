# Installs the built suite into a temporary prefix and checks what the desktop and a user see:
# every file in its place, the links, icons of the size their folder names, desktop entries that
# desktop-file-validate accepts, a MIME package that update-mime-database takes and that maps our
# files to our types, and installed programs that find their program folder through the links.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -P install_test.cmake
# Nothing is built here: the build must be complete.

function(fail)
  message(FATAL_ERROR "install test: ${ARGV}")
endfunction()

# Runs a command; fails the test when it exits with anything but 0. OUT receives its output.
function(run out)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT code EQUAL 0)
    string(JOIN " " line ${ARGN})
    fail("${line} ended with ${code}:\n${output}\n${errors}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
set(home ${WORK_DIR}/home)
run(ignored ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# --- Files and links ---
set(programs lib/tavrin)
set(expected
  ${programs}/Vistrel.dll ${programs}/Tavrin.exe ${programs}/TavrinEd.exe ${programs}/Reelcraft.exe
  ${programs}/Rectangle.exe ${programs}/Tavrin.lon ${programs}/Tavrin.lom ${programs}/Setup.exe
  ${programs}/Start.exe ${programs}/tvscript ${programs}/tvimage ${programs}/tvpack
  ${programs}/SimpleTemplate.tvs ${programs}/tavrin-installed ${programs}/Samples/Demo/demo.tvs
  ${programs}/Samples/Demo/Media/sunset.bmp ${programs}/Manual/Help.html ${programs}/AnimHelp/Index.htm
  share/applications/vistrel.desktop share/applications/tavrined.desktop share/applications/tavrin.desktop
  share/applications/reelcraft.desktop share/applications/rectangle.desktop share/mime/packages/tavrin.xml)
foreach(template Template Browser Presentation PictureBook OnlineHelp SlideShow Resume Cartoon Puzzle)
  list(APPEND expected ${programs}/Templates/${template}.tvs)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS ${prefix}/${file})
    fail("${file} is missing")
  endif()
endforeach()
if(NOT IS_DIRECTORY ${prefix}/${programs}/Scripts)
  fail("${programs}/Scripts is missing")
endif()

foreach(pair vistrel:Vistrel.dll tavrin:Tavrin.exe tavrined:TavrinEd.exe reelcraft:Reelcraft.exe
             rectangle:Rectangle.exe)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 link)
  list(GET pair 1 target)
  if(NOT IS_SYMLINK ${prefix}/bin/${link})
    fail("bin/${link} is not a link")
  endif()
  file(READ_SYMLINK ${prefix}/bin/${link} points)
  if(NOT points STREQUAL "../${programs}/${target}")
    fail("bin/${link} points to ${points}, not relatively to ${target}")
  endif()
  if(NOT EXISTS ${prefix}/bin/${link})
    fail("bin/${link} leads nowhere")
  endif()
endforeach()

# --- Icons: each PNG as large as its folder says (the width and height words of its header) ---
foreach(size 16 32 48 64 128)
  foreach(program vistrel tavrin tavrined reelcraft rectangle)
    set(icon ${prefix}/share/icons/hicolor/${size}x${size}/apps/tavrin-${program}.png)
    if(NOT EXISTS ${icon})
      fail("the ${size} px icon of ${program} is missing")
    endif()
    file(READ ${icon} header OFFSET 16 LIMIT 8 HEX)
    math(EXPR hex_size "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${hex_size}" 2 -1 digits)
    string(LENGTH "${digits}" length)
    while(length LESS 8)
      string(PREPEND digits 0)
      string(LENGTH "${digits}" length)
    endwhile()
    if(NOT header STREQUAL "${digits}${digits}")
      fail("${icon} is not ${size} x ${size} (header ${header})")
    endif()
  endforeach()
endforeach()

# --- Desktop entries ---
file(GLOB entries ${prefix}/share/applications/*.desktop)
foreach(entry ${entries})
  run(ignored desktop-file-validate ${entry})
endforeach()

# --- File types: the package compiled on a copy, then looked up the way the desktop does ---
set(data ${WORK_DIR}/data)
file(COPY ${prefix}/share/mime DESTINATION ${data})
run(ignored update-mime-database ${data}/mime)
file(WRITE ${WORK_DIR}/files/show.tvs "<APPLICATION NAME = \"Show\">\n")
# Files without their extensions are known by their first bytes.
string(ASCII 4 count)
file(WRITE ${WORK_DIR}/files/project "${count}RCFC")
file(WRITE ${WORK_DIR}/files/package "NVFFLZW ")
file(MAKE_DIRECTORY ${home})
foreach(pair show.tvs:text/x-tavrin-script project:application/x-reelcraft-project
             package:application/x-tavrin-package)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 file)
  list(GET pair 1 type)
  run(found ${CMAKE_COMMAND} -E env --unset=XDG_CURRENT_DESKTOP XDG_DATA_DIRS=${data} XDG_DATA_HOME=${home}
      xdg-mime query filetype ${WORK_DIR}/files/${file})
  if(NOT found STREQUAL type)
    fail("xdg-mime takes ${file} for ${found}, not ${type}")
  endif()
endforeach()

# --- The installed programs, started through their links ---
set(environment QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=${home})
run(ignored ${CMAKE_COMMAND} -E env ${environment} ${prefix}/bin/vistrel --check ${prefix}/${programs}/Samples/Demo/demo.tvs)
# Make reads Tavrin.lon and Tavrin.lom from the program folder and, that folder being installed,
# writes the Setup folder into the user's data folder.
run(ignored ${CMAKE_COMMAND} -E env ${environment} ${prefix}/bin/tavrin --make ${prefix}/${programs}/Samples/Demo/demo.tvs)
foreach(file Setup/demo.exe Setup/Setup.exe Setup/TVData.bin Setup/Tavrin/Setup.ini Setup/Media/sunset.bmp)
  if(NOT EXISTS ${home}/tavrin/${file})
    fail("Make did not write ${file} into the user's folder")
  endif()
endforeach()
if(EXISTS ${prefix}/${programs}/Setup)
  fail("Make wrote into the installed program folder")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
