# A room is one folder under src/, built as one library that links the rooms named before it.
set(LUMORA_ROOMS "")

function(lumora_room name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
    # A program's main is the program's, not the room's.
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    if(sources)
        add_library(lumora_${name} STATIC ${sources})
        set(scope PUBLIC)
    else()
        # A room not yet written still takes its place in the order.
        add_library(lumora_${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(lumora_${name} ${scope} ${CMAKE_SOURCE_DIR}/src)
    foreach(room IN LISTS LUMORA_ROOMS)
        target_link_libraries(lumora_${name} ${scope} lumora_${room})
    endforeach()
    list(APPEND LUMORA_ROOMS ${name})
    set(LUMORA_ROOMS ${LUMORA_ROOMS} PARENT_SCOPE)
endfunction()

# One test program per room, from tests/<room>/; the test presets run them with no display or sound card.
function(lumora_room_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${name}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(tests_${name} ${sources})
    target_link_libraries(tests_${name} PRIVATE lumora_${name} lumora_testing GTest::gtest GTest::gmock GTest::gtest_main)
    gtest_discover_tests(tests_${name}
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        DISCOVERY_TIMEOUT 60)
endfunction()

# Outside libraries a room uses, passed on to the rooms after it.
function(lumora_room_link name)
    get_target_property(type lumora_${name} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_link_libraries(lumora_${name} INTERFACE ${ARGN})
    else()
        target_link_libraries(lumora_${name} PUBLIC ${ARGN})
    endif()
endfunction()
