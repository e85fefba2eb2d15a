# Every library and test program gets an include directory of its own in the
# build tree that holds only its own folders, as symbolic links named as the
# includes spell them ("render/orender.h" finds build/include/umo_render/render).
# The folders of the layers below come with the include directories of what a
# target links, so the compiler finds exactly what the link table allows and
# refuses the rest (scripts/check_layers.sh says the same without a build).
#
# umo_include_root(TARGET PUBLIC|PRIVATE NAME=FOLDER...)
function(umo_include_root target scope)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(entry ${ARGN})
    string(FIND "${entry}" "=" split)
    string(SUBSTRING "${entry}" 0 ${split} name)
    math(EXPR from "${split} + 1")
    string(SUBSTRING "${entry}" ${from} -1 folder)
    # A name with a folder in it ("tools/level_run.h") links one file of a
    # folder that is not linked whole.
    get_filename_component(parent ${root}/${name} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()
