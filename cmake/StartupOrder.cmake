# The functions the game runs from its start to its first screen, laid out together at the front
# of the program's code. The kernel maps a program's code in blocks around each page it touches,
# so start-up code spread over the whole program would make nearly all of it resident; packed
# together it costs a few blocks. The list (cmake/startup-order.txt, one symbol a line) comes from
# cmake/make-startup-order; names it no longer finds are skipped, so a stale list only packs less.
# It needs lld (--symbol-ordering-file) and each function in its own section; without lld the
# program links as before.
find_program(VELDOR_LLD ld.lld)
option(VELDOR_STARTUP_ORDER "Lay the start-up functions out together (needs lld)" ON)

function(veldor_startup_order target)
    if(NOT VELDOR_STARTUP_ORDER OR NOT VELDOR_LLD OR VELDOR_SANITIZE OR VELDOR_FUZZ)
        return()
    endif()
    set(order "${PROJECT_SOURCE_DIR}/cmake/startup-order.txt")
    if(NOT EXISTS "${order}")
        return()
    endif()
    set_property(TARGET ${target} APPEND PROPERTY LINK_OPTIONS
        -fuse-ld=lld "LINKER:--symbol-ordering-file=${order}" "LINKER:--no-warn-symbol-ordering")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${order}")
endfunction()
