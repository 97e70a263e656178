# Fails when a file of the game includes a file of a layer above its own, or when a file above
# the platform layer reaches for a control's raw Qt widget (Control itself offers what a window
# needs). The layers, from the top: app, then number_exercises and word_exercises (neither
# includes the other), then navigation, then platform. The tests and the benchmarks may
# include anything.
#     cmake -DSOURCE_DIR=<the source folder> -P layers.cmake
cmake_minimum_required(VERSION 3.22)

set(layers app number_exercises word_exercises navigation platform)
set(may_include_app ${layers})
set(may_include_number_exercises number_exercises navigation platform)
set(may_include_word_exercises word_exercises navigation platform)
set(may_include_navigation navigation platform)
set(may_include_platform platform)

set(upward_includes "")
set(widget_calls "")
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
                list(APPEND upward_includes "${file} includes ${included}")
            endif()
        endforeach()
        if(NOT layer STREQUAL platform)
            file(STRINGS ${SOURCE_DIR}/${file} calls REGEX "(\\.|->)widget\\(\\)")
            if(calls)
                list(APPEND widget_calls "${file} calls widget()")
            endif()
        endif()
    endforeach()
endforeach()

set(report "")
if(upward_includes)
    list(JOIN upward_includes "\n" text)
    string(APPEND report "Includes point down the layers only, app -> number_exercises or "
                         "word_exercises -> navigation -> platform:\n${text}\n")
endif()
if(widget_calls)
    list(JOIN widget_calls "\n" text)
    string(APPEND report "Only the platform layer reaches a control's Qt widget:\n${text}\n")
endif()
if(report)
    message(FATAL_ERROR "${report}")
endif()
