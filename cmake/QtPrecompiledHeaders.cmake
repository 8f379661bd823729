# Qt's headers are most of what a window source or a test compiles. Each Qt library of the
# program parses them once into a precompiled header, and so does each folder of tests.

set(FEROLAN_QT_HEADERS
    <QAction> <QApplication> <QComboBox> <QDir> <QEvent> <QFile> <QLabel> <QLineEdit> <QMenu>
    <QPainter> <QString> <QTimer> <QWidget>)

function(ferolan_precompile_qt target)
    target_precompile_headers(${target} PRIVATE ${FEROLAN_QT_HEADERS})
endfunction()

# The tests of one folder share a header: the first builds it, the others reuse it, so a test
# that defines a macro of its own must not be the first (its header would not fit the others).
# WIDGETS adds the widgets' headers to Qt Test's. A test's moc file is left without it: the moc
# output of a test is included by the test's own source, and loading the header would cost more
# than the empty file.
function(ferolan_share_precompiled_qt_tests)
    cmake_parse_arguments(ARG "WIDGETS" "" "" ${ARGN})
    set(headers <QString> <QTest>)
    if(ARG_WIDGETS)
        list(APPEND headers ${FEROLAN_QT_HEADERS} <QSignalSpy>)
    endif()
    list(POP_FRONT ARG_UNPARSED_ARGUMENTS first)
    target_precompile_headers(${first} PRIVATE ${headers})
    foreach(test IN LISTS ARG_UNPARSED_ARGUMENTS)
        target_precompile_headers(${test} REUSE_FROM ${first})
    endforeach()
    foreach(test IN LISTS first ARG_UNPARSED_ARGUMENTS)
        get_target_property(binary_dir ${test} BINARY_DIR)
        set_source_files_properties(${binary_dir}/${test}_autogen/mocs_compilation.cpp
            TARGET_DIRECTORY ${test} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endforeach()
endfunction()
