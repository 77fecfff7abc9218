# The language, the warnings and the sanitizers, for every target of the project.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release)
endif()

# The library exports four functions, so no call inside it can be redirected, and none needs to go the long way.
add_compile_options(-fno-semantic-interposition -fno-plt)

add_compile_options(-Wall -Wextra -Wpedantic -Wconversion -Wno-sign-conversion -Woverloaded-virtual)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 sees an overlap inside std::string wherever a literal is put in front of a temporary.
    add_compile_options(-Wno-restrict)
endif()
if(DREVAN_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(DREVAN_SANITIZERS)
    add_compile_options(-fsanitize=${DREVAN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${DREVAN_SANITIZERS})
endif()
