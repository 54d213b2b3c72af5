# Adds every immediate subfolder of DIR that has a CMakeLists.txt, in name order.
function(korva_add_subdirectories dir)
    file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${dir} ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
    list(SORT children)
    foreach(child IN LISTS children)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${child}/CMakeLists.txt)
            add_subdirectory(${dir}/${child})
        endif()
    endforeach()
endfunction()

# One test executable per folder: every test_*.cpp of the folder is a QtTest class registered with
# KORVA_TEST_CLASS; the shared main runs them all.
#   korva_add_test(NAME name LIBS libs... [DATABASE])
# DATABASE registers a second CTest entry that runs the same tests on the PostgreSQL server named by
# KORVA_TEST_PG (skipped when unset).
function(korva_add_test)
    cmake_parse_arguments(T "DATABASE" "NAME" "LIBS;SOURCES;FIXTURES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(KORVA_SHARED_TEST_SOURCES)
        list(REMOVE_ITEM sources ${KORVA_SHARED_TEST_SOURCES})
    endif()
    # FIXTURES: the folder's support sources that other programs (benchmarks) use too; built once, as the
    # static library ${T_NAME}_fixtures.
    if(T_FIXTURES)
        list(TRANSFORM T_FIXTURES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
        list(REMOVE_ITEM sources ${T_FIXTURES})
        add_library(${T_NAME}_fixtures STATIC ${T_FIXTURES})
        target_include_directories(${T_NAME}_fixtures PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
        target_link_libraries(${T_NAME}_fixtures PUBLIC korva_testsupport ${T_LIBS})
        korva_precompile(${T_NAME}_fixtures tests)
    endif()
    add_executable(${T_NAME} ${sources} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE korva_testsupport ${T_LIBS})
    if(T_FIXTURES)
        target_link_libraries(${T_NAME} PRIVATE ${T_NAME}_fixtures)
    endif()
    korva_precompile(${T_NAME} tests)
    # No QtTest crash handler: on this platform it can loop on SIGABRT instead of ending the run, so a crash
    # would show as a time-out after many minutes.
    add_test(NAME ${T_NAME} COMMAND ${T_NAME} -nocrashhandler)
    set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KORVA_TEST_ENGINE=sqlite")
    if(T_DATABASE)
        add_test(NAME ${T_NAME}_pg COMMAND ${T_NAME} -nocrashhandler)
        set_tests_properties(${T_NAME}_pg PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KORVA_TEST_ENGINE=postgres"
                             SKIP_RETURN_CODE 77)
    endif()
endfunction()

# Precompiles the Qt and standard headers that most sources of a target include (cmake/pch/KIND.h: core,
# sql, widgets or tests). Only for targets with several sources: a precompiled header costs one compile.
function(korva_precompile target kind)
    if(KORVA_PCH)
        target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/${kind}.h)
    endif()
endfunction()
