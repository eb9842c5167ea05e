find_program(NODE node REQUIRED)
find_program(NPM npm REQUIRED)
find_program(PNGQUANT pngquant REQUIRED)

# The pictures, the fonts and their tools, as the lock file pins them.
set(lock ${PROJECT_SOURCE_DIR}/package-lock.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lock})
if(${lock} IS_NEWER_THAN ${PROJECT_SOURCE_DIR}/node_modules/.package-lock.json)
  message(NOTICE "Installing the pictures and fonts from npm")
  execute_process(COMMAND ${NPM} ci --ignore-scripts --no-audit --no-fund
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)
endif()

# GLM and stb are only headers. They get a folder of their own, because the web build must not see
# the rest of the system's headers.
set(headers ${PROJECT_BINARY_DIR}/include)
find_path(GLM_INCLUDE_DIR glm/glm.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_path(STB_INCLUDE_DIR stb/stb_image.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${headers})
file(CREATE_LINK ${GLM_INCLUDE_DIR}/glm ${headers}/glm SYMBOLIC)
file(CREATE_LINK ${STB_INCLUDE_DIR}/stb ${headers}/stb SYMBOLIC)

add_library(glm INTERFACE)
target_include_directories(glm SYSTEM INTERFACE ${headers})

file(CONFIGURE OUTPUT stb.cpp CONTENT [[
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_ZLIB
#define STBI_SUPPORT_ZLIB
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
]])
add_library(stb STATIC ${PROJECT_BINARY_DIR}/stb.cpp)
target_include_directories(stb SYSTEM PUBLIC ${headers})
# Unoptimised, it would make the tests crawl.
target_compile_options(stb PRIVATE -w $<$<CONFIG:Debug>:-O2>)
