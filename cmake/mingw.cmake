# Cross-compiles for Windows. QV_ARCH is x86_64 or i686.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${QV_ARCH})
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QV_ARCH)
set(CMAKE_C_COMPILER ${QV_ARCH}-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER ${QV_ARCH}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${QV_ARCH}-w64-mingw32-windres)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# The x87 unit keeps extra precision, which would round numbers differently from the 64-bit build.
if(QV_ARCH STREQUAL "i686")
    set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
endif()
