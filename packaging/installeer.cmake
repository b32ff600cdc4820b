# Runs when the build is installed (cmake --install, cpack): writes the files that name the
# installed places (the menu entry's action, the manual pages) for the prefix in use then, so a
# package for /usr can come from a build configured for another prefix.  Manual pages and the
# changelog go in gzip -9n, as Debian wants them: the same bytes at every build.
#
# Set by packaging/CMakeLists.txt: tintavo_pakketbron, tintavo_pakketbouw, tintavo_versie and
# the install folders tintavo_bindir, tintavo_datadir, tintavo_mandir, tintavo_docdir,
# tintavo_launchermap (relative to the prefix, or absolute).

function(tintavo_vol uit map)
  if(IS_ABSOLUTE "${map}")
    set(${uit} "${map}" PARENT_SCOPE)
  else()
    set(${uit} "${CMAKE_INSTALL_PREFIX}/${map}" PARENT_SCOPE)
  endif()
endfunction()

# A path as one argument of a desktop file's Exec line: quoted when it needs it.
function(tintavo_exec_argument uit pad)
  if(pad MATCHES "^[A-Za-z0-9/._+-]+$")
    set(${uit} "${pad}" PARENT_SCOPE)
    return()
  endif()
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" pad "${pad}")
  string(REPLACE "\\" "\\\\" pad "${pad}") # the desktop file's own string escape
  string(REPLACE "%" "%%" pad "${pad}")
  set(${uit} "\"${pad}\"" PARENT_SCOPE)
endfunction()

function(tintavo_gzip bron doel)
  execute_process(COMMAND gzip -9n -c "${bron}" OUTPUT_FILE "${doel}" RESULT_VARIABLE uitkomst)
  if(NOT uitkomst EQUAL 0)
    message(FATAL_ERROR "gzip ${bron}: ${uitkomst}")
  endif()
endfunction()

tintavo_vol(bindir "${tintavo_bindir}")
tintavo_vol(datadir "${tintavo_datadir}")
tintavo_vol(mandir "${tintavo_mandir}")
tintavo_vol(docdir "${tintavo_docdir}")
tintavo_vol(LAUNCHERS "${tintavo_launchermap}")
set(GELUIDEN "${datadir}/tintavo/geluiden")
set(TRAINER "${bindir}/tintavo")
set(VERSIE "${tintavo_versie}")
tintavo_exec_argument(SETUP "${LAUNCHERS}/setup")

# One work folder per destination, so installs into different places at once never share a
# file; it goes again once its files are installed.
string(SHA1 sleutel "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
set(werk "${tintavo_pakketbouw}/installatie/${sleutel}")
file(REMOVE_RECURSE "${werk}")
file(MAKE_DIRECTORY "${werk}/man")

file(READ "${tintavo_pakketbron}/be.tintavo.Tintavo.desktop.in" tekst)
string(CONFIGURE "${tekst}" tekst @ONLY)
file(WRITE "${werk}/be.tintavo.Tintavo.desktop" "${tekst}")
file(INSTALL DESTINATION "${datadir}/applications" TYPE FILE FILES "${werk}/be.tintavo.Tintavo.desktop")

# Every page in man/, named <program>.<section>.in: in English there, each translation in
# man/<language>/, which goes where man looks for that language (<mandir>/<language>/man1).
file(GLOB_RECURSE paginas RELATIVE "${tintavo_pakketbron}/man" "${tintavo_pakketbron}/man/*.in")
foreach(pagina IN LISTS paginas)
  get_filename_component(taal "${pagina}" DIRECTORY)
  get_filename_component(naam "${pagina}" NAME_WLE)
  string(REGEX REPLACE "^.*\\.([0-9])$" "\\1" sectie "${naam}")
  if(taal)
    set(doel "${mandir}/${taal}/man${sectie}")
  else()
    set(doel "${mandir}/man${sectie}")
  endif()
  file(READ "${tintavo_pakketbron}/man/${pagina}" tekst)
  string(CONFIGURE "${tekst}" tekst @ONLY)
  file(WRITE "${werk}/man/${taal}/${naam}" "${tekst}")
  tintavo_gzip("${werk}/man/${taal}/${naam}" "${werk}/man/${taal}/${naam}.gz")
  file(INSTALL DESTINATION "${doel}" TYPE FILE FILES "${werk}/man/${taal}/${naam}.gz")
endforeach()

tintavo_gzip("${tintavo_pakketbouw}/changelog" "${werk}/changelog.gz")
file(INSTALL DESTINATION "${docdir}" TYPE FILE
     FILES "${werk}/changelog.gz" "${tintavo_pakketbouw}/copyright")
file(REMOVE_RECURSE "${werk}")
