# Precompiled headers for Qt, the standard library and GoogleTest.
#
# kx_vorkompilieren() is called once at the end of the top-level CMakeLists.txt.
# It walks every target of the tree and gives each library, program and test
# the precompiled header of its kind, so new targets need no line of their own:
#
#   kern     Qt Core and Gui with the standard library (targets without widgets)
#   fenster  kern and Qt Widgets (targets that link Qt6::Widgets)
#   test     fenster and GoogleTest (targets that link GoogleTest)
#
# Each kind is compiled once, in a small object library of its own, and every
# target of that kind reuses it (REUSE_FROM). That is sound because all targets
# share the same compile flags; they differ only in definitions such as
# QT_WIDGETS_LIB or KX_TERMIX, which none of the precompiled headers mentions
# (QtTest, which does, stays out of them). Targets that link no Qt get nothing.
# A target with compile options of its own gets no header either; so does one
# that sets the property KX_OHNE_PCH. Options that the top folder gives every
# target (add_compile_options there) are no target's own: the carriers of the
# headers have them as well; so are the options of the tests' own sources
# (KX_TEST_OPTIONEN), which the carrier of the test header has too.
#
# Include this file after the compiler launcher is chosen and before the first
# target. When precompiled headers are asked for together with ccache, ccache is
# told to accept them (without the sloppiness below it caches neither the
# header nor its users; a rebuild in the same folder then hits), and GCC names
# the header in its preprocessed output (-fpch-preprocess), which ccache hashes.

# The default follows what was measured. Clang loads a precompiled header
# lazily: a widget source that takes 5.5 s of CPU time without it takes 2 s
# with it. GCC maps its whole header (about 200 MB here) into every compiler
# run; on the shared build machine that cost more than parsing the headers
# saved (a sample of sources took 12 % more CPU time), so with GCC it is off
# unless asked for. And the precompiled header differs from one build folder
# to the next, so ccache, which hashes it, finds no hits for a build in another
# folder (another clone or worktree); with a launcher it is off unless asked
# for as well. So it is on by default for a clang build without ccache.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(_kx_pch_vorgabe ON)
else()
  set(_kx_pch_vorgabe OFF)
endif()
option(KURVANIX_PCH "Precompiled headers for Qt and GoogleTest" ${_kx_pch_vorgabe})

set(_kx_pch_optionen)
if(KURVANIX_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER
    ${CMAKE_COMMAND} -E env
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${CMAKE_CXX_COMPILER_LAUNCHER})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(_kx_pch_optionen -fpch-preprocess)
  endif()
endif()

set(KX_PCH_KERN
  <algorithm> <array> <cmath> <cstdint> <cstdio> <functional> <limits> <map>
  <memory> <optional> <set> <span> <string> <string_view> <utility> <vector>
  <QByteArray> <QChar> <QColor> <QCoreApplication> <QDir> <QElapsedTimer>
  <QEvent> <QFile> <QFileInfo> <QFont> <QFontMetricsF> <QHash> <QImage>
  <QList> <QLocale> <QObject> <QPainter> <QPainterPath> <QPen> <QPointF>
  <QPointer> <QRectF> <QRegularExpression> <QString> <QStringList>
  <QTemporaryDir> <QTextStream> <QTimer> <QVariant>)
set(KX_PCH_FENSTER
  <QApplication> <QButtonGroup> <QCheckBox> <QClipboard> <QCloseEvent>
  <QComboBox> <QFrame> <QGridLayout> <QGroupBox> <QGuiApplication>
  <QHBoxLayout> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMdiArea>
  <QMdiSubWindow> <QMessageBox> <QMouseEvent> <QPlainTextEdit> <QPushButton>
  <QRadioButton> <QScrollBar> <QTabWidget> <QToolButton> <QTreeWidget>
  <QVBoxLayout> <QWidget>)
set(KX_PCH_TEST <gtest/gtest.h>)

