# Shared build settings for the library modules.
function(arpelio_module target)
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    target_compile_definitions(${target} PRIVATE QT_NO_FOREACH)
endfunction()

# arpelio_generated_pictures(<target> SET <set> PREFIX <resource prefix> [DEPENDS <files/targets...>])
# Runs PictureGen for one picture set into the build tree and compiles the
# pictures into <target> as the resource bundle named <set>. Code of <target>
# calls Q_INIT_RESOURCE(<set>) once so the bundle survives static linking.
function(arpelio_generated_pictures target)
    cmake_parse_arguments(ARG "" "SET;PREFIX" "DEPENDS" ${ARGN})
    set(out ${CMAKE_BINARY_DIR}/pictures/${ARG_SET})
    set(qrc ${out}/${ARG_SET}.qrc)
    set(cpp ${out}/qrc_${ARG_SET}.cpp)
    add_custom_command(
        OUTPUT ${cpp}
        COMMAND ${CMAKE_COMMAND} -E remove_directory ${out}/files
        COMMAND PictureGen ${ARG_SET} ${out}/files ${qrc} ${ARG_PREFIX}
        COMMAND Qt5::rcc -name ${ARG_SET} ${qrc} -o ${cpp}
        DEPENDS PictureGen ${ARG_DEPENDS}
        COMMENT "Drawing pictures: ${ARG_SET}"
        VERBATIM)
    set_source_files_properties(${cpp} PROPERTIES GENERATED TRUE SKIP_AUTOMOC TRUE SKIP_AUTOUIC TRUE)
    target_sources(${target} PRIVATE ${cpp})
endfunction()
