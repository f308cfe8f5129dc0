# The sources that write what a program reads back (files, records, lines for
# the sibling programs, exports, the settings store) are the only ones that
# may write a double as text with the writers of common/Zahlschrift.h. Every
# other source shows numbers through the one writer of results, which takes a
# computed value with its rounding. The list below is that set: each source on
# it is compiled on its own (outside the unity batches, so its writers are not
# seen by the sources batched with it) and with KX_DATEICODE defined, without
# which Zahlschrift.h refuses to be read. Tests, benchmarks and fuzz targets
# are file code as a whole. Paths are relative to the source tree.
set(KX_DATEICODE_QUELLEN
  src/common/Zahlformat.cpp           # the writers themselves
  src/shell/Profil.cpp                # the settings file
  src/shell/ShellZustand.cpp          # the stored text of a setting
  src/sheets/Blattdatei.cpp           # the sheet's SVG picture
  src/sheets/BlattObjekte.cpp         # the cells of a sheet's records
  src/sheets/Punktfeld.cpp            # the fields of the interpolation records
  src/render/KoordinatensystemText.cpp # the axis numbers of TeX and SVG exports
  src/render/Zeichenziel.cpp          # the numbers of drawing exports
  src/analysis/KurzinfoSvg.cpp        # the picture of the short info
  src/curves/Wertedatei.cpp           # the value lists' file
  src/graph3d/Bildlinienwert.cpp      # a picture line's value, read by the evaluator
  src/graph3d/Drahtmodelldatei.cpp    # the wire model's file
  src/graph3d/VektorVrml.cpp          # VRML of the vector scenes
  src/models3d/BaukastenVrml.cpp      # VRML of the 3D kit
  src/models3d/Skriptzahlen.cpp       # the kit's object lines, read back by its script reader
  src/algebra/Systemdateien.cpp       # the files of systems and matrices
  src/geometry/Konstruktionsdatei.cpp # the construction board's file, SVG and TeX
  siblings/glypha/Umformen.cpp        # the answer lines for the program
  siblings/gradix6/Ableiten.cpp       # the derivative program's answer files
  siblings/aequor/Gleichungloesen.cpp # the solution lines for the program
)

function(kx_dateicode)
  foreach(pfad IN LISTS KX_DATEICODE_QUELLEN)
    set(datei ${CMAKE_SOURCE_DIR}/${pfad})
    if(NOT EXISTS ${datei})
      message(FATAL_ERROR "cmake/Dateicode.cmake names ${pfad}, which is not in the tree")
    endif()
    get_filename_component(ordner ${datei} DIRECTORY)
    set_source_files_properties(${datei} DIRECTORY ${ordner}
      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON COMPILE_DEFINITIONS KX_DATEICODE)
  endforeach()
  foreach(wurzel tests bench fuzz)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${wurzel})
      get_property(da DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
      if(NOT ${CMAKE_SOURCE_DIR}/${wurzel} IN_LIST da)
        continue()
      endif()
      _kx_ziele_unter(${CMAKE_SOURCE_DIR}/${wurzel} ziele)
      foreach(ziel IN LISTS ziele)
        get_target_property(typ ${ziel} TYPE)
        if(typ MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
          target_compile_definitions(${ziel} PRIVATE KX_DATEICODE)
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()