# All build-system targets defined in `dir` and below it.
function(_kx_ziele_unter dir out)
  get_property(ziele DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(unter DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(u IN LISTS unter)
    _kx_ziele_unter(${u} z)
    list(APPEND ziele ${z})
  endforeach()
  set(${out} ${ziele} PARENT_SCOPE)
endfunction()

# Every target that `ziel` links, directly or through others.
function(_kx_gelinkte ziel out)
  get_target_property(offen ${ziel} LINK_LIBRARIES)
  if(NOT offen)
    set(offen)
  endif()
  set(gesehen)
  while(offen)
    list(POP_FRONT offen name)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" name "${name}")
    if(name MATCHES "^\\$<" OR name IN_LIST gesehen)
      continue()
    endif()
    # Imported targets found in a subfolder (GoogleTest) are not visible here;
    # their name is enough.
    list(APPEND gesehen ${name})
    if(NOT TARGET "${name}")
      continue()
    endif()
    get_target_property(echt ${name} ALIASED_TARGET)
    if(echt)
      list(APPEND offen ${echt})
    endif()
    get_target_property(weiter ${name} INTERFACE_LINK_LIBRARIES)
    if(weiter)
      list(APPEND offen ${weiter})
    endif()
  endwhile()
  set(${out} ${gesehen} PARENT_SCOPE)
endfunction()

# The object library that compiles the header of one kind.
function(_kx_pch_traeger art koepfe)
  set(leer ${CMAKE_BINARY_DIR}/kx_pch/${art}.cpp)
  file(CONFIGURE OUTPUT ${leer} CONTENT "// Carries the precompiled header of its kind.\n")
  add_library(kx_pch_${art} OBJECT ${leer})
  set_target_properties(kx_pch_${art} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  target_link_libraries(kx_pch_${art} PRIVATE ${ARGN})
  target_compile_options(kx_pch_${art} PRIVATE ${_kx_pch_optionen})
  target_precompile_headers(kx_pch_${art} PRIVATE ${koepfe})
endfunction()

function(kx_vorkompilieren)
  if(NOT KURVANIX_PCH)
    return()
  endif()
  _kx_ziele_unter(${CMAKE_SOURCE_DIR} ziele)
  get_property(fuer_alle DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY COMPILE_OPTIONS)

  set(traeger_da)
  foreach(ziel IN LISTS ziele)
    get_target_property(typ ${ziel} TYPE)
    if(NOT typ MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(ohne ${ziel} KX_OHNE_PCH)
    get_target_property(optionen ${ziel} COMPILE_OPTIONS)
    if(optionen AND fuer_alle)
      list(REMOVE_ITEM optionen ${fuer_alle})
    endif()
    # The options of the tests' own sources are those of the test header too.
    _kx_gelinkte(${ziel} gelinkt)
    if(optionen AND KX_TEST_OPTIONEN AND "GTest::gtest" IN_LIST gelinkt)
      list(REMOVE_ITEM optionen ${KX_TEST_OPTIONEN})
    endif()
    get_target_property(schon ${ziel} PRECOMPILE_HEADERS)
    if(ohne OR optionen OR schon)
      continue()
    endif()
    if(NOT "Qt6::Core" IN_LIST gelinkt)
      continue()
    endif()
    if("GTest::gtest" IN_LIST gelinkt AND "Qt6::Widgets" IN_LIST gelinkt)
      set(art test)
      set(koepfe ${KX_PCH_KERN} ${KX_PCH_FENSTER} ${KX_PCH_TEST})
      set(libs Qt6::Widgets GTest::gtest)
      find_package(GTest REQUIRED)
    elseif("Qt6::Widgets" IN_LIST gelinkt)
      set(art fenster)
      set(koepfe ${KX_PCH_KERN} ${KX_PCH_FENSTER})
      set(libs Qt6::Widgets)
    elseif("Qt6::Gui" IN_LIST gelinkt)
      set(art kern)
      set(koepfe ${KX_PCH_KERN})
      set(libs Qt6::Core Qt6::Gui)
    else()
      continue()
    endif()
    if(NOT art IN_LIST traeger_da)
      _kx_pch_traeger(${art} "${koepfe}" ${libs})
      if(art STREQUAL "test")
        target_compile_options(kx_pch_test PRIVATE ${KX_TEST_OPTIONEN})
      endif()
      list(APPEND traeger_da ${art})
    endif()
    target_compile_options(${ziel} PRIVATE ${_kx_pch_optionen})
    target_precompile_headers(${ziel} REUSE_FROM kx_pch_${art})
  endforeach()
endfunction()
