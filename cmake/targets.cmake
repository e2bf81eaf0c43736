# What every target of ours is built with, and how a folder becomes one.

if(WIN32)
    add_link_options(-static)
elseif(QV_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

add_library(qv_options INTERFACE)
target_include_directories(qv_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
# Narrow literals become GBK. GB18030 is its superset; naming GBK itself fails inside <chrono>.
# Options structs are filled with designated initialisers, which leave members out on purpose.
target_compile_options(qv_options INTERFACE
    -Wall -Wextra -Werror -Wno-missing-field-initializers -finput-charset=UTF-8 -fexec-charset=GB18030)
if(WIN32)
    target_compile_definitions(qv_options INTERFACE UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0601)
endif()

# Lists the sources of a folder, with RECURSE also those below it. A file named *_windows* or *_posix* is built for
# that platform only.
function(qv_sources result folder)
    if("RECURSE" IN_LIST ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    endif()
    if(WIN32)
        list(FILTER sources EXCLUDE REGEX "_posix[^/]*$")
    else()
        list(FILTER sources EXCLUDE REGEX "_windows[^/]*$")
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# qv_library(NAME FOLDER [RECURSE] [USES libraries...])
function(qv_library name folder)
    cmake_parse_arguments(arg "" "" "USES" ${ARGN})
    qv_sources(sources ${folder} ${arg_UNPARSED_ARGUMENTS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC qv_options ${arg_USES})
endfunction()
