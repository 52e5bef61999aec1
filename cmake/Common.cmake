# What the library's build and the sample pack's build have in common.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports these inside std::string and std::variant.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

find_package(PkgConfig REQUIRED)

find_program(CCACHE ccache)
if(CCACHE)
    get_filename_component(checkout "${CMAKE_CURRENT_LIST_DIR}" DIRECTORY)
    # Paths relative to the checkout let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${checkout} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(GAME_RESOURCE_KEY "" CACHE STRING "Key of enciphered resource files (14 characters)")
set(GAME_RESOURCE_SIGN "" CACHE STRING "Sign that enciphered resource files begin with (13 bytes)")
