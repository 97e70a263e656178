# Fails when a file of the game includes a file of a layer above its own. The layers, from the
# top: app, then number_exercises and word_exercises (neither includes the other), then
# navigation, then platform. The tests and the benchmarks may include anything.
#     cmake -DSOURCE_DIR=<the source folder> -P layers.cmake
cmake_minimum_required(VERSION 3.22)

set(layers app number_exercises word_exercises navigation platform)
set(may_include_app ${layers})
set(may_include_number_exercises number_exercises navigation platform)
set(may_include_word_exercises word_exercises navigation platform)
set(may_include_navigation navigation platform)
set(may_include_platform platform)

set(faults "")
foreach(layer IN LISTS layers)
    file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.h
         ${SOURCE_DIR}/${layer}/*.cpp)
    foreach(file IN LISTS files)
        get_filename_component(folder ${file} DIRECTORY)
        file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*" "\\1" included "${line}")
            # A name beside the including file is found there first, as the compiler does.
            if(EXISTS ${SOURCE_DIR}/${folder}/${included})
                set(included ${folder}/${included})
            endif()
            cmake_path(NORMAL_PATH included)
            string(REGEX REPLACE "/.*" "" included_layer "${included}")
            if(included_layer IN_LIST layers AND NOT included_layer IN_LIST may_include_${layer})
                list(APPEND faults "${file} includes ${included}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "Includes point down the layers only, app -> number_exercises or "
                        "word_exercises -> navigation -> platform:\n${text}")
endif()
